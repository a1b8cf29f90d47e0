// The program: the command line, the application, the game's window.
#include "app/commandline.h"
#include "app/gamewindow.h"
#include "app/version.h"
#include "app/windowsystemstart.h"
#include "board/formmain.h"
#include "board/forms/messagebox.h"
#include "desktop/translations.h"
#include "game/randomsource.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication::setApplicationName(QStringLiteral("Pegvault"));
    QApplication::setApplicationVersion(QString::fromLatin1(pegvault::Version));

    const QStringList arguments = pegvault::CommandLine::fromArgv(argc, argv);
    const pegvault::CommandLine commandLine(arguments);
    if (commandLine.action() != pegvault::CommandLine::Action::Play) {
        // The answer is in the player's language, which needs no display.
        QCoreApplication core(argc, argv);
        pegvault::installTranslators(core);
        return pegvault::CommandLine(arguments).answer();
    }

    pegvault::WindowSystemStart start;
    QApplication app(argc, argv);
    start.finish();
    QApplication::setDesktopFileName(QStringLiteral("org.pegvault.Pegvault"));
    pegvault::installTranslators(app);

    pegvault::ClockRandomSource random;
    pegvault::forms::QtMessageBox messageBox;
    const pegvault::PegMarks marks =
        commandLine.wantsNumberedPegs() ? pegvault::PegMarks::Numbered : pegvault::PegMarks::Plain;
    const auto window = pegvault::makeGameWindow(random, messageBox, marks);
    window->show();
    return QApplication::exec();
}
