#include "files/settings.h"

#include "files/cp1251.h"
#include "files/keyvalue.h"
#include "files/number.h"
#include "files/replacefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <new>

namespace files {

namespace {

const QString kSection = QStringLiteral("settings");

struct Key;

// How a key's value is written from the settings and read back into them. write gives
// nullopt when the line is left out; read gives false when a number overflowed.
struct Form {
    std::optional<QString> (*write)(const Settings&, const Key&);
    bool (*read)(Settings&, const Key&, const QString& value);
};

struct Key {
    const char* name;
    const Form& form;
    int index = 0;                     // the name box or the seat, 0..7
    bool Settings::*flag = nullptr;    // the option of a check box
    int readStep = 0;                  // the keys are applied in this order
    bool appended = false;             // one of ours, written after the end of the older text
    QString Settings::*text = nullptr; // a size box
};

std::optional<int16_t> int16Of(const QString& value)
{
    return toInt16(readNumber(value.toStdString()));
}

QString bit(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

bool validScale(int scale)
{
    return scale == 100 || scale == 150 || scale == 200;
}

const Form kPlayerCount = {
    [](const Settings& s, const Key&) -> std::optional<QString> {
        return QString::number(std::clamp(s.playerCount, kMinPlayers, kMaxPlayers));
    },
    [](Settings& s, const Key&, const QString& value) {
        const std::optional<int16_t> n = int16Of(value);
        if (n) {
            s.playerCount = (*n >= kMinPlayers && *n <= kMaxPlayers) ? *n : kMinPlayers;
        }
        return n.has_value();
    },
};

const Form kName = {
    [](const Settings& s, const Key& k) -> std::optional<QString> {
        const QString& name = s.names[k.index];
        return name.isEmpty() ? std::nullopt : std::optional(name);
    },
    [](Settings& s, const Key& k, const QString& value) {
        // A damaged line must not put into the box what the box itself refuses (a byte that
        // is no Windows-1251 character decodes to a C1 control).
        if (!value.isEmpty() && cp1251CanHold(value)) {
            s.names[k.index] = value.left(kNameLength);
        }
        return true;
    },
};

const Form kFlag = {
    [](const Settings& s, const Key& k) -> std::optional<QString> { return bit(s.*k.flag); },
    [](Settings& s, const Key& k, const QString& value) {
        const std::optional<int16_t> n = int16Of(value);
        if (n) {
            s.*k.flag = *n != 0;
        }
        return n.has_value();
    },
};

// The file keeps these two as "off": 1 means the option is off.
const Form kInvertedFlag = {
    [](const Settings& s, const Key& k) -> std::optional<QString> { return bit(!(s.*k.flag)); },
    [](Settings& s, const Key& k, const QString& value) {
        const std::optional<int16_t> n = int16Of(value);
        if (n) {
            s.*k.flag = *n == 0;
        }
        return n.has_value();
    },
};

// Our own keys never fail the load: a value that cannot be read takes the default.
const Form kComputerSeat = {
    [](const Settings& s, const Key& k) -> std::optional<QString> {
        return s.computer[k.index] ? std::optional(bit(true)) : std::nullopt;
    },
    [](Settings& s, const Key& k, const QString& value) {
        s.computer[k.index] = int16Of(value).value_or(0) != 0;
        return true;
    },
};

const Form kScale = {
    [](const Settings& s, const Key&) -> std::optional<QString> {
        return validScale(s.scale) && s.scale != 100 ? std::optional(QString::number(s.scale))
                                                     : std::nullopt;
    },
    [](Settings& s, const Key&, const QString& value) {
        const int scale = int16Of(value).value_or(0);
        s.scale = validScale(scale) ? scale : 100;
        return true;
    },
};

const Form kComputerLevel = {
    [](const Settings& s, const Key&) -> std::optional<QString> {
        return s.computerLevel != 1 && s.computerLevel >= 0 && s.computerLevel <= 2
                   ? std::optional(QString::number(s.computerLevel))
                   : std::nullopt;
    },
    [](Settings& s, const Key&, const QString& value) {
        if (value.isEmpty()) {
            return true; // a file of before the levels: the dialog keeps its own
        }
        const int level = int16Of(value).value_or(1);
        s.computerLevel = level >= 0 && level <= 2 ? level : 1;
        return true;
    },
};

// An option of ours: written only when it is not as the dialog starts.
const Form kOurFlag = {
    [](const Settings& s, const Key& k) -> std::optional<QString> {
        return s.*k.flag != Settings{}.*k.flag ? std::optional(bit(s.*k.flag)) : std::nullopt;
    },
    [](Settings& s, const Key& k, const QString& value) {
        if (!value.isEmpty()) { // a file of before this key: the dialog keeps its own
            s.*k.flag = int16Of(value).value_or(Settings{}.*k.flag ? 1 : 0) != 0;
        }
        return true;
    },
};

// What a size box holds, as typed. A text the file cannot hold is left out: the box comes back
// with its default rather than the whole file failing.
const Form kSizeBox = {
    [](const Settings& s, const Key& k) -> std::optional<QString> {
        const QString& text = s.*k.text;
        return text != Settings{}.*k.text && cp1251CanHold(text) ? std::optional(text)
                                                                 : std::nullopt;
    },
    [](Settings& s, const Key& k, const QString& value) {
        if (!value.isEmpty() && cp1251CanHold(value)) {
            s.*k.text = value.left(kSizeLength);
        }
        return true;
    },
};

const Form kPace = {
    [](const Settings& s, const Key&) -> std::optional<QString> {
        return s.pace == 1 ? std::optional(QStringLiteral("1")) : std::nullopt;
    },
    [](Settings& s, const Key&, const QString& value) {
        if (!value.isEmpty()) {
            s.pace = int16Of(value).value_or(0) == 1 ? 1 : 0;
        }
        return true;
    },
};

const Form kLanguage = {
    [](const Settings& s, const Key&) -> std::optional<QString> {
        return s.language == QLatin1String("en") ? std::optional(s.language) : std::nullopt;
    },
    [](Settings& s, const Key&, const QString& value) {
        if (value.isEmpty()) {
            return true; // a file of before the languages: the dialog keeps its own
        }
        s.language = value == QLatin1String("en") ? value : QStringLiteral("ru");
        return true;
    },
};

// Every key of the file in the order it is written; readStep gives the order it is read in.
const Key kKeys[] = {
    {"num", kPlayerCount, 0, nullptr, 9},
    {"name1", kName, 0, nullptr, 1},
    {"name2", kName, 1, nullptr, 2},
    {"name3", kName, 2, nullptr, 3},
    {"name4", kName, 3, nullptr, 4},
    {"name5", kName, 4, nullptr, 5},
    {"name6", kName, 5, nullptr, 6},
    {"name7", kName, 6, nullptr, 7},
    {"name8", kName, 7, nullptr, 8},
    {"adv", kFlag, 0, &Settings::extraMessages, 12},
    {"sel", kInvertedFlag, 0, &Settings::guidance, 11},
    {"mes", kInvertedFlag, 0, &Settings::phrases, 10},
    {"snd", kFlag, 0, &Settings::sound, 13},
    {"computer1", kComputerSeat, 0, nullptr, 14, true},
    {"computer2", kComputerSeat, 1, nullptr, 15, true},
    {"computer3", kComputerSeat, 2, nullptr, 16, true},
    {"computer4", kComputerSeat, 3, nullptr, 17, true},
    {"computer5", kComputerSeat, 4, nullptr, 18, true},
    {"computer6", kComputerSeat, 5, nullptr, 19, true},
    {"computer7", kComputerSeat, 6, nullptr, 20, true},
    {"computer8", kComputerSeat, 7, nullptr, 21, true},
    {"level", kComputerLevel, 0, nullptr, 23, true},
    {"scale", kScale, 0, nullptr, 22, true},
    {"columns", kSizeBox, 0, nullptr, 24, true, &Settings::columns},
    {"rows", kSizeBox, 0, nullptr, 25, true, &Settings::rows},
    {"fullscreen", kOurFlag, 0, &Settings::fullScreen, 26, true},
    {"placement", kOurFlag, 0, &Settings::manualPlacement, 27, true},
    {"field", kOurFlag, 0, &Settings::field, 28, true},
    {"fieldlarge", kOurFlag, 0, &Settings::largeField, 29, true},
    {"fieldvertical", kOurFlag, 0, &Settings::verticalField, 30, true},
    {"fieldhatched", kOurFlag, 0, &Settings::hatchedField, 31, true},
    {"realtimepig", kOurFlag, 0, &Settings::realTimePig, 32, true},
    {"pace", kPace, 0, nullptr, 33, true},
    {"language", kLanguage, 0, nullptr, 34, true},
};

std::array<const Key*, std::size(kKeys)> inReadOrder()
{
    std::array<const Key*, std::size(kKeys)> order{};
    std::transform(std::begin(kKeys), std::end(kKeys), order.begin(),
                   [](const Key& k) { return &k; });
    std::sort(order.begin(), order.end(),
              [](const Key* a, const Key* b) { return a->readStep < b->readStep; });
    return order;
}

// description: a text of ours, translated here.
QString loadError(std::string_view description)
{
    return QCoreApplication::translate("files",
                                       "Ошибка при чтении данных. \r\n\r\nОписание ошибки: %1")
        .arg(QCoreApplication::translate("files", std::string(description).c_str()));
}

} // namespace

std::optional<QString> applySettingsText(const QByteArray& contents, Settings& settings)
{
    const QString text = fromCp1251(contents);
    for (const Key* key : inReadOrder()) {
        const QString value = findValue(text, kSection, QString::fromLatin1(key->name));
        if (!key->form.read(settings, *key, value)) {
            return loadError(kOverflowName);
        }
    }
    return std::nullopt;
}

SettingsLoad loadSettings(const QString& path, Settings& settings)
{
    SettingsLoad outcome;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || (info.isFile() && info.isHidden())) {
        return outcome;
    }
    const auto notRead = [&outcome](const QString& why, bool plainFile = true) {
        outcome.notRead = why;
        outcome.plainFile = plainFile;
        return outcome;
    };
    const FileContents contents = readTextFile(path);
    if (contents.failure) {
        switch (*contents.failure) {
        case ReadFailure::Missing:
            return outcome; // gone since it was looked at
        case ReadFailure::Folder:
            return notRead(QCoreApplication::translate("files", "на месте файла находится папка"),
                           false);
        case ReadFailure::NotPlainFile:
            return notRead(
                QCoreApplication::translate(
                    "files", "это не обычный файл, а устройство, канал или ссылка на них"),
                false);
        case ReadFailure::TooLarge:
            return notRead(QCoreApplication::translate(
                               "files", "файл больше %1 байт, файл настроек не бывает таким "
                                        "большим")
                               .arg(kMaxTextFileSize));
        case ReadFailure::Unreadable:
            return notRead(
                QCoreApplication::translate("files", "файл не читается (%1)").arg(contents.detail));
        }
    }
    if (contents.bytes.isEmpty()) {
        return notRead(QCoreApplication::translate("files", "файл пуст"));
    }
    if (!hasSection(fromCp1251(contents.bytes), kSection)) {
        const bool lfOnly = contents.bytes.contains('\n') && !contents.bytes.contains('\r');
        return notRead(QCoreApplication::translate("files", "в файле нет раздела [settings]") +
                       (lfOnly ? QCoreApplication::translate(
                                     "files", " (строки файла разделены знаком LF, а нужно CR LF)")
                               : QString()));
    }
    outcome.fileFound = true;
    try {
        outcome.error = applySettingsText(contents.bytes, settings);
    } catch (const std::bad_alloc&) {
        outcome.error = loadError(QT_TRANSLATE_NOOP("files", "Недостаточно памяти"));
    }
    return outcome;
}

QString settingsText(const Settings& settings)
{
    QString older = QStringLiteral("[settings]\r\n");
    QString ours;
    for (const Key& key : kKeys) {
        if (const std::optional<QString> value = key.form.write(settings, key)) {
            (key.appended ? ours : older) +=
                QLatin1String(key.name) + QLatin1Char('=') + *value + QStringLiteral("\r\n");
        }
    }
    // The older text ends with a blank line after "snd=" and one more line end.
    return older + QStringLiteral("\r\n\r\n") + ours;
}

QString backupName(const QString& path)
{
    for (int n = 1; n <= 9; ++n) {
        const QString name =
            path + QStringLiteral(".bak") + (n > 1 ? QString::number(n) : QString());
        const QFileInfo info(name);
        if (!info.exists() && !info.isSymLink()) {
            return name;
        }
    }
    return {};
}

std::optional<QString> saveSettings(const QString& path, const Settings& settings, bool keepOld)
{
    const auto failure = [&path](const QString& reason) {
        return QCoreApplication::translate("files", "Не удалось сохранить настройки в файл %1: %2")
            .arg(path, reason);
    };
    // A name the file cannot hold would come back as something else, and a line break in it
    // would forge keys; keep the old file instead.
    for (int k = 0; k < kMaxPlayers; ++k) {
        if (!cp1251CanHold(settings.names[k])) {
            return failure(
                QCoreApplication::translate(
                    "files", "имя игрока %1 содержит знаки, которые нельзя записать в файл")
                    .arg(k + 1));
        }
    }
    bool encoded = false;
    const QByteArray bytes = toCp1251(settingsText(settings), &encoded);
    if (!encoded) {
        return failure(
            QCoreApplication::translate("files", "текст нельзя записать в кодировке Windows-1251"));
    }
    QString kept;
    if (keepOld && QFileInfo(path).isFile()) {
        // Renamed, not copied: a file of hundreds of megabytes goes aside at once, and a link
        // stays a link.
        kept = backupName(path);
        QFile old(path);
        if (kept.isEmpty() || !old.rename(kept)) {
            return failure(QCoreApplication::translate(
                               "files", "прежний файл, который не удалось прочитать при запуске, "
                                        "не удалось сохранить рядом под другим именем (%1); "
                                        "он не изменён")
                               .arg(kept.isEmpty() ? QCoreApplication::translate(
                                                         "files", "все имена от %1.bak до "
                                                                  "%1.bak9 заняты")
                                                         .arg(path)
                                                   : old.errorString()));
        }
    }
    if (const std::optional<QString> reason = replaceFile(path, bytes)) {
        return failure(kept.isEmpty() ? *reason
                                      : QCoreApplication::translate(
                                            "files", "%1; прежний файл сохранён под именем %2")
                                            .arg(*reason, kept));
    }
    return std::nullopt;
}

} // namespace files
