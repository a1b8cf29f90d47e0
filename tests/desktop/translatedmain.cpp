// The main of the window tests run in the desktop's language.
#include "desktop/translations.h"
#include "tests/support/platform.h"

#include <QApplication>

#include <gtest/gtest.h>

// Window tests in the desktop's language: the translators are installed as
// the game installs them at start. On the offscreen platform unless told otherwise.
int main(int argc, char* argv[])
{
    pegvault::testing::useOffscreenUnlessTold();
    QApplication app(argc, argv);
    pegvault::installTranslators(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
