// Races over the network between processes on the loopback, each machine with the real windows
// of its own program (offscreen) and a player at its keys: a host and two joined machines play
// a race to its winner, one of them dropping out in the middle and coming back, with the same
// state on every machine after every event and no repair; and a host that quits or is gone
// ends the race on the joined machine.
#include "boxes.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

struct Report {
    std::map<int, QString> digests; // after event n, by n
    std::map<int, QString> events;
    QString end;
    int repairs = -1;
    int boards = 0;
};

Report readReport(const QString& path)
{
    Report r;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return r;
    }
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        const QStringList w = line.split(QLatin1Char(' '));
        if (w[0] == QLatin1String("e") && w.size() >= 5) {
            const int n = w[1].toInt();
            r.digests[n] = w[3];
            r.events[n] = w.mid(4).join(QLatin1Char(' '));
        } else if (w[0] == QLatin1String("board")) {
            ++r.boards;
        } else if (w[0] == QLatin1String("end") && w.size() == 4) {
            r.end = w[1];
            r.repairs = w[3].toInt();
        }
    }
    return r;
}

// What a report ends with, for a failure's message.
QString lastEvents(const Report& r, int count = 8)
{
    QStringList out;
    for (auto it = r.events.rbegin(); it != r.events.rend(); ++it) {
        if (out.size() < count || it->second.startsWith(QLatin1String("presence"))) {
            out.prepend(QStringLiteral("%1 %2").arg(it->first).arg(it->second));
        }
    }
    return out.join(QStringLiteral("; ")) + QStringLiteral(" end ") + r.end;
}

class NetRaceProcesses : public ::testing::Test {
  protected:
    QProcess* machine(const QStringList& args, const QString& report)
    {
        auto* p = new QProcess();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(NETMACHINE),
                 args + QStringList{QStringLiteral("--report"), folder_.filePath(report)});
        processes_.emplace_back(p);
        return p;
    }
    // The host's port and code, once it listens.
    std::pair<QString, QString> host(const QStringList& args)
    {
        QProcess* h = machine(QStringList{QStringLiteral("--host")} + args, QStringLiteral("host"));
        hostProcess_ = h;
        if (!waitUntil([h] { return h->canReadLine(); }, 20000)) {
            return {};
        }
        const QStringList w = QString::fromUtf8(h->readLine()).trimmed().split(QLatin1Char(' '));
        if (w.size() != 3 || w[0] != QLatin1String("listening")) {
            return {};
        }
        return {QStringLiteral("127.0.0.1:") + w[1], w[2]};
    }
    QProcess* join(const std::pair<QString, QString>& host, const QString& name, uint32_t seed,
                   const QString& report, const QStringList& more = {})
    {
        return machine(QStringList{QStringLiteral("--join"), host.first, QStringLiteral("--code"),
                                   host.second, QStringLiteral("--name"), name,
                                   QStringLiteral("--seed"), QString::number(seed)} +
                           more,
                       report);
    }
    static bool finished(QProcess* p, int ms)
    {
        return waitUntil([p] { return p->state() == QProcess::NotRunning; }, ms);
    }
    Report report(const QString& name) { return readReport(folder_.filePath(name)); }

    // Every state a joined machine reached after an event is the host's after that event.
    static void expectTheHostsStates(const Report& host, const Report& joined, const char* who)
    {
        EXPECT_GT(joined.digests.size(), 10u) << who;
        for (const auto& [n, d] : joined.digests) {
            ASSERT_TRUE(host.digests.count(n)) << who << ": event " << n << " is not the host's";
            EXPECT_EQ(host.digests.at(n), d) << who << ": the state differs after event " << n
                                             << " (" << joined.events.at(n).toStdString() << ")";
            EXPECT_EQ(host.events.at(n), joined.events.at(n)) << who << ", event " << n;
        }
    }

    void TearDown() override
    {
        for (const std::unique_ptr<QProcess>& p : processes_) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(3000);
            }
        }
    }

    QTemporaryDir folder_;
    std::vector<std::unique_ptr<QProcess>> processes_;
    QProcess* hostProcess_ = nullptr;
};

TEST_F(NetRaceProcesses, AHostAndTwoJoinedMachinesPlayARaceToItsWinner)
{
    const auto h =
        host({QStringLiteral("--players"), QStringLiteral("3"), QStringLiteral("--seed"),
              QStringLiteral("4242"), QStringLiteral("--stand-in-ms"), QStringLiteral("800")});
    ASSERT_FALSE(h.first.isEmpty()) << "the host listens";
    QProcess* vasya = join(h, QStringLiteral("Вася"), 1, QStringLiteral("vasya"));
    // Петя's machine goes off in the middle of the race, and he comes back on another.
    QProcess* petya = join(h, QStringLiteral("Петя"), 2, QStringLiteral("petya-1"),
                           {QStringLiteral("--drop-after"), QStringLiteral("40")});
    ASSERT_TRUE(finished(petya, 60000));
    EXPECT_EQ(petya->exitCode(), 3) << "it dropped";
    ASSERT_TRUE(waitUntil(
        [&] {
            const Report now = report("host");
            return std::any_of(now.events.begin(), now.events.end(), [](const auto& e) {
                return e.second.startsWith(QLatin1String("presence")) &&
                       e.second.endsWith(QLatin1String(" computer"));
            });
        },
        10000))
        << "the computer plays his seat meanwhile; the host's last events: "
        << lastEvents(report("host")).toStdString();
    QProcess* back = join(h, QStringLiteral("Петя"), 3, QStringLiteral("petya-2"));

    ASSERT_TRUE(finished(hostProcess_, 100000)) << "the race ends";
    ASSERT_TRUE(finished(vasya, 10000));
    ASSERT_TRUE(finished(back, 10000));
    const Report host = report("host");
    const Report v = report("vasya");
    const Report p1 = report("petya-1");
    const Report p2 = report("petya-2");
    EXPECT_EQ(host.end, "won");
    EXPECT_EQ(v.end, "won") << "every machine saw the winner";
    EXPECT_EQ(p2.end, "won");
    EXPECT_EQ(host.repairs, 0);
    EXPECT_EQ(v.repairs, 0);
    EXPECT_EQ(p2.repairs, 0);
    expectTheHostsStates(host, v, "Вася");
    expectTheHostsStates(host, p1, "Петя before he dropped");
    expectTheHostsStates(host, p2, "Петя after he came back");
    EXPECT_EQ(p2.boards, 1) << "one board, which played the race from its start";
    ASSERT_FALSE(p2.digests.empty());
    EXPECT_GT(p2.digests.begin()->first, p1.digests.rbegin()->first) << "from where he came";
    QStringList presence;
    for (const auto& [n, e] : host.events) {
        if (e.startsWith(QLatin1String("presence"))) {
            presence << e;
        }
    }
    // Whoever of the two comes first takes the first waiting seat.
    ASSERT_FALSE(presence.isEmpty());
    const QString seat = presence.front().section(QLatin1Char(' '), 1, 1);
    EXPECT_EQ(presence, (QStringList{QStringLiteral("presence %1 dropped").arg(seat),
                                     QStringLiteral("presence %1 computer").arg(seat),
                                     QStringLiteral("presence %1 back").arg(seat)}));
}

TEST_F(NetRaceProcesses, AHostThatQuitsOrIsGoneEndsTheRaceOnTheJoinedMachine)
{
    const struct {
        const char* how;
        const char* option;
        const char* end; // on the joined machine
    } cases[] = {{"quits", "--quit-after", "host-left"}, {"is gone", "--kill-after", "lost"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const auto h = host({QStringLiteral("--players"), QStringLiteral("2"),
                             QString::fromUtf8(c.option), QStringLiteral("30")});
        ASSERT_FALSE(h.first.isEmpty());
        QProcess* vasya = join(h, QStringLiteral("Вася"), 5, QStringLiteral("vasya"));
        ASSERT_TRUE(finished(hostProcess_, 60000));
        ASSERT_TRUE(finished(vasya, 20000));
        const Report v = report("vasya");
        EXPECT_EQ(v.end, c.end);
        EXPECT_EQ(v.repairs, 0);
        expectTheHostsStates(report("host"), v, "Вася");
    }
}

} // namespace
