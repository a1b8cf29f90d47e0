// Tests: the question put to the player in a box, and the keys typed the moment it is answered.
#include "platform/askplayer.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <array>
#include <utility>

#include <gtest/gtest.h>

using namespace pegvault::platform;

namespace {

const Question YesOrNo{QStringLiteral("PegVault"), QStringLiteral("Restart game?"), QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::Yes, QStringLiteral("Restart game?")};

// The box that is up, whether a window of its own or inside another, and
// not answered yet (a box may stay up after its answer).
QMessageBox* shownBox()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget);
            box != nullptr && box->isVisible() && box->clickedButton() == nullptr) {
            return box;
        }
    }
    return nullptr;
}

// Any box on the screen, answered or not.
bool aBoxIsUp()
{
    const QWidgetList widgets = QApplication::allWidgets();
    return std::any_of(widgets.cbegin(), widgets.cend(), [](const QWidget* widget) {
        return qobject_cast<const QMessageBox*>(widget) != nullptr && widget->isVisible();
    });
}

// Waits until the box that is up has the focus on its default button (a box
// of its own has it once the window system has activated it).
QMessageBox* focusedBox()
{
    QMessageBox* box = nullptr;
    const bool focused = QTest::qWaitFor(
        [&box] {
            box = shownBox();
            return box != nullptr && box->defaultButton() != nullptr &&
                   QApplication::focusWidget() == box->defaultButton();
        },
        2000);
    return focused ? box : nullptr;
}

// Whatever went wrong in looking at a box, it does not stay open: the
// answer it should have had is a failure, and the box is closed.
struct ClosesTheBox {
    ClosesTheBox() = default;
    ClosesTheBox(const ClosesTheBox&) = delete;
    ClosesTheBox& operator=(const ClosesTheBox&) = delete;
    ~ClosesTheBox()
    {
        if (QMessageBox* box = shownBox()) {
            ADD_FAILURE() << "the box was left open";
            box->done(QMessageBox::Cancel);
        }
    }
};

const char* where(BoxPlace place)
{
    switch (place) {
    case BoxPlace::OwnWindow: return "own window";
    case BoxPlace::OwnWindowUntilActedOn: return "own window, up until acted on";
    case BoxPlace::OwnWindowUntilTheKeyboardIsBack: return "own window, up until the keyboard is back";
    case BoxPlace::InsideWindow: return "inside the window";
    }
    return "";
}

// A window with a text field that has the focus, and a shortcut of its own.
struct Window {
    QWidget widget;
    QLineEdit* typed = new QLineEdit(&widget);
    QAction* shortcut = new QAction(&widget);
    int shortcutTaken = 0;

    Window()
    {
        widget.resize(500, 554);
        new QVBoxLayout(&widget);
        widget.layout()->addWidget(typed);
        shortcut->setShortcut(QKeySequence(Qt::ALT | Qt::Key_L));
        widget.addAction(shortcut);
        QObject::connect(shortcut, &QAction::triggered, [this] { ++shortcutTaken; });
        widget.show();
        widget.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&widget));
        typed->setFocus();
    }
};

// Keys typed the moment a box is answered reach the window only once the
// answer has been acted on, in the order typed, and no shortcut among them
// acts before: whether the window has the keyboard when the box goes (a
// box drawn inside it) or gets it back only later (a box of its own), and
// whether the keys are sent to the box or to the window's focused widget.
TEST(AskPlayer, KeysTypedWithTheAnswerWaitUntilItIsActedOn)
{
    enum class SentTo { TheBox, TheWindowsFocus };
    struct Case {
        BoxPlace place;
        SentTo sentTo;
    };
    const std::array cases{Case{BoxPlace::InsideWindow, SentTo::TheBox},
                           Case{BoxPlace::InsideWindow, SentTo::TheWindowsFocus},
                           Case{BoxPlace::OwnWindow, SentTo::TheBox},
                           Case{BoxPlace::OwnWindow, SentTo::TheWindowsFocus},
                           Case{BoxPlace::OwnWindowUntilActedOn, SentTo::TheBox},
                           Case{BoxPlace::OwnWindowUntilActedOn, SentTo::TheWindowsFocus},
                           Case{BoxPlace::OwnWindowUntilTheKeyboardIsBack, SentTo::TheBox},
                           Case{BoxPlace::OwnWindowUntilTheKeyboardIsBack, SentTo::TheWindowsFocus}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << where(c.place)
                                        << (c.sentTo == SentTo::TheBox ? ", sent to the box" : ", sent to the field"));
        Window window;
        QTimer::singleShot(0, [&] {
            const ClosesTheBox closes;
            QMessageBox* box = focusedBox();
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box->defaultButton(), Qt::Key_Return);
            QWidget* to = c.sentTo == SentTo::TheBox ? static_cast<QWidget*>(box->defaultButton()) : window.typed;
            QTest::keyClicks(to, QStringLiteral("23"));
            QTest::sendKeyEvent(QTest::Click, to, Qt::Key_L, QString(), Qt::AltModifier);
            QTimer::singleShot(0, [&] { window.widget.activateWindow(); });
        });
        EXPECT_EQ(askPlayer(&window.widget, YesOrNo, c.place), QMessageBox::Yes);
        EXPECT_EQ(window.typed->text(), "") << "passed on before the answer was acted on";
        EXPECT_EQ(window.shortcutTaken, 0) << "a shortcut acted before the answer was acted on";
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.typed->text() == "23"; }, 2000))
            << window.typed->text().toStdString();
    }
}

// A box that follows a box at once gets the keys typed for it: those typed
// with the first box's answer, and those typed into it, none of which the
// first box keeps.
TEST(AskPlayer, ABoxRightAfterABoxGetsTheKeysTypedForIt)
{
    struct Case {
        BoxPlace place;
        bool withTheAnswer;
    };
    const std::array cases{Case{BoxPlace::OwnWindow, true},
                           Case{BoxPlace::OwnWindow, false},
                           Case{BoxPlace::OwnWindowUntilActedOn, true},
                           Case{BoxPlace::OwnWindowUntilActedOn, false},
                           Case{BoxPlace::OwnWindowUntilTheKeyboardIsBack, true},
                           Case{BoxPlace::OwnWindowUntilTheKeyboardIsBack, false}};
    for (const Case& c : cases) {
        const BoxPlace place = c.place;
        const bool withTheAnswer = c.withTheAnswer;
        SCOPED_TRACE(testing::Message() << where(place)
                                        << (withTheAnswer ? ", N typed with the first answer"
                                                          : ", N typed into the second box"));
        Window window;
        QTimer::singleShot(0, [&] {
            const ClosesTheBox closes;
            QMessageBox* box = focusedBox();
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box->defaultButton(), Qt::Key_Return);
            if (withTheAnswer) {
                QTest::keyClick(box->defaultButton(), Qt::Key_N);
            }
        });
        ASSERT_EQ(askPlayer(&window.widget, YesOrNo, place), QMessageBox::Yes);
        QTimer::singleShot(0, [&] {
            const ClosesTheBox closes;
            if (!withTheAnswer) {
                QMessageBox* box = focusedBox();
                ASSERT_NE(box, nullptr);
                // Typed once the box is up, the key comes after what the
                // event loop had for it.
                QCoreApplication::processEvents();
                QTest::keyClick(box->defaultButton(), Qt::Key_N);
                EXPECT_NE(box->clickedButton(), nullptr) << "N typed into the second box did not answer it";
            }
            if (!QTest::qWaitFor([] { return shownBox() == nullptr; }, 2000)) {
                ADD_FAILURE() << "the second box was not answered";
                shownBox()->done(QMessageBox::Yes);
            }
        });
        EXPECT_EQ(askPlayer(&window.widget, YesOrNo, place), QMessageBox::No);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.typed->text(), "") << "the window got a key of the second box";
    }
}

// A box of its own that stays up until its answer is acted on is still on
// the screen when the answer comes back, and goes once the event loop does,
// where no box follows; a box that follows at once shows while the first is
// still up, the first goes only once the second has the keyboard, and the
// window that asked never has the keyboard in between.
TEST(AskPlayer, ABoxStayingUpGoesOnlyOnceTheBoxThatFollowsHasTheKeyboard)
{
    for (const bool followed : {false, true}) {
        SCOPED_TRACE(followed ? "a box follows" : "no box follows");
        Window window;
        QPointer<QMessageBox> first;
        QTimer::singleShot(0, [&] {
            const ClosesTheBox closes;
            first = focusedBox();
            ASSERT_NE(first, nullptr);
            QTest::keyClick(first->defaultButton(), Qt::Key_Return);
        });
        ASSERT_EQ(askPlayer(&window.widget, YesOrNo, BoxPlace::OwnWindowUntilActedOn), QMessageBox::Yes);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->isVisible()) << "gone before the answer was acted on";
        int windowFocused = 0;
        const QMetaObject::Connection watch =
            QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, [&](const QWindow* focus) {
                windowFocused += int(focus != nullptr && focus == window.widget.windowHandle());
            });
        const auto unwatch = qScopeGuard([&] { QObject::disconnect(watch); });
        if (!followed) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return first == nullptr || !first->isVisible(); }, 2000))
                << "the box stayed up once its answer was acted on";
            continue;
        }
        bool firstUpAsTheSecondShows = false;
        bool firstGoneOnceTheSecondHasTheKeyboard = false;
        QTimer::singleShot(0, [&] {
            QMessageBox* second = nullptr;
            const bool up = QTest::qWaitFor(
                [&] {
                    second = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    return second != nullptr && second != first;
                },
                2000);
            ASSERT_TRUE(up) << "the second box did not show";
            firstUpAsTheSecondShows = first != nullptr && first->isVisible();
            const bool focused =
                QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == second->windowHandle(); }, 2000);
            EXPECT_TRUE(focused) << "the second box never had the keyboard";
            firstGoneOnceTheSecondHasTheKeyboard =
                QTest::qWaitFor([&] { return first == nullptr || !first->isVisible(); }, 2000);
            QTest::keyClick(second->defaultButton(), Qt::Key_N);
        });
        EXPECT_EQ(askPlayer(&window.widget, YesOrNo, BoxPlace::OwnWindowUntilActedOn), QMessageBox::No);
        EXPECT_TRUE(firstUpAsTheSecondShows) << "the first box went before the second showed";
        EXPECT_TRUE(firstGoneOnceTheSecondHasTheKeyboard) << "the first box stayed up";
        EXPECT_EQ(windowFocused, 0) << "the window had the keyboard between the two boxes";
        EXPECT_TRUE(QTest::qWaitFor([] { return !aBoxIsUp(); }, 2000)) << "a box stayed up";
    }
}

// Where the window system sends keys to an answered box's window until it
// has taken in that it went, the box stays on the screen until the window
// that asked has the keyboard: keys still reach the box's window, the window
// that asked is not kept from the keys it gets meanwhile, and all of them
// reach it, in the order typed, once the answer has been acted on.
TEST(AskPlayer, AnAnsweredBoxThatStaysUntilTheKeyboardIsBackLosesNoKey)
{
    Window window;
    bool stayed = false;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = focusedBox();
        if (box == nullptr) {
            ADD_FAILURE() << "no box with the focus on its default button";
            if (QMessageBox* shown = shownBox()) {
                shown->done(QMessageBox::Cancel);
            }
            return;
        }
        // The window takes the keyboard back only once the keys are typed,
        // as a busy compositor gives it; the keys go through the window
        // system, as the compositor sends them.
        QWindow* asked = window.widget.windowHandle();
        asked->setFlag(Qt::WindowDoesNotAcceptFocus, true);
        QTest::keyClick(box->windowHandle(), Qt::Key_Y);
        stayed = box->isVisible() && box->windowHandle() != nullptr && box->windowHandle()->isVisible();
        QTest::keyClick(box->windowHandle(), Qt::Key_2);
        QTest::keyClick(asked, Qt::Key_3);
        asked->setFlag(Qt::WindowDoesNotAcceptFocus, false);
        window.widget.activateWindow();
    });
    EXPECT_EQ(askPlayer(&window.widget, YesOrNo, BoxPlace::OwnWindowUntilTheKeyboardIsBack), QMessageBox::Yes);
    EXPECT_TRUE(stayed) << "the box's window went with the answer";
    EXPECT_EQ(window.typed->text(), "") << "passed on before the answer was acted on";
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.typed->text() == "23"; }, 2000))
        << window.typed->text().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([] { return shownBox() == nullptr; }, 2000)) << "the box stayed";
}

// A box drawn inside the window stands in its middle, however the box's
// width and height differ.
TEST(AskPlayer, ABoxDrawnInsideTheWindowStandsInItsMiddle)
{
    Window window;
    const Question wide{QStringLiteral("PegVault"), QStringLiteral("Sorry... You lose!\nClick OK to watch the code"),
                        QMessageBox::Ok, QMessageBox::Ok, QString()};
    QTimer::singleShot(0, [&] {
        const ClosesTheBox closes;
        QMessageBox* box = focusedBox();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->window(), &window.widget) << "drawn inside the window";
        const auto* sheet = qobject_cast<QFrame*>(box->parentWidget());
        ASSERT_NE(sheet, nullptr);
        const QRect stands(sheet->mapTo(&window.widget, QPoint(0, 0)), sheet->size());
        EXPECT_GT(std::abs(stands.width() - stands.height()), 20) << "a box that is not square";
        const QPoint off = stands.center() - window.widget.rect().center();
        EXPECT_LE(off.manhattanLength(), 2) << "off the middle by " << off.x() << ", " << off.y();
        QTest::keyClick(box->defaultButton(), Qt::Key_Return);
    });
    EXPECT_EQ(askPlayer(&window.widget, wide, BoxPlace::InsideWindow), QMessageBox::Ok);
}

// A desktop style that puts icons on the standard buttons of dialogs, as
// some desktops' styles do.
class IconButtonsStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 1 : QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// The box's buttons show their text only, whatever icons the desktop's
// style puts on standard buttons.
TEST(AskPlayer, TheButtonsShowTheirTextOnlyWhateverTheStyle)
{
    const QString desktopStyle = QApplication::style()->name();
    auto* style = new IconButtonsStyle;
    QApplication::setStyle(style);
    const auto restore = qScopeGuard([&] { QApplication::setStyle(QStyleFactory::create(desktopStyle)); });
    Window window;
    QTimer::singleShot(0, [&] {
        const ClosesTheBox closes;
        QMessageBox* box = focusedBox();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->style(), style) << "the box has the desktop's style";
        for (const QAbstractButton* button : box->buttons()) {
            EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
        }
        QTest::keyClick(box->defaultButton(), Qt::Key_Return);
    });
    EXPECT_EQ(askPlayer(&window.widget, YesOrNo, BoxPlace::OwnWindow), QMessageBox::Yes);
}

} // namespace
