// Test harness: the window test fixture.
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
#include "tests/support/grab.h"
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
    void open(const std::vector<int>& code = {1, 2, 3, 4});

    void SetUp() override { open(); }
    void TearDown() override { closeWindow(window); }

    const GameState& state() const { return window->state(); }
    QWindow* handle() const { return window->windowHandle(); }

    // A point given in client-area twips, in the top-level window's pixels.
    QPoint inWindow(double x, double y) const { return testing::inWindow(*window, x, y); }
    static QPoint middle(const QWidget& widget, const QWidget& top) { return testing::middle(widget, top); }
    QPoint palettePoint(PegColor color) const { return testing::palettePoint(*window, color); }
    QPoint holeCentre(int row, int position) const { return testing::holeCentre(*window, row, position); }

    // Press at `from`, move in a few steps, release at `to` (window pixels).
    void dragBetween(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        drag(*window, from, to, button);
    }
    void dragFromPalette(PegColor color, QPoint to) { dragBetween(palettePoint(color), to); }
    void fillRow(const std::vector<PegColor>& colors) { testing::fillRow(*window, colors); }
    void clickButton(QPushButton& button) { click(*window, button); }

    /* nullptr when that element is not loaded */
    forms::ImageControl* pegAt(PegColor color, std::int16_t index) const { return window->images(color)(index); }
    // The same for a peg the test goes on to use: one that is not loaded
    // fails the test (with an exception that gtest reports) instead of
    // crashing it.
    forms::ImageControl& loadedPeg(PegColor color, std::int16_t index) const;

    QList<forms::ImageControl*> allImages() const;

    // What must hold after every step of play (see boardFaults).
    void expectBoardInvariants() const;
};

// An element of an image array that must be loaded; throws std::logic_error
// (which gtest reports as a failure) when it is not.
forms::ImageControl& loaded(forms::ImageArray& array, std::int16_t index);

} // namespace pegvault::testing
