// The two programs the start-up benchmark times, from one source so that
// they start, mark the clock and stop in exactly the same way:
//
//  - bench_launch_game: the game as app/main.cpp starts it;
//  - bench_launch_bare (built with PEGVAULT_BENCH_BARE): the yardstick, a
//    plain QMainWindow with the game's menu bar and a 500 x 535 central
//    widget that shows the game's texts in the game's faces (the six row
//    numbers in bold 36 pt, the current one in bold italic, and the 13.5 pt
//    level caption), and none of the game linked in.
//
// Both take three clock marks (main entered, QApplication made, window made)
// and exit through the first-frame hook.

#include "bench/support/firstframe.h"

#include <QApplication>

#ifdef PEGVAULT_BENCH_BARE
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#else
#include "app/gamewindow.h"
#include "board/formmain.h"
#include "board/forms/messagebox.h"
#include "desktop/translations.h"
#include "game/randomsource.h"
#endif

namespace {

#ifdef PEGVAULT_BENCH_BARE
constexpr int RowCount = 6;
constexpr double RowNumberPointSize = 36;
constexpr double CaptionPointSize = 13.5;

QFont gameFont(double pointSize, bool bold, bool italic)
{
    QFont font;
    font.setFamilies(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The game's texts where the game has them, row 1 at the bottom and current.
void addTexts(QWidget& central)
{
    auto* caption = new QLabel(QStringLiteral(" 6 Colors\nNo Doubles"), &central);
    caption->setFont(gameFont(CaptionPointSize, false, false));
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    caption->setGeometry(368, 8, 121, 97);
    for (int row = 1; row <= RowCount; ++row) {
        auto* number = new QLabel(QString::number(row), &central);
        number->setFont(gameFont(RowNumberPointSize, true, row == 1));
        number->setAlignment(Qt::AlignRight | Qt::AlignTop);
        number->setGeometry(8, 56 + (RowCount - row) * 80, 57, 65);
    }
}

void buildBareWindow(QMainWindow& window)
{
    window.setWindowTitle(QStringLiteral("Pegvault"));
    auto* central = new QWidget(&window);
    central->setFixedSize(500, 535);
    addTexts(*central);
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
}
#endif

} // namespace

int main(int argc, char* argv[])
{
    pegvault::bench::mark("main");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pegvault"));
    QApplication::setDesktopFileName(QStringLiteral("org.pegvault.Pegvault"));
#ifndef PEGVAULT_BENCH_BARE
    pegvault::installTranslators(app);
#endif
    pegvault::bench::mark("app");

#ifdef PEGVAULT_BENCH_BARE
    QMainWindow window;
    buildBareWindow(window);
#else
    pegvault::ClockRandomSource random;
    pegvault::forms::QtMessageBox messageBox;
    const auto game = pegvault::makeGameWindow(random, messageBox);
    QMainWindow& window = *game;
#endif
    pegvault::bench::mark("window");
    pegvault::bench::exitAfterFirstFrame(window);
    window.show();
    return QApplication::exec();
}
