// Tests: spoken news carried to a screen reader where Qt has no announcements.
#include "platform/askplayer.h"
#include "platform/newsbarcarrier.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace pegvault::platform;

namespace {

// A button whose accessible interfaces are counted as they are made.
class CountedButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    int interfacesMade = 0;
};

QAccessibleInterface* countingFactory(const QString& /*className*/, QObject* object)
{
    if (auto* button = dynamic_cast<CountedButton*>(object)) {
        ++button->interfacesMade;
        return new QAccessibleWidget(button, QAccessible::Button);
    }
    return nullptr;
}

// A window with two buttons, the first focused, and its news carrier.
class NewsBarCarrierTest : public ::testing::Test {
protected:
    QWidget window;
    CountedButton* first = new CountedButton(QStringLiteral("Get Scores"), &window);
    QPushButton* second = new QPushButton(QStringLiteral("(Re)Start"), &window);
    NewsBarCarrier carrier{window};

    void SetUp() override
    {
        static const bool installed = [] {
            QAccessible::installFactory(countingFactory);
            return true;
        }();
        static_cast<void>(installed);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        QAccessible::setActive(true);
        // An interface made before the button was whole is not counted: it
        // goes, and the next one is made by the count.
        if (QAccessibleInterface* early = QAccessible::queryAccessibleInterface(first)) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
        }
        first->interfacesMade = 0;
    }

    void TearDown() override { QAccessible::setActive(false); }

    // The game's own box, answered at once, and the window active again.
    void askAndAnswer()
    {
        QTimer::singleShot(0, [] {
            // Once the focus has gone to the box.
            const bool up = QTest::qWaitFor(
                [] {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    return box != nullptr && QApplication::focusWidget() == box->defaultButton();
                },
                2000);
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(up) << "the focus did not go to the box";
            box->button(QMessageBox::Ok)->click();
        });
        askPlayer(&window,
                  {QStringLiteral("PegVault"), QStringLiteral("Yes! You're a winner!"), QMessageBox::Ok,
                   QMessageBox::Ok, QString()},
                  BoxPlace::OwnWindow);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == first; }, 2000));
    }
};

// A screen reader that did not see the focus leave for the box takes the
// button it comes back to for the one it still has, and says nothing: the
// button comes back as a new one to it. (Only while a screen reader
// listens: run on X11 with the accessibility bus.)
TEST_F(NewsBarCarrierTest, AButtonIsReadAnewWhenTheFocusComesBackFromABox)
{
    if (!QAccessible::isActive()) {
        GTEST_SKIP() << "no screen reader listens here: run with x11_screen_reader_bus.sh";
    }
    ASSERT_NE(QAccessible::queryAccessibleInterface(first), nullptr);
    ASSERT_EQ(first->interfacesMade, 1);
    askAndAnswer();
    ASSERT_NE(QAccessible::queryAccessibleInterface(first), nullptr);
    EXPECT_EQ(first->interfacesMade, 2) << "the button is the same one to the screen reader";
}

// News told while the window is away waits on the widget the focus comes
// back to; once told there it is cleared, and not said again when the focus
// comes back to that widget another time.
TEST_F(NewsBarCarrierTest, NewsKeptForTheWindowsReturnIsClearedOnceTold)
{
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    carrier.say(QStringLiteral("Red in hole 1"));
    EXPECT_EQ(first->accessibleDescription(), "Red in hole 1") << "kept for the window's return";
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(QApplication::focusWidget(), first);
    EXPECT_EQ(first->accessibleDescription(), "Red in hole 1") << "told with the focus";
    second->setFocus();
    first->setFocus();
    EXPECT_EQ(first->accessibleDescription(), "") << "said again";
    EXPECT_EQ(second->accessibleDescription(), "");
}

// Dropped, the news kept is not told at all.
TEST_F(NewsBarCarrierTest, NewsKeptAndDroppedIsNotTold)
{
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    carrier.say(QStringLiteral("Red in hole 1"));
    carrier.dropKept();
    EXPECT_EQ(first->accessibleDescription(), "");
}

} // namespace
