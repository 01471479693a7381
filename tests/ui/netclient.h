#pragma once

#include "net/protocol.h"

#include <QTest>
#include <QUrl>
#include <QWebSocket>

#include <functional>
#include <vector>

// A machine that speaks the protocol by hand: what the host takes from it and what it refuses.
// Every wait is bounded.
class RawClient {
  public:
    explicit RawClient(quint16 port)
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
            const net::Decoded d = net::decode(text.toUtf8());
            if (d.message) {
                received.push_back(*d.message);
            } else {
                undecoded.push_back(text);
            }
        });
        QObject::connect(&socket, &QWebSocket::disconnected, [this] { closed = true; });
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(port)));
    }

    static bool waitFor(const std::function<bool()>& done, int ms = 5000)
    {
        return QTest::qWaitFor(done, ms);
    }
    bool connected()
    {
        return waitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; });
    }
    bool waitClosed(int ms = 5000)
    {
        return waitFor([this] { return closed; }, ms);
    }

    void send(const net::Message& m) { sendText(net::encode(m)); }
    void sendText(const QByteArray& bytes) { socket.sendTextMessage(QString::fromUtf8(bytes)); }
    void sendBinary(const QByteArray& bytes) { socket.sendBinaryMessage(bytes); }

    // Says hello and waits for the answer: the seats it was given, or nothing when refused.
    std::vector<int> hello(const std::string& code, const std::string& name)
    {
        send(net::Hello{net::kProtocolVersion, code, name});
        waitFor([this] { return last<net::Welcome>() || last<net::Refused>() || closed; });
        const net::Welcome* w = last<net::Welcome>();
        return w ? w->seats : std::vector<int>{};
    }

    // The last message of that kind received.
    template <typename M> const M* last() const
    {
        for (auto it = received.rbegin(); it != received.rend(); ++it) {
            if (const M* m = std::get_if<M>(&*it)) {
                return m;
            }
        }
        return nullptr;
    }
    std::string refusal() const
    {
        const net::Refused* r = last<net::Refused>();
        return r ? r->reason : std::string();
    }
    // The events received so far, in the log's order from the first message with `from` 0.
    std::vector<game::Event> events() const
    {
        std::vector<game::Event> out;
        for (const net::Message& m : received) {
            if (const auto* e = std::get_if<net::Events>(&m)) {
                out.resize(e->from);
                out.insert(out.end(), e->events.begin(), e->events.end());
            }
        }
        return out;
    }

    QWebSocket socket;
    std::vector<net::Message> received;
    QStringList undecoded;
    bool closed = false;
};
