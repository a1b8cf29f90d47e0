#include "board/formmain.h"
#include "board/forms/messagebox.h"
#include "board/translations.h"
#include "game/randomsource.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pegvault"));
    QApplication::setDesktopFileName(QStringLiteral("org.pegvault.Pegvault"));
    pegvault::InstallTranslators(app);

    pegvault::ClockRandomSource random;
    pegvault::forms::QtMessageBox messageBox;
    pegvault::FormMain window(random, messageBox);
    window.show();
    return QApplication::exec();
}
