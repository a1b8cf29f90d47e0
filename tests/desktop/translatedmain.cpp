// The main of the window tests run in the desktop's language.
#include "desktop/translations.h"
#include "tests/support/testenvironment.h"

#include <QApplication>

#include <gtest/gtest.h>

// Window tests in the desktop's language, LANG and LANGUAGE: the translators
// are installed as the game installs them at start.
int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    pegvault::testing::setUpTestEnvironment(pegvault::testing::TestLanguage::Desktops);
    QApplication app(argc, argv);
    pegvault::installTranslators(app);
    return RUN_ALL_TESTS();
}
