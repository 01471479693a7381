#include "racesave.h"

#include "atomicfile.h"
#include "cp1251.h"
#include "number.h"
#include "terminal.h"

#include <algorithm>

namespace files {

std::string BuildSaveText(const game::Race& race)
{
    const int n = race.NumGamers;
    std::string text = "[Save]\r\n";
    auto line = [&text](const std::string& key, const std::string& value) {
        text += key + "=" + value + "\r\n";
    };
    line("MW", std::to_string(race.MW));
    line("MH", std::to_string(race.MH));
    line("NUM", std::to_string(n));
    line("Curg", std::to_string(race.CurG));
    for (int i = 1; i <= n; ++i) {
        const std::string k = "N" + std::to_string(i);
        line(k, race.G[i].Name);
        line(k + "A", race.G[i].Alive ? "1" : "0");
    }
    for (int i = 1; i <= n; ++i) {
        const std::string k = "N" + std::to_string(i);
        line(k + "CX", std::to_string(race.G[i].CX));
        line(k + "CY", std::to_string(race.G[i].CY));
        line(k + "CVX", std::to_string(race.G[i].CVX));
        line(k + "CVY", std::to_string(race.G[i].CVY));
    }
    return text;
}

std::optional<std::string> SaveRace(const std::string& path, const game::Race& race)
{
    bool encoded = false;
    const QByteArray bytes = toCp1251(QString::fromStdString(BuildSaveText(race)), &encoded);
    std::optional<QString> reason;
    if (!encoded) {
        reason = QStringLiteral("текст нельзя записать в кодировке Windows-1251");
    } else {
        reason = writeFileAtomically(QString::fromStdString(path), bytes);
    }
    if (!reason) {
        return std::nullopt;
    }
    return (QStringLiteral("Не удалось сохранить гонку в файл ") + QString::fromStdString(path) +
            QStringLiteral(": ") + *reason)
        .toStdString();
}

SavedRace ReadRaceSave(const std::string& path)
{
    auto value = [&path](const std::string& key) { return GetIniValue(path, kSaveSection, key); };
    auto int16 = [&](const std::string& key) { return toInt16(readNumber(value(key))); };
    auto int32 = [&](const std::string& key) { return toInt32(readNumber(value(key))); };

    SavedRace saved;
    saved.MW = int16("MW");
    saved.MH = int16("MH");
    saved.NUM = int16("NUM");
    const int n = std::clamp<int>(saved.NUM, 2, 8);
    for (int i = 1; i <= n; ++i) {
        const std::string k = "N" + std::to_string(i);
        SavedRace::Player& p = saved.players[i];
        p.name = value(k);
        p.alive = readNumber(value(k + "A"));
        p.cx = int32(k + "CX");
        p.cy = int32(k + "CY");
        p.cvx = int32(k + "CVX");
        p.cvy = int32(k + "CVY");
    }
    saved.Curg = int16("Curg");
    return saved;
}

} // namespace files
