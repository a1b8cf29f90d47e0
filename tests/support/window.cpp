// Test harness: the window test fixture.
#include "tests/support/window.h"

#include <QAccessible>

#include <stdexcept>

namespace pegvault::testing {

std::string spoken(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible == nullptr ? "(none)" : accessible->text(QAccessible::Name).toStdString();
}

WindowTest::WindowTest()
{
    boxes.onUnexpected = [](const std::string& prompt) { ADD_FAILURE() << "unexpected question: " << prompt; };
}

void WindowTest::open(const std::vector<int>& code)
{
    random.script(code, levelColorCount(LevelEntry::Mnu6ColorsNoDoubles));
    window = openWindow(random, boxes);
    ASSERT_NE(window, nullptr) << "the board window was never exposed";
}

forms::ImageControl& WindowTest::loadedPeg(PegColor color, std::int16_t index) const
{
    return loaded(window->images(color), index);
}

QList<forms::ImageControl*> WindowTest::allImages() const
{
    flushDeferredDeletes();
    return window->clientArea().findChildren<forms::ImageControl*>();
}

void WindowTest::expectBoardInvariants() const { EXPECT_EQ(boardFaults(*window), std::vector<std::string>{}); }

forms::ImageControl& loaded(forms::ImageArray& array, std::int16_t index)
{
    forms::ImageControl* image = array(index);
    if (image == nullptr) {
        throw std::logic_error(array.Tag().toStdString() + " element " + std::to_string(index) + " is not loaded");
    }
    return *image;
}

} // namespace pegvault::testing
