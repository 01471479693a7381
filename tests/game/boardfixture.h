#pragma once

#include "fakehost.h"
#include "game/board.h"
#include "game/view.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace gametest {

// A small race on a 22 x 19 board (last column 29, last row 19) with the players where the
// test puts them.
inline game::RaceSettings smallRace(int players = 2)
{
    game::RaceSettings s;
    s.names.clear();
    const char* names[8] = {"Аня", "Боря", "Вера", "Гоша", "Даша", "Егор", "Жора", "Зоя"};
    for (int i = 0; i < players; ++i) {
        s.names.push_back(names[i]);
    }
    s.phrases = false;
    return s;
}

// A box as the tests write it: its texts as they read in Russian.
struct SaidBox {
    game::Icon icon = game::Icon::None;
    std::string text;
    game::Buttons buttons = game::Buttons::Ok;
    std::string title;
    bool closesByItself = false;
    std::optional<int> player = std::nullopt;
    friend bool operator==(const SaidBox&, const SaidBox&) = default;
    friend std::ostream& operator<<(std::ostream& out, const SaidBox& b)
    {
        return out << "box \"" << b.text << "\" titled \"" << b.title << "\"";
    }
};
inline SaidBox said(const game::Box& b)
{
    return {b.icon,  game::russian(b.text), b.buttons, game::russian(b.title), b.closesByItself,
            b.player};
}

class BoardTest : public ::testing::Test {
  protected:
    // Starts a race from the settings; `arrange` may change the race before the board takes
    // it (positions, lives, mines...).
    void startRace(const game::RaceSettings& settings,
                   const std::function<void(game::Race&)>& arrange = {}, uint32_t seed = 1)
    {
        game::Race race = game::newRace(settings);
        if (arrange) {
            arrange(race);
        }
        board = std::make_unique<game::Board>(std::move(race), host, seed);
        board->handle(game::Begin{});
    }

    const game::Race& race() const { return board->race(); }
    const game::BoardState& state() const { return board->state(); }
    game::BoardView view() const { return game::boardView(race(), state()); }

    void key(int code) { board->handle(game::KeyPressed{code}); }
    void fire(game::Timer t) { board->handle(game::TimerFired{t}); }

    // Fires a timer only when the rules have it running, as the window's timers do.
    bool tick(game::Timer t)
    {
        if (!host.isRunning(t)) {
            return false;
        }
        board->handle(game::TimerFired{t});
        return true;
    }

    bool boxOpen() const { return !host.open.empty(); }
    const game::Box& topBox() const { return host.open.back().box; }

    // Answers the box on top.
    void answer(game::Answer a = game::Answer::Ok)
    {
        ASSERT_FALSE(host.open.empty()) << "no box is open";
        const FakeHost::OpenBox b = host.open.back();
        host.open.pop_back();
        board->handle(game::BoxAnswered{b.id, a});
    }

    // Answers every box with OK (Yes/No boxes with `yesNo`) until none is open; returns the
    // texts answered, in order.
    std::vector<std::string> answerAll(game::Answer yesNo = game::Answer::No)
    {
        std::vector<std::string> texts;
        for (int guard = 0; !host.open.empty() && guard < 100; ++guard) {
            const game::Box b = host.open.back().box;
            texts.push_back(game::russian(b.text));
            answer(b.buttons == game::Buttons::YesNo ? yesNo : game::Answer::Ok);
        }
        return texts;
    }

    // Ends the pause between turns.
    void endPause() { ASSERT_TRUE(tick(game::Timer::TurnPause)) << "no pause is running"; }

    // Closes the open boxes that close by themselves, top first, as the window does after
    // kSelfClosingBoxMs; stops at the first one that waits for an answer. Returns how many.
    int letBoxesCloseByThemselves()
    {
        int closed = 0;
        while (!host.open.empty() && host.open.back().box.closesByItself) {
            answer();
            ++closed;
        }
        return closed;
    }

    std::vector<std::string> shownTexts() const
    {
        std::vector<std::string> t;
        for (const game::Box& b : host.shown) {
            t.push_back(game::russian(b.text));
        }
        return t;
    }

    FakeHost host;
    std::unique_ptr<game::Board> board;
};

} // namespace gametest
