// Forms: where a control stands whose text outgrows its designed box.
#include "boxfortext.h"

#include <algorithm>

namespace pegvault::forms {

namespace {

struct Span {
    int start;
    int length;
};

Span grown(Span design, int needed, Span room)
{
    if (needed <= design.length) {
        return design;
    }
    const int length = std::min(needed, room.length);
    const int start = design.start - (length - design.length) / 2;
    return {std::clamp(start, room.start, room.start + room.length - length), length};
}

} // namespace

QRect boxForText(QRect design, QSize needed, QRect room)
{
    const Span across = grown({design.x(), design.width()}, needed.width(), {room.x(), room.width()});
    const Span down = grown({design.y(), design.height()}, needed.height(), {room.y(), room.height()});
    return {across.start, down.start, across.length, down.length};
}

} // namespace pegvault::forms
