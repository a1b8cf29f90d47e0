// The yardstick for start-up: a plain QMainWindow with the game's menu bar
// and an empty 500 x 535 central widget, started the same way as the game
// and stopped by the same first-frame exit hook, with the same clock marks.

#include "bench/support/firstframe.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    pegvault::bench::Mark("main");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pegvault"));
    QApplication::setDesktopFileName(QStringLiteral("org.pegvault.Pegvault"));
    pegvault::bench::Mark("app");

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Pegvault"));
    auto* central = new QWidget(&window);
    central->setFixedSize(500, 535);
    window.setCentralWidget(central);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    QMenuBar* bar = window.menuBar();
    bar->setNativeMenuBar(false);
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Quit"), qApp, &QCoreApplication::quit);
    QMenu* level = bar->addMenu(QStringLiteral("&Level"));
    for (const char* entry : {"6 Colors, No Doubles", "6 Colors, 1 Double Allowed", "6 Colors, More Doubles Allowed",
                              "7 Colors, No Doubles", "7 Colors, 1 Double Allowed", "7 Colors, More Doubles Allowed"}) {
        QAction* action = level->addAction(QString::fromLatin1(entry));
        action->setCheckable(true);
    }
    level->actions().constFirst()->setChecked(true);
    QMenu* cheat = bar->addMenu(QStringLiteral("Cheat"));
    cheat->addAction(QStringLiteral("Peep Code"));

    pegvault::bench::Mark("window");
    pegvault::bench::ExitAfterFirstFrame(window);
    window.show();
    return QApplication::exec();
}
