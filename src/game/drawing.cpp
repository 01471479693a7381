/*
 * Stores the marks in drawing order, dropping discs that a new filled marker hides.
 */
#include "drawing.h"

namespace game {

void Drawing::add(const Mark& mark)
{
    if (const Disc* d = std::get_if<Disc>(&mark); d && d->fill && d->size == DiscSize::Marker) {
        while (!marks_.empty()) {
            const Disc* old = std::get_if<Disc>(&marks_.back());
            // A mark of another kind, or a disc on another node, ends the search; whatever lies
            // beneath it stays.
            if (!old || old->at != d->at) {
                break;
            }
            marks_.pop_back();
        }
    }
    marks_.push_back(mark);
    ++added_;
}

Rgb Drawing::lastFill() const
{
    for (auto it = marks_.rbegin(); it != marks_.rend(); ++it) {
        if (const Disc* d = std::get_if<Disc>(&*it); d && d->fill) {
            return *d->fill;
        }
    }
    // No filled disc is left, as after clear().
    return paletteColor(0);
}

} // namespace game
