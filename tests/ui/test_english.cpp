// Every text the rules make has its English: whole races between computers, with every choice
// of the dialog that brings texts of its own (the phrases, the extra messages, the field, the
// real-time pig, manual placement, the quick pace's notices), and every box, status line, turn
// line, caption, panel and notice shown in English. The players' names are English, so any
// Russian met is a text that has no English, and any place left unfilled is a translation that
// lost it.
#include "../game/simhost.h"
#include "language.h"

#include "game/board.h"
#include "game/race.h"
#include "ui/common/language.h"
#include "ui/net/refusals.h"
#include "ui/program.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

namespace {

class RecordingHost : public gametest::SimHost {
  public:
    void openBox(int id, const game::Box& box) override
    {
        boxes.push_back(box);
        SimHost::openBox(id, box);
    }
    std::vector<game::Box> boxes;
};

class EnglishTextsTest : public ::testing::Test {
  protected:
    void SetUp() override { ui::setLanguage(ui::Language::English); }
    void TearDown() override { ui::setLanguage(ui::Language::Russian); }

    // The text in English; a fault when it has Russian in it or a place left unfilled.
    void expectEnglish(const game::Text& text, const char* what)
    {
        if (text.empty()) {
            return;
        }
        static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        static const QRegularExpression place(QStringLiteral("%[0-9n]"));
        const QString shown = ui::shownText(text);
        ++checked_;
        seen_.insert(text.source);
        if (shown.contains(cyrillic) || shown.contains(place)) {
            if (faults_.insert(text.source).second) {
                ADD_FAILURE() << what << " \"" << game::russian(text) << "\" is shown as \""
                              << shown.toStdString() << "\"";
            }
        }
    }

    // One race to its end (or the turn limit) with every text it shows looked at.
    void play(game::RaceSettings settings, uint32_t seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RecordingHost host;
        game::Board board(game::newRace(settings), host, seed);
        host.attach(board);
        board.handle(game::Begin{});
        size_t notices = 0, boxes = 0;
        auto look = [&] {
            const game::BoardState& s = board.state();
            expectEnglish(s.statusLine, "the status line");
            expectEnglish(s.turnLine, "the turn line");
            expectEnglish(s.view.caption, "the caption");
            expectEnglish(s.view.panelName, "the panel");
            for (; notices < s.notices.size(); ++notices) {
                expectEnglish(s.notices[notices].text, "a notice");
            }
            for (; boxes < host.boxes.size(); ++boxes) {
                expectEnglish(host.boxes[boxes].text, "a box");
                expectEnglish(host.boxes[boxes].title, "a box's title");
            }
        };
        look();
        while (!board.closed() && host.fired[int(game::Timer::TurnPause)] < 300 && host.advance()) {
            look();
        }
    }

    int checked_ = 0;
    std::set<std::string> seen_;
    std::set<std::string> faults_;
};

TEST_F(EnglishTextsTest, WholeRacesOfComputersSpeakEnglish)
{
    const std::vector<std::string> names = {"Alice", "Bob",  "Carol", "Dave",
                                            "Eve",   "Fred", "Grace", "Heidi"};
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        game::RaceSettings s;
        const int players = 2 + int(seed % 7);
        s.names.assign(names.begin(), names.begin() + players);
        s.computer.assign(players, true);
        s.lastColumn = 14 + int(seed % 9);
        s.lastRow = 10 + int(seed % 6);
        s.phrases = seed % 3 != 0;
        s.extraMessages = seed % 2 == 0;
        s.sound = false;
        s.field.on = seed % 4 == 1;
        s.field.vertical = seed % 8 == 5;
        s.realTimePig = seed % 5 == 2;
        s.manualPlacement = seed % 6 == 3;
        s.computerLevel = game::ComputerLevel(seed % 3);
        if (seed % 4 == 3) {
            s.pace = game::Pace::Quick;
            s.notices = true;
        }
        play(s, seed);
    }
    // The races met many texts: wins, hits, eliminations, taunts, the field, the pig.
    EXPECT_GT(checked_, 10000);
    EXPECT_GT(seen_.size(), 40u);
}

} // namespace

namespace {

// --lang on the command line: the last one given counts, and one the game does not speak is
// ignored and named.
TEST(LanguageOfThisRun, IsTheLastOneGivenThatTheGameSpeaks)
{
    struct Case {
        QStringList arguments;
        std::optional<ui::Language> language;
        QString refused;
    };
    const Case cases[] = {
        {{"buzilki"}, std::nullopt, {}},
        {{"buzilki", "--lang", "en"}, ui::Language::English, {}},
        {{"buzilki", "--lang", "ru"}, ui::Language::Russian, {}},
        {{"buzilki", "--seed", "5", "--lang", "en"}, ui::Language::English, {}},
        {{"buzilki", "--lang", "en", "--lang", "ru"}, ui::Language::Russian, {}},
        {{"buzilki", "--lang", "de"}, std::nullopt, "de"},
        {{"buzilki", "--lang", "de", "--lang", "en"}, ui::Language::English, {}},
        {{"buzilki", "--lang", "EN"}, std::nullopt, "EN"},
        {{"buzilki", "--lang"}, std::nullopt, {}},
        {{"buzilki", "en"}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QString refused;
        EXPECT_EQ(ui::languageOfThisRun(c.arguments, &refused), c.language);
        EXPECT_EQ(refused, c.refused);
    }
}

} // namespace

namespace {

// The host's reasons go over the wire in Russian whatever either machine speaks, and the
// joining machine shows them in its own language, with the names and numbers that filled
// them; a reason of another version's host is shown as it came.
TEST(Refusals, GoInRussianAndAreShownInTheLanguageSpoken)
{
    namespace r = ui::refusals;
    struct Case {
        const char* reason;
        std::vector<std::string> args;
        std::string russian;
        QString english;
    };
    const Case cases[] = {
        {r::kWrongCode, {}, "Неверный код гонки.", QStringLiteral("Wrong race code.")},
        {r::kNameTaken,
         {"Вася"},
         "Имя Вася уже занято.",
         QStringLiteral("The name Вася is taken already.")},
        {r::kNotInRace,
         {"Dima"},
         "Гонка уже идёт: в ней нет игрока Dima.",
         QStringLiteral("The race is on already, and Dima is not in it.")},
        {r::kOtherVersion,
         {"2", "1"},
         "У ведущего другая версия сетевой игры (2, у вас 1).",
         QStringLiteral("The host has another version of the network game (2, yours is 1).")},
        // What a name holds is never read as a place, nor as the text around it.
        {r::kBadName,
         {"%2 уже занято."},
         "Имя «%2 уже занято.» не подходит: не больше 20 букв, "
         "без особых знаков.",
         QStringLiteral("The name “%2 уже занято.” will not do: at most 20 letters, no special "
                        "characters.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.russian);
        const std::string said = r::said(c.reason, c.args);
        EXPECT_EQ(said, c.russian);
        ui::setLanguage(ui::Language::English);
        EXPECT_EQ(r::shown(said), c.english);
        ui::setLanguage(ui::Language::Russian);
        EXPECT_EQ(r::shown(said), QString::fromStdString(c.russian));
    }
    ui::setLanguage(ui::Language::English);
    EXPECT_EQ(r::shown("Совсем другая причина."), QStringLiteral("Совсем другая причина."));
    ui::setLanguage(ui::Language::Russian);
}

} // namespace
