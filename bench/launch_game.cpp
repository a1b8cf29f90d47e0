// The game as app/main.cpp starts it, plus the first-frame exit hook and
// three clock marks (main entered, QApplication made, window made).

#include "bench/support/firstframe.h"
#include "board/formmain.h"
#include "board/forms/messagebox.h"
#include "game/randomsource.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    pegvault::bench::Mark("main");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pegvault"));
    QApplication::setDesktopFileName(QStringLiteral("org.pegvault.Pegvault"));
    pegvault::bench::Mark("app");

    pegvault::ClockRandomSource random;
    pegvault::forms::QtMessageBox messageBox;
    pegvault::FormMain window(random, messageBox);
    pegvault::bench::Mark("window");
    pegvault::bench::ExitAfterFirstFrame(window);
    window.show();
    return QApplication::exec();
}
