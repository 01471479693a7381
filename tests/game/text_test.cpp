// The texts the rules make: templates with their places, read in Russian as the game says them.
#include "game/text.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

TEST(TextTest, PlacesAreFilledOnceEach)
{
    const struct {
        const char* pattern;
        std::vector<std::string> args;
        std::optional<int> count;
        std::string expected;
    } cases[] = {
        {"Ходит игрок : %1", {"Аня"}, std::nullopt, "Ходит игрок : Аня"},
        {"%2 и %1", {"Аня", "Боря"}, std::nullopt, "Боря и Аня"},
        // What is put in is never read again: a name may hold a '%'.
        {"Забит %1!", {"%2 %n"}, 3, "Забит %2 %n!"},
        {"%1%1", {"x"}, std::nullopt, "xx"},
        // A place with nothing for it, and a lone '%', stay as they are.
        {"%1 %2 100 %", {"Аня"}, std::nullopt, "Аня %2 100 %"},
        {"расставить %n игроков", {}, 3, "расставить 3 игроков"},
        {"%n", {}, std::nullopt, "%n"},
        {"в конце %", {}, std::nullopt, "в конце %"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fillPlaces(c.pattern, c.args, c.count), c.expected) << c.pattern;
    }
}

TEST(TextTest, ReadsInRussianWithItsArgumentsInside)
{
    const Text caption =
        Text::of("%1 - число играющих: %2, число погибших: %3", Text::of("Бузилки"),
                 Text::counted(TextSource{"%n", "alive"}, 2), Text::counted("%n", 1));
    EXPECT_EQ(russian(caption), "Бузилки - число играющих: 2, число погибших: 1");
    EXPECT_EQ(russian(Text::of("%1 (%2)", std::string("Аня"), 7)), "Аня (7)");
    EXPECT_EQ(russian(Text::verbatim("Игрок %1")), "Игрок %1") << "a name is never filled";
    EXPECT_TRUE(Text().empty());
    EXPECT_EQ(russian(Text()), "");
}

TEST(TextTest, TextsCompareByWhatTheyAreNotByHowTheyRead)
{
    // The same Russian, but one is translated and the other is a name: in English they differ.
    EXPECT_NE(Text::of("Бузилки"), Text::verbatim("Бузилки"));
    EXPECT_NE(Text::counted(TextSource{"%n", "alive"}, 2),
              Text::counted(TextSource{"%n", "dead"}, 2));
    EXPECT_NE(Text::of("%1", std::string("Аня")), Text::of("%1", Text::of("Аня")));
    EXPECT_EQ(Text::of("Промах!"), Text::of("Промах!"));
    // Both read the same in Russian, which is what the tests of the rules compare with.
    EXPECT_TRUE(Text::of("Бузилки") == "Бузилки");
    EXPECT_TRUE(Text::verbatim("Бузилки") == "Бузилки");
}

} // namespace
