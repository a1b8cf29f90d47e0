// Tests: what waits for a window of the game to have the focus again.
#include "board/forms/menuentry.h"
#include "platform/focuswait.h"

#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <array>
#include <chrono>

#include <gtest/gtest.h>

using namespace pegvault;
using namespace std::chrono_literals;

namespace {

// The focus comes back to the game's window a while after a menu closed,
// as a desktop gives it back: 100 to 400 ms later.
constexpr std::array FocusBackAfter{100ms, 250ms, 400ms};

// A menu entry's action runs once the window has the focus back, not while
// no window of the game has it.
TEST(FocusWait, AMenuEntrysActionWaitsForTheWindowsFocus)
{
    for (const auto after : FocusBackAfter) {
        SCOPED_TRACE(testing::Message() << "focus back after " << after.count() << " ms");
        QWidget window;
        {
            // The menu had the focus, and it is gone.
            QWidget menu;
            menu.show();
            menu.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
        }
        ASSERT_EQ(QGuiApplication::focusWindow(), nullptr) << "a window of the game has the focus";
        const QWindow* ranWith = nullptr;
        bool ran = false;
        forms::MenuEntry entry(QStringLiteral("Peep Code"), &window, [&] {
            ran = true;
            ranWith = QGuiApplication::focusWindow();
        });
        entry.trigger();
        QTimer::singleShot(after, &window, [&window] {
            window.show();
            window.activateWindow();
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return ran; }, 2000));
        ASSERT_NE(ranWith, nullptr) << "ran while no window of the game had the focus";
        EXPECT_EQ(ranWith, window.windowHandle());
    }
}

// Something waiting for one window waits while another has the focus.
TEST(FocusWait, WaitsForTheWindowItIsFor)
{
    for (const auto after : FocusBackAfter) {
        SCOPED_TRACE(testing::Message() << "focus back after " << after.count() << " ms");
        QWidget window;
        QWidget other;
        window.show();
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        const QWindow* ranWith = nullptr;
        bool ran = false;
        platform::onceFocused(window, window.windowHandle(), [&] {
            ran = true;
            ranWith = QGuiApplication::focusWindow();
        });
        QTimer::singleShot(after, &window, [&window] { window.activateWindow(); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return ran; }, 2000));
        EXPECT_EQ(ranWith, window.windowHandle()) << "ran while the other window had the focus";
    }
}

} // namespace
