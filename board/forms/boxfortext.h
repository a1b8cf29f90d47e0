// Forms: where a control stands whose text outgrows its designed box.
#pragma once

#include <QRect>
#include <QSize>

namespace pegvault::forms {

// Where a control stands whose text needs `needed` pixels: its design box
// wherever the text fits it; else, in each direction the text does not fit,
// grown about the box's centre to the text's size, never beyond `room`, and
// moved no further than it must to stay inside the room.
/* room contains design */
QRect boxForText(QRect design, QSize needed, QRect room);

} // namespace pegvault::forms
