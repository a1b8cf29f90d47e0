// Test harness: places on the board, in the window's pixels.
#include "tests/support/places.h"

#include "board/formmain.h"
#include "board/forms/surface.h"
#include "board/forms/twips.h"

#include <cmath>

namespace pegvault::testing {

namespace {

// The 4 x 6 grid of holes, row 1 at the bottom: the top-left corner of a
// peg in hole 1 of row 1, and the steps to the next hole and row, in twips
// and in pixels. A peg is 480 twips square.
constexpr double FirstHoleLeft = 1320;
constexpr double BottomHoleTop = 7080;
constexpr double HoleSpacing = 720;
constexpr double RowSpacing = 1200;
constexpr double HalfPeg = 240;
constexpr int FirstHoleLeftPixels = 88;
constexpr int BottomHoleTopPixels = 472;
constexpr int HoleSpacingPixels = 48;
constexpr int RowSpacingPixels = 80;
constexpr double ScoreStripX = 4800;
// A palette peg is 480 twips square; a little short of its middle.
constexpr double IntoPalettePeg = 232;

} // namespace

QPoint inWindow(FormMain& window, double x, double y)
{
    const forms::Scale& scale = window.scale();
    return window.clientArea().mapTo(&window, QPoint(scale.toPixels(x), scale.toPixels(y)));
}

QPoint middle(const QWidget& widget, const QWidget& top) { return widget.mapTo(&top, widget.rect().center()); }

QPoint palettePoint(FormMain& window, PegColor color)
{
    const Place home = PaletteHome(color);
    return inWindow(window, home.Left + IntoPalettePeg, home.Top + IntoPalettePeg);
}

Place holePegPlace(int row, int position)
{
    return {FirstHoleLeft + HoleSpacing * (position - 1), BottomHoleTop - RowSpacing * (row - 1)};
}

// On a window drawn smaller, the design's pixels by its one factor.
QPoint holePegPixels(const FormMain& window, int row, int position)
{
    const double scale = window.scale().factor();
    const auto scaled = [scale](int pixels) { return static_cast<int>(std::lround(pixels * scale)); };
    return {scaled(FirstHoleLeftPixels + HoleSpacingPixels * (position - 1)),
            scaled(BottomHoleTopPixels - RowSpacingPixels * (row - 1))};
}

QPoint holeCentre(FormMain& window, int row, int position)
{
    const Place peg = holePegPlace(row, position);
    return inWindow(window, peg.Left + HalfPeg, peg.Top + HalfPeg);
}

QPoint scoreStripPoint(FormMain& window) { return inWindow(window, ScoreStripX, BottomHoleTop + HalfPeg); }

} // namespace pegvault::testing
