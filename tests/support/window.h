#pragma once

#include "board/formmain.h"
#include "board/forms/imagearray.h"
#include "board/forms/imagecontrol.h"
#include "board/forms/label.h"
#include "board/forms/menuentry.h"
#include "board/forms/surface.h"
#include "board/forms/twips.h"
#include "tests/support/boardcheck.h"
#include "tests/support/fakes.h"
#include "tests/support/gestures.h"
#include "tests/support/places.h"
#include "tests/support/scriptedmessagebox.h"

#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pegvault::testing {

// What a screen reader is told the widget is called.
std::string spoken(QWidget* widget);

// A shown board window with a scripted code, played through window-level
// mouse events as a player would.
class WindowTest : public ::testing::Test {
protected:
    ScriptedRandom random;
    ScriptedMessageBox boxes;
    std::unique_ptr<FormMain> window;

    WindowTest();

    /* the first game's code, as colour numbers */
    void Open(const std::vector<int>& code = {1, 2, 3, 4});

    void SetUp() override { Open(); }
    void TearDown() override { CloseWindow(window); }

    const GameState& state() const { return window->state(); }
    QWindow* Handle() const { return window->windowHandle(); }

    // A point given in client-area twips, in the top-level window's pixels.
    QPoint InWindow(double x, double y) const { return testing::InWindow(*window, x, y); }
    static QPoint Middle(const QWidget& widget, const QWidget& top) { return testing::Middle(widget, top); }
    QPoint PalettePoint(PegColor color) const { return testing::PalettePoint(*window, color); }
    QPoint holeCentre(int row, int position) const { return testing::holeCentre(*window, row, position); }

    // Press at `from`, move in a few steps, release at `to` (window pixels).
    void DragBetween(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        Drag(*window, from, to, button);
    }
    void DragFromPalette(PegColor color, QPoint to) { DragBetween(PalettePoint(color), to); }
    void FillRow(const std::vector<PegColor>& colors) { testing::FillRow(*window, colors); }
    void ClickButton(QPushButton& button) { Click(*window, button); }

    /* nullptr when that element is not loaded */
    forms::ImageControl* Peg(PegColor color, std::int16_t index) const { return window->images(color)(index); }
    // The same for a peg the test goes on to use: one that is not loaded
    // fails the test (with an exception that gtest reports) instead of
    // crashing it.
    forms::ImageControl& LoadedPeg(PegColor color, std::int16_t index) const;

    QList<forms::ImageControl*> AllImages() const;

    // What must hold after every step of play (see BoardFaults).
    void ExpectBoardInvariants() const;
};

// An element of an image array that must be loaded; throws std::logic_error
// (which gtest reports as a failure) when it is not.
forms::ImageControl& Loaded(forms::ImageArray& array, std::int16_t index);

} // namespace pegvault::testing
