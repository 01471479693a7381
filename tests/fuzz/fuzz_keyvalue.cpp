// The key/value reader on any text. The input is "section LF key LF contents": the first two
// lines name what is looked for, the rest is the file.
#include "fuzzcheck.h"

#include "files/cp1251.h"
#include "files/keyvalue.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype first = input.indexOf('\n');
    const qsizetype second = first < 0 ? -1 : input.indexOf('\n', first + 1);
    if (second < 0) {
        return 0;
    }
    const QString section = files::fromCp1251(input.left(first));
    const QString key = files::fromCp1251(input.mid(first + 1, second - first - 1));
    const QByteArray contents = input.mid(second + 1);

    const QString text = files::fromCp1251(contents);
    check(text.size() == contents.size(), "one character per byte");
    const QString value = files::findValue(text, section, key);
    if (!value.isEmpty()) {
        // The value is the rest of a line, after the key and "=".
        check(text.contains(QLatin1Char('=') + value), "the value stands after an equals sign",
              value);
        check(!value.contains(QLatin1Char('\r')), "a value holds no CR", value);
        if (!section.isEmpty()) {
            check(files::hasSection(text, section), "a value comes from below its header");
        }
    }
    return 0;
}
