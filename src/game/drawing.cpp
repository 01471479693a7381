#include "drawing.h"

#include <algorithm>

namespace game {

void Drawing::add(const Mark& mark)
{
    if (const Disc* d = std::get_if<Disc>(&mark); d && d->fill && d->size == DiscSize::Marker) {
        std::erase_if(marks_, [&](const Mark& m) {
            const Disc* old = std::get_if<Disc>(&m);
            return old && old->at == d->at;
        });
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
    return paletteColor(0);
}

} // namespace game
