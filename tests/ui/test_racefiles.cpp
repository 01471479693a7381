// A race as its save file keeps it: through a real file and back, files of older versions,
// boards that do not fit the room, and values no race can have.
#include "records/racesave.h"
#include "records/racesetup.h"
#include "ui/board/boardgeometry.h"

#include "files/racesave.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

using game::Point;

// Plenty of room: no size correction.
constexpr game::BoardRoom kWide{200, 200};

game::Race loadedThroughFile(const game::Race& race, const files::Settings& defaults,
                             const QString& path)
{
    const std::optional<QString> failed = files::saveRace(path, records::savedRace(race));
    EXPECT_FALSE(failed) << failed->toStdString();
    const files::RaceLoad read = files::readRaceSave(path);
    EXPECT_TRUE(read.race) << read.refusal.toStdString();
    if (!read.race) {
        return {};
    }
    auto made = records::raceFromSave(*read.race, defaults, kWide, path);
    EXPECT_TRUE(std::holds_alternative<records::LoadedRace>(made));
    if (!std::holds_alternative<records::LoadedRace>(made)) {
        return {};
    }
    const records::LoadedRace& loaded = std::get<records::LoadedRace>(made);
    EXPECT_TRUE(loaded.corrections.empty());
    return loaded.race;
}

// A race well under way, with everything our own keys keep set away from a new race's values
// and away from the defaults the loader is given.
game::Race raceUnderWay()
{
    game::RaceSettings s;
    s.names = {"Вася", "Игрок 2", "", "Торпеда"};
    s.computer = {false, true, false, true};
    s.lastColumn = 33;
    s.lastRow = 21;
    s.phrases = false;
    s.guidance = false;
    s.sound = false;
    s.extraMessages = true;
    s.field = {true, false, true, true};
    s.realTimePig = true;
    game::Race race = game::newRace(s);
    game::Racer& a = race.racers[0];
    a.position = {12, 4};
    a.velocity = {3, -2};
    a.lives = 4;
    a.shells = 1;
    a.mines = 0;
    a.laidMines = {Point{20, 20}, Point{6, 22}}; // the second one just off the board
    a.pigs = 1;
    a.rockets = 0;
    a.moved = true;
    game::Racer& b = race.racers[1];
    b.position = {33, 21};
    b.velocity = {-1, 0};
    b.mines = 1;
    b.laidMines = {std::nullopt, Point{30, 2}}; // the first one has gone off
    b.moved = true;
    race.racers[2].alive = false;
    race.racers[2].position = {7, 21};
    race.racers[3].position = {30, 0};
    race.current = 3;
    race.weaponUsed = true;
    return race;
}

TEST(RaceFile, OurFileKeepsTheWholeRace)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const game::Race race = raceUnderWay();
    const files::Settings defaults; // all different from the race's options
    const game::Race loaded =
        loadedThroughFile(race, defaults, folder.filePath(QStringLiteral("race.buz")));

    EXPECT_EQ(loaded.racers, race.racers);
    EXPECT_EQ(loaded.current, race.current);
    EXPECT_EQ(loaded.weaponUsed, race.weaponUsed);
    EXPECT_EQ(loaded.settings, race.settings);
    EXPECT_FALSE(loaded.placing);
    EXPECT_EQ(loaded.armed, game::Weapon::None);

    // And once more: what was loaded saves to the same file.
    const QString again = folder.filePath(QStringLiteral("again.buz"));
    ASSERT_FALSE(files::saveRace(again, records::savedRace(loaded)));
    QFile first(folder.filePath(QStringLiteral("race.buz")));
    QFile second(again);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), second.readAll());
}

TEST(RaceFile, AFileWithOnlyTheOlderKeysStartsLivesStocksAndOptionsAfresh)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString text = QStringLiteral(
        "[Save]\r\nMW=29\r\nMH=19\r\nNUM=2\r\nCurg=2\r\nN1=Игрок 1\r\nN1A=1\r\nN2=Вася\r\n"
        "N2A=1\r\nN1CX=2100\r\nN1CY=0\r\nN1CVX=300\r\nN1CVY=300\r\nN2CX=8700\r\nN2CY=5700\r\n"
        "N2CVX=-600\r\nN2CVY=0\r\n");
    const QString path = folder.filePath(QStringLiteral("old.sav"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringEncoder("windows-1251").encode(text));
    file.close();

    const files::RaceLoad read = files::readRaceSave(path);
    ASSERT_TRUE(read.race) << read.refusal.toStdString();
    files::Settings defaults;
    defaults.phrases = false;
    defaults.guidance = true;
    defaults.sound = false;
    defaults.extraMessages = true;
    defaults.field = true;
    defaults.largeField = false;
    defaults.verticalField = true;
    defaults.hatchedField = false;
    defaults.realTimePig = true;
    auto made = records::raceFromSave(*read.race, defaults, kWide, path);
    ASSERT_TRUE(std::holds_alternative<records::LoadedRace>(made));
    const game::Race& race = std::get<records::LoadedRace>(made).race;

    game::RaceSettings expected;
    expected.names = {"Игрок 1", "Вася"};
    expected.computer = {false, false};
    expected.lastColumn = 29;
    expected.lastRow = 19;
    expected.phrases = false;
    expected.guidance = true;
    expected.sound = false;
    expected.extraMessages = true;
    expected.field = records::fieldSettings(defaults);
    expected.realTimePig = true;
    EXPECT_EQ(race.settings, expected);

    const game::Race fresh = game::newRace(expected);
    ASSERT_EQ(race.playerCount(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const game::Racer& r = race.racers[i];
        const game::Racer& f = fresh.racers[i];
        EXPECT_TRUE(r.alive);
        EXPECT_EQ(r.lives, f.lives);
        EXPECT_EQ(r.shells, f.shells);
        EXPECT_EQ(r.mines, f.mines);
        EXPECT_EQ(r.pigs, f.pigs);
        EXPECT_EQ(r.rockets, f.rockets);
        EXPECT_EQ(r.moved, f.moved);
        EXPECT_EQ(r.laidMines, f.laidMines);
    }
    EXPECT_EQ(race.racers[0].position, (Point{7, 0}));
    EXPECT_EQ(race.racers[0].velocity, (Point{1, 1}));
    EXPECT_EQ(race.racers[1].position, (Point{29, 19}));
    EXPECT_EQ(race.racers[1].velocity, (Point{-2, 0}));
    EXPECT_EQ(race.current, 1);
    EXPECT_FALSE(race.weaponUsed);
}

// A board too large for the room, or too small for a race, is fitted with a message for
// every correction: columns first, then rows.
TEST(RaceFile, ASizeThatDoesNotFitIsCorrectedWithItsMessages)
{
    struct Case {
        QSize screen; // a maximised window's outer size in pixels
        double scale;
        int lastColumn, lastRow;       // in the file
        int wantColumns, wantLastRow;  // the board loaded
        std::vector<std::string> said; // the messages, in order
    };
    const std::string fewColumns = game::kTooFewColumns, manyColumns = game::kTooManyColumns;
    const std::string fewRows = game::kTooFewRows, manyRows = game::kTooManyRows;
    // 1920 x 1080 at scale 1: room for 88 columns and 49 rows, and a save may have one row
    // more; at scale 2 for 44 and 24.5.
    const Case cases[] = {
        {{1920, 1080}, 1, 7 + 88, 50, 88, 50, {}},
        {{1920, 1080}, 1, 7 + 89, 51, 88, 50, {manyColumns, manyRows}},
        {{1920, 1080}, 1, 7 + 6, 6, 6, 6, {}},
        {{1920, 1080}, 1, 7 + 5, 5, 6, 6, {fewColumns, fewRows}},
        {{1920, 1080}, 1, 0, 30, 6, 30, {fewColumns}},
        {{1920, 1080}, 1, -300, -3, 6, 6, {fewColumns, fewRows}},
        {{1920, 1080}, 1, 32767, 32767, 88, 50, {manyColumns, manyRows}},
        {{1920, 1080}, 1, 7 + 40, 0, 40, 6, {fewRows}},
        {{1920, 1080}, 2, 7 + 44, 25, 44, 25, {}},
        {{1920, 1080}, 2, 7 + 45, 27, 44, 26, {manyColumns, manyRows}}, // 25.5 to the even 26
        {{1920, 1080}, 1.5, 7 + 60, 40, 59, 34, {manyColumns, manyRows}},
        {{1024, 768}, 1, 7 + 44, 35, 43, 34, {manyColumns, manyRows}},
        {{1024, 570}, 1, 7 + 20, 25, 20, 24, {manyRows}}, // 24.5 to the even 24
        // 56.5 columns of room: the last column 63.5 goes to the even 64, not 7 + 56.
        {{1290, 1080}, 1, 7 + 60, 40, 57, 40, {manyColumns}},
        {{1310, 1080}, 1, 7 + 60, 40, 57, 40, {manyColumns}}, // 57.5: the last column 64.5 to 64
    };
    files::SavedRace saved;
    saved.current = 1;
    saved.players.resize(2);
    saved.players[0].alive = saved.players[1].alive = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.screen.width() << "x" << c.screen.height() << " at " << c.scale
                     << ", MW=" << c.lastColumn << " MH=" << c.lastRow);
        saved.lastColumn = static_cast<int16_t>(c.lastColumn);
        saved.lastRow = static_cast<int16_t>(c.lastRow);
        auto made = records::raceFromSave(saved, {}, ui::boardRoom(c.screen, c.scale),
                                          QStringLiteral("x.buz"));
        ASSERT_TRUE(std::holds_alternative<records::LoadedRace>(made));
        const records::LoadedRace& loaded = std::get<records::LoadedRace>(made);
        EXPECT_EQ(loaded.race.settings.lastColumn, game::kFirstColumn + c.wantColumns);
        EXPECT_EQ(loaded.race.settings.lastRow, c.wantLastRow);
        EXPECT_EQ(loaded.corrections, c.said);
    }
}

// Positions anywhere in 32 bits: rounded to the nearest node without overflowing, and kept on
// the board; what is loaded can be saved again as it is.
TEST(RaceFile, PositionsAtTheLimitsOfTheirWidthEndOnTheBoard)
{
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    files::SavedRace saved;
    saved.lastColumn = 29;
    saved.lastRow = 19;
    saved.current = 1;
    saved.players.resize(4);
    const files::Place places[4] = {{kMax, kMax}, {kMin, kMin}, {kMax, kMin}, {449, 451}};
    const files::Place speeds[4] = {{kMax, kMin}, {kMin, kMax}, {kMin, kMin}, {-150, 149}};
    for (int i = 0; i < 4; ++i) {
        files::SavedPlayer& p = saved.players[i];
        p.alive = true;
        p.moved = true; // one who has not moved yet may stand under the panel
        p.position = places[i];
        p.velocity = speeds[i];
        p.mines[0] = places[i];
        p.mines[1] = speeds[i];
    }
    auto made = records::raceFromSave(saved, {}, kWide, QStringLiteral("x.buz"));
    ASSERT_TRUE(std::holds_alternative<records::LoadedRace>(made));
    const game::Race& race = std::get<records::LoadedRace>(made).race;
    EXPECT_EQ(race.racers[0].position, (Point{29, 19}));
    EXPECT_EQ(race.racers[1].position, (Point{7, 0}));
    EXPECT_EQ(race.racers[2].position, (Point{29, 0}));
    EXPECT_EQ(race.racers[3].position,
              (Point{7, 2})); // 1.497 cells to 1, then column 7; 1.503 to 2
    EXPECT_EQ(race.racers[3].velocity, (Point{0, 0})); // -0.5 to the even 0, 0.497 to 0
    for (const game::Racer& r : race.racers) {
        EXPECT_TRUE(race.onBoard(r.position)) << r.position.x << "," << r.position.y;
    }
    // Such speeds still take them off the board whatever they press.
    for (int i = 0; i < 3; ++i) {
        const game::Racer& r = race.racers[i];
        for (int key = '1'; key <= '9'; ++key) {
            EXPECT_FALSE(race.onBoard(r.position + r.velocity + game::keyDirection(key)))
                << "player " << i << ", key " << char(key);
        }
    }
    // Mines thousands of cells away cannot go off under anybody.
    EXPECT_EQ(race.racers[0].laidMines, (std::array<std::optional<Point>, 2>{}));

    // Saved again, nothing turns round: a speed to the right stays one to the right.
    const files::SavedRace again = records::savedRace(race);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const files::SavedPlayer& p = again.players[i];
        EXPECT_EQ(p.velocity.x > 0, speeds[i].x > 0);
        EXPECT_EQ(p.velocity.y > 0, speeds[i].y > 0);
        const files::Place put[2] = {places[i], speeds[i]};
        for (int k = 0; k < 2; ++k) {
            // A mine where nobody can come near it may go; one that is kept stays on the side
            // of the board where the file put it.
            if (const std::optional<files::Place>& m = p.mines[k]) {
                EXPECT_EQ(m->x > 0, put[k].x > 0) << "mine " << k;
                EXPECT_EQ(m->y > 0, put[k].y > 0) << "mine " << k;
            }
        }
    }
}

// The turn of a save goes to a living player: a dead one's to the next living player after
// him, round the table, and a number of nobody in the race to the first living one.
TEST(RaceFile, TheTurnOfADeadPlayerGoesToTheNextLivingOne)
{
    struct Case {
        std::vector<bool> alive;
        int16_t current; // as the file counts, from 1
        int want;        // counted from 0
    };
    const Case cases[] = {
        {{true, false, true, true}, 2, 2}, // not the first living one, 0
        {{true, false, false, true}, 2, 3},
        {{true, true, false, false}, 4, 0}, // round the table
        {{false, true, true, false}, 4, 1},
        {{true, false, true, true}, 3, 2},  // a living one keeps his turn
        {{false, true, true, false}, 0, 1}, // nobody in the race: the first living one
        {{false, true, true, false}, 9, 1},
        {{false, true, true, false}, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Curg=" << c.current << ", alive " << c.alive[0]
                                        << c.alive[1] << c.alive[2] << c.alive[3]);
        files::SavedRace saved;
        saved.lastColumn = 29;
        saved.lastRow = 19;
        saved.current = c.current;
        saved.players.resize(c.alive.size());
        for (size_t i = 0; i < c.alive.size(); ++i) {
            saved.players[i].alive = c.alive[i];
        }
        auto made = records::raceFromSave(saved, {}, kWide, QStringLiteral("x.buz"));
        ASSERT_TRUE(std::holds_alternative<records::LoadedRace>(made));
        EXPECT_EQ(std::get<records::LoadedRace>(made).race.current, c.want);
    }
    files::SavedRace nobody;
    nobody.current = 1;
    nobody.players.resize(2);
    const auto refused = records::raceFromSave(nobody, {}, kWide, QStringLiteral("x.buz"));
    ASSERT_TRUE(std::holds_alternative<QString>(refused));
    EXPECT_EQ(std::get<QString>(refused),
              QStringLiteral("Не удалось загрузить гонку из файла x.buz: в ней не осталось живых "
                             "игроков."));
}

} // namespace
