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

void WindowTest::Open(const std::vector<int>& code)
{
    random.Script(code, levelColorCount(LevelEntry::Mnu6ColorsNoDoubles));
    window = OpenWindow(random, boxes);
    ASSERT_NE(window, nullptr) << "the board window was never exposed";
}

forms::ImageControl& WindowTest::LoadedPeg(PegColor color, std::int16_t index) const
{
    return Loaded(window->images(color), index);
}

QList<forms::ImageControl*> WindowTest::AllImages() const
{
    FlushDeferredDeletes();
    return window->clientArea().findChildren<forms::ImageControl*>();
}

void WindowTest::ExpectBoardInvariants() const { EXPECT_EQ(BoardFaults(*window), std::vector<std::string>{}); }

forms::ImageControl& Loaded(forms::ImageArray& array, std::int16_t index)
{
    forms::ImageControl* image = array(index);
    if (image == nullptr) {
        throw std::logic_error(array.Tag().toStdString() + " element " + std::to_string(index) + " is not loaded");
    }
    return *image;
}

} // namespace pegvault::testing
