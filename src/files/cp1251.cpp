#include "files/cp1251.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace files {

namespace {

constexpr const char* kCodec = "windows-1251";

// ICU maps the one unassigned byte, 0x98, to the C1 control U+0098 without complaint. No real
// Windows-1251 character lies in the C1 range, so anything there is a byte that is not one.
bool hasC1Control(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F) {
            return true;
        }
    }
    return false;
}

} // namespace

QByteArray toCp1251(const QString& text, bool* ok)
{
    QStringEncoder encoder(kCodec);
    QByteArray bytes = encoder(text);
    if (ok) {
        // The round trip also catches what ICU drops silently (a lone surrogate) or maps by a
        // best fit.
        *ok = encoder.isValid() && !encoder.hasError() && !hasC1Control(text) &&
              fromCp1251(bytes) == text;
    }
    return bytes;
}

QString fromCp1251(const QByteArray& bytes, bool* ok)
{
    QStringDecoder decoder(kCodec);
    QString text = decoder(bytes);
    if (ok) {
        *ok = decoder.isValid() && !decoder.hasError() && !hasC1Control(text);
    }
    return text;
}

bool cp1251CanHold(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            return false;
        }
    }
    bool ok = false;
    toCp1251(text, &ok);
    return ok;
}

} // namespace files
