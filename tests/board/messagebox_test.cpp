// Tests: the message box, its buttons, its text and the keys typed at it.
#include "board/forms/messagebox.h"
#include "platform/windowsheet.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <array>
#include <utility>

#include <gtest/gtest.h>

using namespace pegvault;
using namespace pegvault::forms;
using namespace pegvault::platform;

namespace {

// The box that is up, whether a window of its own or inside another.
QMessageBox* shownBox()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

struct Seen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Information;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // What a screen reader finds as the box's text.
    QString textName;
    Qt::FocusPolicy textFocus = Qt::StrongFocus;
    // What the mouse can do with the text, and what the style lets it do.
    int textInteraction = 0;
    int styleInteraction = -1;
};

// Opens the real box, looks at it once it is up, and presses `press`.
MsgBoxResult showAndPress(const QString& prompt, MsgBoxButtons style, QMessageBox::StandardButton press, Seen& seen,
                          const QString& heard)
{
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons.push_back(box->standardButton(button));
        }
        seen.defaultButton =
            box->defaultButton() != nullptr ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() == box->text()) {
                seen.textName = label->accessibleName();
                seen.textFocus = label->focusPolicy();
                seen.textInteraction = int(label->textInteractionFlags());
                seen.styleInteraction =
                    box->style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, box);
            }
        }
        QAbstractButton* button = box->button(press);
        if (button == nullptr) {
            ADD_FAILURE() << "the box has no button " << press;
            box->done(0);
            return;
        }
        button->click();
    });
    QtMessageBox messageBox;
    return messageBox.show(nullptr, prompt, style, QStringLiteral("PegVault"), heard);
}

TEST(QtMessageBox, AsksYesOrNoWithYesAsDefaultAndNoIcon)
{
    Seen seen;
    EXPECT_EQ(showAndPress("Restart game?", MsgBoxButtons::YesNo, QMessageBox::No, seen, "Restart game?"),
              MsgBoxResult::No);
    EXPECT_EQ(seen.title, "PegVault");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons.size(), 2);
    EXPECT_TRUE(seen.buttons.contains(QMessageBox::Yes));
    EXPECT_TRUE(seen.buttons.contains(QMessageBox::No));
    EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);

    Seen again;
    EXPECT_EQ(showAndPress("Restart game?", MsgBoxButtons::YesNo, QMessageBox::Yes, again, "Restart game?"),
              MsgBoxResult::Yes);
}

TEST(QtMessageBox, ShowsACarriageReturnAsALineBreakAndOffersOnlyOK)
{
    Seen seen;
    EXPECT_EQ(showAndPress("Sorry... You lose!\rClick OK to watch the code", MsgBoxButtons::OK, QMessageBox::Ok, seen,
                           "Sorry... You lose! Click OK to watch the code"),
              MsgBoxResult::OK);
    EXPECT_EQ(seen.text, "Sorry... You lose!\nClick OK to watch the code");
    EXPECT_EQ(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
}

// A button's letter answers the box at once, as Return does, so that a key
// typed right after it goes to the window and not to a box on its way out.
TEST(QtMessageBox, AnswersTheMomentAButtonsLetterIsTyped)
{
    struct Case {
        Qt::Key key;
        MsgBoxResult answer;
    };
    const std::array cases{Case{Qt::Key_Y, MsgBoxResult::Yes}, Case{Qt::Key_N, MsgBoxResult::No}};
    for (const Case& c : cases) {
        bool goneAtOnce = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, QKeySequence(c.key).toString().toLower());
            QApplication::sendEvent(box->focusWidget() != nullptr ? box->focusWidget() : box, &press);
            goneAtOnce = !box->isVisible();
        });
        QtMessageBox messageBox;
        EXPECT_EQ(messageBox.show(nullptr, "Restart game?", MsgBoxButtons::YesNo, QStringLiteral("PegVault"),
                                  "Restart game?"),
                  c.answer);
        EXPECT_TRUE(goneAtOnce) << "key " << c.key;
    }
}

// Keys typed right after the answer may come in the same batch as the
// answer, before it has been acted on, or be sent by the window system to
// the box after it has gone, until the window has the keyboard back: they
// reach the window once both have happened, in the order typed, whichever
// way the box was answered.
TEST(QtMessageBox, PassesOnTheKeysTypedRightAfterTheAnswer)
{
    enum class Sent { InTheAnswersBatch, ToTheBoxUntilTheWindowHasTheKeyboard };
    for (const Sent sent : {Sent::InTheAnswersBatch, Sent::ToTheBoxUntilTheWindowHasTheKeyboard}) {
        for (const Qt::Key answer : {Qt::Key_Return, Qt::Key_Y}) {
            SCOPED_TRACE(answer == Qt::Key_Return ? "answered by Return" : "answered by Y");
            QWidget window;
            auto* typed = new QLineEdit(&window);
            window.show();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            typed->setFocus();
            QPointer<QWindow> boxWindow;
            QTimer::singleShot(0, [&] {
                QWidget* box = QApplication::activeModalWidget();
                ASSERT_NE(box, nullptr);
                boxWindow = box->windowHandle();
                QWidget* to = box->focusWidget() != nullptr ? box->focusWidget() : box;
                QTest::keyClick(to, answer);
                if (sent == Sent::InTheAnswersBatch) {
                    QTest::keyClicks(to, QStringLiteral("23"));
                }
                // The window system sends what was typed to the box until it
                // gives the keyboard back to the window.
                QTimer::singleShot(0, [&] {
                    if (sent == Sent::ToTheBoxUntilTheWindowHasTheKeyboard) {
                        ASSERT_NE(boxWindow, nullptr) << "the box went before the window had the keyboard";
                        QTest::keyClick(boxWindow, Qt::Key_2);
                        QTest::keyClick(boxWindow, Qt::Key_3);
                    }
                    window.activateWindow();
                });
            });
            QtMessageBox messageBox;
            EXPECT_EQ(messageBox.show(&window, "Restart game?", MsgBoxButtons::YesNo, QStringLiteral("PegVault"),
                                      "Restart game?"),
                      MsgBoxResult::Yes);
            EXPECT_EQ(typed->text(), "") << "passed on before the answer was acted on";
            EXPECT_TRUE(QTest::qWaitFor([&] { return typed->text() == "23"; }, 400)) << typed->text().toStdString();
        }
    }
}

// Every key that answers a box answers it as it should, wherever the box
// stands: a window of its own, or drawn inside the window that asked. The
// box opens with the focus on its default button, so Return and Space
// answer it at once.
TEST(QtMessageBox, EveryAnsweringKeyAnswersEveryBoxWhereverItStands)
{
    struct Case {
        MsgBoxButtons buttons;
        Qt::Key key;
        MsgBoxResult answer;
    };
    const std::array cases{
        Case{MsgBoxButtons::OK, Qt::Key_Return, MsgBoxResult::OK},
        Case{MsgBoxButtons::OK, Qt::Key_Space, MsgBoxResult::OK},
        Case{MsgBoxButtons::OK, Qt::Key_Escape, MsgBoxResult::OK},
        Case{MsgBoxButtons::YesNo, Qt::Key_Return, MsgBoxResult::Yes},
        Case{MsgBoxButtons::YesNo, Qt::Key_Space, MsgBoxResult::Yes},
        Case{MsgBoxButtons::YesNo, Qt::Key_Escape, MsgBoxResult::No},
        Case{MsgBoxButtons::YesNo, Qt::Key_Y, MsgBoxResult::Yes},
        Case{MsgBoxButtons::YesNo, Qt::Key_N, MsgBoxResult::No},
    };
    const std::array places{
        std::pair{BoxPlace::OwnWindow, "own window"},
        std::pair{BoxPlace::OwnWindowUntilActedOn, "own window, up until acted on"},
        std::pair{BoxPlace::OwnWindowUntilTheKeyboardIsBack, "own window, up until the keyboard is back"},
        std::pair{BoxPlace::InsideWindow, "inside the window"}};
    for (const auto& [place, where] : places) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << where << ", key " << c.key << ", " << int(c.buttons));
            QWidget window;
            window.resize(500, 554);
            window.show();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            bool onDefault = false;
            QTimer::singleShot(0, [&] {
                QMessageBox* box = shownBox();
                ASSERT_NE(box, nullptr);
                // A box of its own has the focus once the window system has activated it.
                onDefault = QTest::qWaitFor(
                    [box] {
                        return box->defaultButton() != nullptr && QApplication::focusWidget() == box->defaultButton();
                    },
                    2000);
                QWidget* to = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : box;
                QTest::keyClick(to, c.key);
                // A box that stays up until its answer is acted on is still up.
                if (box->isVisible() && box->clickedButton() == nullptr) {
                    ADD_FAILURE() << "the key did not answer the box";
                    box->done(0);
                }
            });
            QtMessageBox messageBox(place);
            EXPECT_EQ(messageBox.show(&window, "Restart game?", c.buttons, QStringLiteral("PegVault"), "Restart game?"),
                      c.answer);
            EXPECT_TRUE(onDefault) << "the box opened with the focus elsewhere";
        }
    }
}

// The blocking and unblocking a window hears.
class BlockWatch : public QObject {
public:
    QList<QEvent::Type> heard;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
            heard << event->type();
        }
        return false;
    }
};

// A sheet keeps its box inside the window under the whole title, the rest of
// the window takes no input while it is up, and when it goes everything is
// given back, the focus to where it was.
TEST(WindowSheet, HoldsTheWindowWhileUpAndGivesEverythingBack)
{
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Level"));
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    auto* start = new QPushButton(QStringLiteral("(Re)Start"), central);
    layout->addWidget(start);
    window.setCentralWidget(central);
    window.resize(500, 554);
    window.show();
    start->setFocus();
    ASSERT_EQ(window.focusWidget(), start);
    BlockWatch watch;
    window.installEventFilter(&watch);

    QPushButton box(QStringLiteral("Yes"));
    {
        WindowSheet sheet(window, box, QStringLiteral("PegVault"));
        box.show();
        box.setFocus();
        QApplication::processEvents();
        EXPECT_EQ(box.window(), &window);
        EXPECT_TRUE(box.isVisible());
        EXPECT_FALSE(window.menuBar()->isEnabled());
        EXPECT_FALSE(central->isEnabled());
        EXPECT_EQ(watch.heard, QList<QEvent::Type>{QEvent::WindowBlocked});
        QStringList titles;
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->isVisible()) {
                titles << label->text();
            }
        }
        EXPECT_EQ(titles, QStringList{"PegVault"});
        const QRect inWindow(box.mapTo(&window, QPoint(0, 0)), box.size());
        EXPECT_TRUE(window.rect().contains(inWindow));
    }
    EXPECT_NE(box.window(), &window);
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(window.menuBar()->isEnabled());
    EXPECT_TRUE(central->isEnabled());
    EXPECT_EQ(window.focusWidget(), start);
    EXPECT_EQ(watch.heard, (QList<QEvent::Type>{QEvent::WindowBlocked, QEvent::WindowUnblocked}));
}

// A screen reader that reads only the box's texts, and only those that take
// no focus, still hears what the box says; one that reads the text and then
// the news still hears the text once; the mouse does with the text what the
// desktop's style lets it.
TEST(QtMessageBox, ItsTextTakesNoFocusAndSaysWhatTheBoxSaysWhereThatIsMore)
{
    struct Case {
        const char* heard;
        const char* textSays;
    };
    const std::array cases{
        Case{"The code is Red, Green, Blue, Yellow. Sorry... You lose! Click OK to watch the code",
             "The code is Red, Green, Blue, Yellow. Sorry... You lose! Click OK to watch the code"},
        Case{"Sorry... You lose! Click OK to watch the code", "Sorry... You lose! Click OK to watch the code"},
        Case{"The code is Red, Green, Blue, Yellow", "Sorry... You lose!\nClick OK to watch the code"},
        Case{"", "Sorry... You lose!\nClick OK to watch the code"},
    };
    for (const auto& c : cases) {
        Seen seen;
        showAndPress("Sorry... You lose!\rClick OK to watch the code", MsgBoxButtons::OK, QMessageBox::Ok, seen,
                     QString::fromUtf8(c.heard));
        const QString textSays = seen.textName.isEmpty() ? seen.text : seen.textName;
        EXPECT_EQ(textSays.toStdString(), c.textSays) << "heard: " << c.heard;
        EXPECT_EQ(seen.textFocus, Qt::NoFocus) << "heard: " << c.heard;
        EXPECT_EQ(seen.textInteraction, seen.styleInteraction) << "the mouse does with the text what it always did";
    }
}

} // namespace
