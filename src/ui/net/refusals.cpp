#include "refusals.h"

#include "game/text.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace ui::refusals {

namespace {

constexpr const char* kContext = "net";

} // namespace

const char* const kNoName = QT_TRANSLATE_NOOP("net", "Нужно имя игрока.");
const char* const kBadName =
    QT_TRANSLATE_NOOP("net", "Имя «%1» не подходит: не больше 20 букв, без особых знаков.");
const char* const kUnreadable = QT_TRANSLATE_NOOP("net", "Сообщение не прочитано.");
const char* const kRaceOver = QT_TRANSLATE_NOOP("net", "Гонка уже закончилась.");
const char* const kTooManyMessages =
    QT_TRANSLATE_NOOP("net", "Слишком много сообщений: больше 50 в секунду.");
const char* const kNotIntroduced =
    QT_TRANSLATE_NOOP("net", "Сначала нужно назвать код гонки и своё имя.");
const char* const kHostOnly = QT_TRANSLATE_NOOP("net", "Такие сообщения посылает только ведущий.");
const char* const kIntroducedAlready = QT_TRANSLATE_NOOP("net", "Игрок уже представился.");
const char* const kOtherVersion =
    QT_TRANSLATE_NOOP("net", "У ведущего другая версия сетевой игры (%1, у вас %2).");
const char* const kTooManyCodes =
    QT_TRANSLATE_NOOP("net", "Слишком много попыток с неверным кодом. Попробуйте через минуту.");
const char* const kWrongCode = QT_TRANSLATE_NOOP("net", "Неверный код гонки.");
const char* const kNotInRace = QT_TRANSLATE_NOOP("net", "Гонка уже идёт: в ней нет игрока %1.");
const char* const kNameTaken = QT_TRANSLATE_NOOP("net", "Имя %1 уже занято.");
const char* const kNoSeats = QT_TRANSLATE_NOOP("net", "Свободных мест в гонке нет.");
const char* const kNotYourSeat = QT_TRANSLATE_NOOP("net", "Ввод не за своё место.");

std::string said(const char* reason, const std::vector<std::string>& args)
{
    return game::fillPlaces(reason, args);
}

QString shown(const std::string& reason)
{
    static const char* const all[] = {
        kNoName,        kBadName,   kUnreadable,        kRaceOver,     kTooManyMessages,
        kNotIntroduced, kHostOnly,  kIntroducedAlready, kOtherVersion, kTooManyCodes,
        kWrongCode,     kNotInRace, kNameTaken,         kNoSeats,      kNotYourSeat,
    };
    static const QRegularExpression place(QStringLiteral("%[1-9]"));
    const QString text = QString::fromStdString(reason);
    for (const char* pattern : all) {
        // The Russian with its places as groups: what filled them is taken back out.
        const QString source = QString::fromUtf8(pattern);
        QString expression = QStringLiteral("^");
        qsizetype from = 0;
        for (QRegularExpressionMatch m = place.match(source); m.hasMatch();
             m = place.match(source, from)) {
            expression += QRegularExpression::escape(source.mid(from, m.capturedStart() - from)) +
                          QStringLiteral("(.*)");
            from = m.capturedEnd();
        }
        expression += QRegularExpression::escape(source.mid(from)) + QStringLiteral("$");
        const QRegularExpressionMatch m =
            QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption)
                .match(text);
        if (!m.hasMatch()) {
            continue;
        }
        std::vector<std::string> args;
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
            args.push_back(m.captured(i).toStdString());
        }
        // A name is put back as it came, never read as a place of the translation.
        const QString translated = QCoreApplication::translate(kContext, pattern);
        return QString::fromStdString(game::fillPlaces(translated.toStdString(), args));
    }
    return text;
}

} // namespace ui::refusals
