// The settings loader on any file: what it reads stays in range, and writing it and reading it
// back gives the same settings and the same bytes.
#include "fuzzcheck.h"

#include "files/cp1251.h"
#include "files/settings.h"

#include <QByteArray>

// Loads the input into default settings, checks the ranges, then writes them, loads the result
// into a second object and compares both the settings and the bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray contents(reinterpret_cast<const char*>(data), qsizetype(size));
    files::Settings read;
    const std::optional<QString> error = files::applySettingsText(contents, read);
    // An error does not end the run: whatever the loader left in the settings after an overflow
    // must pass all the checks below too.
    if (error) {
        check(*error == QStringLiteral("Ошибка при чтении данных. \r\n\r\nОписание ошибки: "
                                       "Переполнение"),
              "the only load error is an overflow", *error);
    }
    check(read.playerCount >= 2 && read.playerCount <= 8, "2 to 8 players");
    check(read.scale == 100 || read.scale == 150 || read.scale == 200, "a scale of the game");
    check(read.pace == 0 || read.pace == 1, "a pace of the game");
    // Going through pointers avoids copying the two strings. Inside the loop this name hides the
    // byte count parameter.
    for (const QString* size : {&read.columns, &read.rows}) {
        check(size->size() <= files::kSizeLength, "a size fits its box", *size);
        check(files::cp1251CanHold(*size), "a size can be written back", *size);
    }
    for (const QString& name : read.names) {
        check(name.size() <= files::kNameLength, "a name fits its box", name);
        check(files::cp1251CanHold(name), "a name can be written back", name);
    }

    bool encoded = false;
    const QByteArray written = files::toCp1251(files::settingsText(read), &encoded);
    check(encoded, "what was read can be encoded");
    // Starts from defaults, not from a copy of what was read, so a non-default setting lost in
    // writing shows up as a difference.
    files::Settings again;
    // An empty optional means that loading succeeded.
    check(!files::applySettingsText(written, again), "what was written reads without error");
    check(again == read, "what was written reads back the same", files::settingsText(again));
    check(files::toCp1251(files::settingsText(again)) == written, "and writes the same bytes");
    return 0;
}
