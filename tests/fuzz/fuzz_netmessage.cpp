// The decoder of the network race's messages on any bytes: it either refuses with a reason or
// gives a message that is written and read back unchanged and stays under the size limit.
#include "fuzzcheck.h"

#include "net/protocol.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const net::Decoded d = net::decode(bytes);
    if (!d.message) {
        check(!d.problem.empty(), "a refusal says why");
        return 0;
    }
    check(size <= static_cast<size_t>(net::kMaxMessageBytes), "nothing over the limit is read");
    if (const auto* in = std::get_if<net::Input>(&*d.message)) {
        check(net::mayComeFromJoined(in->event), "an input is a player's");
    }
    const QByteArray written = net::encode(*d.message);
    const net::Decoded again = net::decode(written);
    check(again.message.has_value(), "what was written is not refused",
          QString::fromStdString(again.problem) + "\n" + QString::fromUtf8(written));
    check(*again.message == *d.message, "what was written reads back the same",
          QString::fromUtf8(written));
    return 0;
}
