#pragma once

#include "geometry.h"
#include "palette.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

// What the rules leave on the board: trails, markers, dead marks and mine stamps, as data. The
// window renders the grid and these marks, in order, at whatever size and scale it has, so
// nothing is lost when the picture has to be made again; clearing the traces empties the list.
namespace game {

enum class DiscSize { Marker, DeadMark }; // a player's marker, or the smaller dead mark

struct Disc {
    Point at;
    DiscSize size = DiscSize::Marker;
    Rgb outline;
    std::optional<Rgb> fill; // none: only the outline
    friend bool operator==(const Disc&, const Disc&) = default;
};

struct Trail {
    Point from;
    Point to; // off the board after a crash
    Rgb color;
    friend bool operator==(const Trail&, const Trail&) = default;
};

struct Cross { // over the dead mark of a player killed by a mine or the pig
    Point at;
    friend bool operator==(const Cross&, const Cross&) = default;
};

struct MineStamp {
    Point at;
    friend bool operator==(const MineStamp&, const MineStamp&) = default;
};

using Mark = std::variant<Disc, Trail, Cross, MineStamp>;

class Drawing {
  public:
    // A filled marker covers every disc on its node, so the discs there that come right before
    // it are dropped: the blinking marker would otherwise add two marks a second for ever.
    void add(const Mark& mark);
    void clear()
    {
        marks_.clear();
        ++clears_;
    }

    const std::vector<Mark>& marks() const { return marks_; }
    // How often the drawing was cleared, and how many marks were added in all: a view that
    // remembers both draws only what came since, as the newest marks are always the last.
    uint64_t clears() const { return clears_; }
    uint64_t added() const { return added_; }
    // The fill of the last filled disc: a dead mark drawn after a shot takes whatever fill the
    // board last used.
    Rgb lastFill() const;

    friend bool operator==(const Drawing& a, const Drawing& b) { return a.marks_ == b.marks_; }

  private:
    std::vector<Mark> marks_;
    uint64_t clears_ = 0;
    uint64_t added_ = 0;
};

} // namespace game
