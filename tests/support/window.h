#pragma once

#include "board/formmain.h"
#include "board/forms/imagearray.h"
#include "board/forms/imagecontrol.h"
#include "board/forms/label.h"
#include "board/forms/menuentry.h"
#include "board/forms/surface.h"
#include "board/forms/twips.h"
#include "tests/support/fakes.h"

#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace pegvault::testing {

// Answers message boxes from a script and keeps what each one said.
class ScriptedMessageBox : public forms::MessageBox {
public:
    struct Shown {
        std::string prompt;
        forms::MsgBoxStyle style;
        std::string title;
    };
    std::vector<Shown> shown;
    std::deque<forms::MsgBoxAnswer> answers; // for Yes/No boxes; OK boxes answer OK

    forms::MsgBoxAnswer Show(QWidget* /*parent*/, const QString& prompt, forms::MsgBoxStyle style,
                             const QString& title) override
    {
        shown.push_back({prompt.toStdString(), style, title.toStdString()});
        if (style == forms::MsgBoxStyle::OK) {
            return forms::MsgBoxAnswer::OK;
        }
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << prompt.toStdString();
            return forms::MsgBoxAnswer::No;
        }
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// What a screen reader is told the widget is called.
std::string Spoken(QWidget* widget);

// A shown board window with a scripted code, played through window-level
// mouse events as a player would.
class WindowTest : public ::testing::Test {
protected:
    ScriptedRandom random;
    ScriptedMessageBox boxes;
    std::unique_ptr<FormMain> window;

    /* the first game's code, as colour numbers */
    void Open(const std::vector<int>& code = {1, 2, 3, 4})
    {
        random.Script(code, 6);
        window = std::make_unique<FormMain>(random, boxes);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void SetUp() override { Open(); }

    void TearDown() override
    {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const GameState& State() const { return window->State(); }
    QWindow* Handle() const { return window->windowHandle(); }

    // A point given in client-area twips, in the top-level window's pixels.
    QPoint InWindow(double x, double y) const
    {
        return window->ClientArea().mapTo(window.get(), QPoint(forms::ToPixels(x), forms::ToPixels(y)));
    }

    static QPoint Middle(const QWidget& widget, const QWidget& top)
    {
        return widget.mapTo(&top, widget.rect().center());
    }

    // Press at `from`, move in a few steps, release at `to` (window pixels).
    void DragBetween(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(Handle(), button, {}, from);
        const QPoint step = (to - from) / 3;
        QTest::mouseMove(Handle(), from + step);
        QTest::mouseMove(Handle(), from + 2 * step);
        QTest::mouseMove(Handle(), to);
        QTest::mouseRelease(Handle(), button, {}, to);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QPoint PalettePoint(PegColor color) const
    {
        const Place home = PaletteHome(color);
        return InWindow(home.Left + 232, home.Top + 232);
    }

    QPoint HoleCentre(int row, int position) const
    {
        return InWindow(1560 + 720.0 * (position - 1), 7320 - 1200.0 * (row - 1));
    }

    void DragFromPalette(PegColor color, QPoint to) { DragBetween(PalettePoint(color), to); }

    void FillRow(const std::vector<PegColor>& colors)
    {
        for (std::size_t p = 0; p < colors.size(); ++p) {
            DragFromPalette(colors[p], HoleCentre(State().CurrentRow, int(p) + 1));
        }
    }

    void ClickButton(QPushButton& button) { QTest::mouseClick(Handle(), Qt::LeftButton, {}, Middle(button, *window)); }

    forms::ImageControl* Peg(PegColor color, std::int16_t index) const { return window->Images(color)(index); }

    QList<forms::ImageControl*> AllImages() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window->ClientArea().findChildren<forms::ImageControl*>();
    }

    // What must hold after every step of play.
    void ExpectBoardInvariants() const;
};

} // namespace pegvault::testing
