// Test harness: places on the board, in the window's pixels.
#pragma once

#include "game/pegcolor.h"

#include <QPoint>

class QWidget;

namespace pegvault {
class FormMain;
}

// Where a player points on the board window: places given in client-area
// twips, returned in the top-level window's pixels, ready for QTest events.
// The board's places are written out here as a player measures them, not
// taken from the window's own tables, so that a wrong table shows.
namespace pegvault::testing {

QPoint inWindow(FormMain& window, double x, double y);

/* the middle of `widget`, in the pixels of `top` */
QPoint middle(const QWidget& widget, const QWidget& top);

/* near the middle of the colour's palette peg */
QPoint palettePoint(FormMain& window, PegColor color);

/* 1 <= row <= 6, 1 <= position <= 4 */
QPoint holeCentre(FormMain& window, int row, int position);

// Where a peg in that hole stands (its top-left corner) in client-area
// twips, and in the window's client-area pixels.
Place holePegPlace(int row, int position);
QPoint holePegPixels(const FormMain& window, int row, int position);

/* inside the score strip beside row 1 */
QPoint scoreStripPoint(FormMain& window);

} // namespace pegvault::testing
