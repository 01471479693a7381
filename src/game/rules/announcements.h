#pragma once

#include "context.h"

#include <cstdint>
#include <string>

// What the race tells its players about itself: a taunt when a turn begins, a phrase after an
// elimination, the hits, the kill and the winner.
//
// An announcement says what has happened and only wants an OK: it is announce()d, and with
// the race's notices on it becomes a notice (the status line and the race's list of messages)
// that the rules do not wait on. A question, or the refusal of a key or a click, asks
// (Context::ask) and is a box whatever the race's settings.
namespace game::rules {

// Whose players an announcement is about: the mover, the shooter, the victims, the pig's
// owner, always with the one whose action caused it.
class Involved {
  public:
    static Involved everyone() { return Involved(0xff); }
    Involved with(int player) const
    {
        return Involved(static_cast<uint8_t>(players_ | (1u << (player & 7))));
    }
    // One of them is a person's player, alive or not.
    bool person(const RaceSettings& settings) const;

  private:
    explicit Involved(uint8_t players = 0) : players_(players) {}
    template <typename... P> friend Involved involving(P... players);
    uint8_t players_;
};

template <typename... P> Involved involving(P... players)
{
    Involved who;
    ((who = who.with(players)), ...);
    return who;
}

// A box, or with notices on a notice. A box that a computer's action caused closes by itself
// when no person's player is involved, or when no person is left in the race to answer it.
Task<> announce(Context& c, Icon icon, Text text, Involved who, Text title);
// No defaulted title: GCC 12 destroys a defaulted text twice in a co_await expression.
inline Task<> announce(Context& c, Icon icon, Text text, Involved who)
{
    return announce(c, icon, std::move(text), who, Text());
}

// The notice itself: the text in the status line, on one line, and in the race's list.
void addNotice(Context& c, const Text& text);
// With notices on, what the status line says now goes into the list too: a taunt, a miss.
void noteStatus(Context& c);

void tellTaunt(Context& c, const std::string& name);

// A player was knocked out by `by`: the kill's announcement and phrase; the race ends when one
// player is left.
Task<> announceKill(Context& c, int killed, int by);

// A phrase about the eliminated player, when the phrases are on.
Task<> phraseBox(Context& c, int player, Involved who);

// The last player alive has won: the status line, the fanfare, the announcement; the race ends.
Task<> announceWinner(Context& c, Text statusLine, int winner);

} // namespace game::rules
