#include "files/settings.h"

#include "files/atomicfile.h"
#include "files/cp1251.h"
#include "files/number.h"
#include "files/terminal.h"

#include <algorithm>
#include <new>

namespace files {

namespace {

constexpr int kNameLimit = 20; // the name boxes' maximum length
constexpr int kMaxGamersIndex = 6;

QString nameKey(int k)
{
    return QStringLiteral("name%1").arg(k);
}

int16_t readInt16(const QString& path, const char* key)
{
    const QString value =
        readIniValue(path, QString::fromLatin1(kSettingsSection), QString::fromLatin1(key));
    return toInt16(readNumber(value.toStdString()));
}

void applyKeys(const QString& path, DialogSettings& controls)
{
    const QString section = QString::fromLatin1(kSettingsSection);
    for (int k = 1; k <= 8; ++k) {
        const QString value = readIniValue(path, section, nameKey(k));
        // A damaged line must not put into the box what the box itself refuses (a byte that
        // is no Windows-1251 character decodes to a C1 control).
        if (value.isEmpty() || !cp1251CanHold(value)) {
            continue;
        }
        controls.names[k - 1] = value.left(kNameLimit).toStdString();
    }

    const int16_t num = readInt16(path, "num");
    controls.gamersIndex = (num >= 2 && num <= 8) ? num - 2 : 0;

    controls.chkX = readInt16(path, "mes") == 0;
    controls.chkSelTarg = readInt16(path, "sel") == 0;
    controls.chkAdv = readInt16(path, "adv") != 0;
    controls.chkSound = readInt16(path, "snd") != 0;
}

} // namespace

LoadOutcome LoadSettings(const std::string& path, DialogSettings& controls)
{
    LoadOutcome outcome;
    if (!FileExists(path)) {
        return outcome;
    }
    const QString qpath = QString::fromStdString(path);
    if (!readTextFile(qpath)) {
        return outcome;
    }
    outcome.fileFound = true;

    std::string description;
    try {
        applyKeys(qpath, controls);
        return outcome;
    } catch (const OverflowError& e) {
        description = e.what();
    } catch (const std::bad_alloc&) {
        description = "Недостаточно памяти";
    }
    outcome.error = "Ошибка при чтении данных. \r\n\r\nОписание ошибки: " + description;
    return outcome;
}

std::string buildSettingsText(const DialogSettings& controls)
{
    const int num = 2 + std::clamp(controls.gamersIndex, 0, kMaxGamersIndex);
    std::string text = "[settings]\r\n";
    text += "num=" + std::to_string(num) + "\r\n";
    for (int k = 1; k <= 8; ++k) {
        const std::string& name = controls.names[k - 1];
        if (!name.empty()) {
            text += "name" + std::to_string(k) + "=" + name + "\r\n";
        }
    }
    text += std::string("adv=") + (controls.chkAdv ? "1" : "0") + "\r\n";
    text += std::string("sel=") + (controls.chkSelTarg ? "0" : "1") + "\r\n";
    text += std::string("mes=") + (controls.chkX ? "0" : "1") + "\r\n";
    text += std::string("snd=") + (controls.chkSound ? "1" : "0") + "\r\n\r\n";
    text += "\r\n";
    return text;
}

std::optional<std::string> SaveSettings(const std::string& path, const DialogSettings& controls)
{
    const QString qpath = QString::fromStdString(path);
    const auto failure = [&qpath](const QString& reason) {
        return (QStringLiteral("Не удалось сохранить настройки в файл ") + qpath +
                QStringLiteral(": ") + reason)
            .toStdString();
    };

    // A name the file cannot hold would come back as something else, and a line break in it
    // would forge keys; keep the old file instead.
    for (int k = 1; k <= 8; ++k) {
        if (!cp1251CanHold(QString::fromStdString(controls.names[k - 1]))) {
            return failure(
                QStringLiteral("имя игрока %1 содержит знаки, которые нельзя записать в файл")
                    .arg(k));
        }
    }
    bool encoded = false;
    const QByteArray bytes =
        toCp1251(QString::fromStdString(buildSettingsText(controls)), &encoded);
    if (!encoded) {
        return failure(QStringLiteral("текст нельзя записать в кодировке Windows-1251"));
    }
    if (const std::optional<QString> reason = writeFileAtomically(qpath, bytes)) {
        return failure(*reason);
    }
    return std::nullopt;
}

} // namespace files
