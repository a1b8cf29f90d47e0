// Tests: the window on a desktop: dark palettes, the frame, the icon, menu marks, box buttons.
#include "desktop/windowicon.h"
#include "tests/support/window.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cmath>

using namespace pegvault;
using namespace pegvault::testing;

namespace {

const QColor BoardGrey(0xB9, 0xB9, 0xB9);

// Relative luminance and contrast ratio as the accessibility guidelines
// define them, for opaque sRGB colours.
double luminance(const QColor& colour)
{
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast against `against` of any place in `area`.
double strongestContrast(const Grab& shot, const QRect& area, const QColor& against)
{
    double best = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            best = std::max(best, contrast(shot.at(x, y), against));
        }
    }
    return best;
}

QPalette darkPalette()
{
    QPalette dark;
    const std::vector<std::pair<QPalette::ColorRole, QColor>> roles{
        {QPalette::Window, QColor(0x22, 0x20, 0x20)},    {QPalette::WindowText, Qt::white},
        {QPalette::Base, QColor(0x3d, 0x3d, 0x3d)},      {QPalette::Text, Qt::white},
        {QPalette::Button, QColor(0x42, 0x42, 0x45)},    {QPalette::ButtonText, Qt::white},
        {QPalette::Highlight, QColor(0x12, 0x60, 0x8a)}, {QPalette::HighlightedText, Qt::white},
        {QPalette::Light, QColor(0x97, 0x97, 0x97)},     {QPalette::Dark, QColor(0x30, 0x2f, 0x2e)},
        {QPalette::Mid, QColor(0x4a, 0x49, 0x47)},       {QPalette::Midlight, QColor(0x5e, 0x5c, 0x5b)},
    };
    for (const auto& [role, colour] : roles) {
        dark.setColor(role, colour);
    }
    return dark;
}

// The window opened under a dark desktop palette.
class DarkDesktop : public WindowTest {
protected:
    QPalette m_before = QApplication::palette();

    void SetUp() override
    {
        QApplication::setPalette(darkPalette());
        WindowTest::SetUp();
    }

    void TearDown() override
    {
        WindowTest::TearDown();
        QApplication::setPalette(m_before);
    }
};

TEST_F(DarkDesktop, TheBoardKeepsItsGreyAndBlackInk)
{
    const Grab shot = Grab::of(window->clientArea());
    EXPECT_EQ(shot.at(4, 4), BoardGrey) << "board background";
    EXPECT_EQ(shot.at(300, 4), BoardGrey) << "reveal strip";

    struct Text {
        const char* what;
        QRect area;
    };
    const std::vector<Text> texts{
        {"row number 1", window->rowLabel(1).geometry()},
        {"row number 6", window->rowLabel(6).geometry()},
        {"level caption", window->levelCaptionLabel().geometry()},
    };
    for (const auto& [what, area] : texts) {
        EXPECT_GE(strongestContrast(shot, area, BoardGrey), 4.5) << what;
    }
    for (const int x : {1200, 1920, 2640, 3360, 4080, 4200, 5400}) {
        EXPECT_GE(contrast(shot.at(x / 15, 300), BoardGrey), 3.0) << "line down at " << x / 15;
    }
    for (int i = 0; i <= 6; ++i) {
        EXPECT_GE(contrast(shot.at(200, (720 + 1200 * i) / 15), BoardGrey), 3.0) << "line across " << i;
    }
}

TEST_F(DarkDesktop, TheDragOutlineIsDrawnInTheBoardInk)
{
    QWindow* handle = window->windowHandle();
    const QPoint to = holeCentre(1, 2);
    QTest::mousePress(handle, Qt::LeftButton, {}, palettePoint(PegColor::Red));
    QTest::mouseMove(handle, to);
    const Grab shot = Grab::of(*window);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, to);

    const QRect outline(to - QPoint(15, 15), QSize(31, 1));
    EXPECT_GE(strongestContrast(shot, outline, BoardGrey), 3.0) << "the outline's top edge over the board";
}

TEST_F(DarkDesktop, ButtonsAndMenusFollowTheDesktop)
{
    const QPalette dark = darkPalette();
    for (QPushButton* button : {&window->startButton(), &window->getScoresButton()}) {
        EXPECT_EQ(button->palette().color(QPalette::Button), dark.color(QPalette::Button));
        EXPECT_EQ(button->palette().color(QPalette::ButtonText), dark.color(QPalette::ButtonText));
        const Grab face = Grab::of(*button);
        EXPECT_LT(luminance(face.at(6, face.rect().height() / 2)), 0.1) << "a dark button face";
    }
    const Grab bar = Grab::of(*window->menuBar());
    EXPECT_EQ(bar.at(bar.rect().width() - 3, bar.rect().height() / 2), dark.color(QPalette::Window));
}

using DesktopWindow = WindowTest;

TEST_F(DesktopWindow, OffersMinimiseAndCloseButNotMaximise)
{
    const Qt::WindowFlags flags = handle()->flags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowFullscreenButtonHint));
}

// Whoever maximises the window or makes it full screen, the board keeps its
// size and place below the menu bar and goes on playing; back to normal, the
// frame fits it again.
TEST_F(DesktopWindow, MaximisedOrFullScreenTheBoardKeepsItsSizeAndPlays)
{
    const QSize normal = window->size();
    int position = 1;
    struct Route {
        const char* how;
        std::function<void()> maximise;
    };
    const std::vector<Route> routes{
        {"the window", [this] { window->showMaximized(); }},
        {"its title bar", [this] { handle()->setWindowStates(Qt::WindowMaximized); }},
        {"the window, full screen", [this] { window->showFullScreen(); }},
        {"the compositor, full screen", [this] { handle()->setWindowStates(Qt::WindowFullScreen); }},
    };
    for (const auto& [how, maximise] : routes) {
        SCOPED_TRACE(how);
        maximise();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return window->width() > normal.width() && window->height() > normal.height();
        })) << "the window grew";
        EXPECT_EQ(window->clientArea().size(), QSize(500, 535));
        EXPECT_EQ(window->clientArea().pos(), QPoint(0, window->menuBar()->height()));
        // The limits the compositor is told admit the size it gave, or it
        // drops the connection.
        EXPECT_GE(window->maximumWidth(), window->width());
        EXPECT_GE(window->maximumHeight(), window->height());

        dragFromPalette(PegColor::Yellow, holeCentre(1, position));
        EXPECT_EQ(state().Board(1, position).Color, "Yellow");
        ++position;

        window->showNormal();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == normal; })) << "back to the normal size";
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "back to a fixed size";
    }
}

QImage installedIcon()
{
    return QImage(QStringLiteral(PEGVAULT_SOURCE_DIR "/data/icons/48/org.pegvault.Pegvault.png"))
        .convertToFormat(QImage::Format_ARGB32);
}

QImage iconOf(const QWidget& window)
{
    return window.windowIcon().pixmap(QSize(48, 48), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The icon comes just after the first frame, so that frame is not held up.
TEST_F(DesktopWindow, ShowsTheApplicationIcon)
{
    ASSERT_FALSE(installedIcon().isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->windowIcon().isNull(); })) << "the icon came";
    EXPECT_EQ(iconOf(*window), installedIcon());
}

TEST(WindowIcon, ComesAfterTheFirstFrame)
{
    QWidget window;
    WindowIcon::giveAfterFirstFrame(window);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.windowIcon().isNull()) << "no icon before the window is drawn";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.windowIcon().isNull(); })) << "the icon came";
    EXPECT_EQ(iconOf(window), installedIcon());
}

TEST(WindowIcon, AWindowShownMinimisedHasItAtOnce)
{
    QWidget window;
    WindowIcon::giveAfterFirstFrame(window);
    window.showMinimized();
    EXPECT_EQ(iconOf(window), installedIcon());
}

// An icon theme of the desktop that has the game's icon gives it, from any
// of the folders its index names; the built-in pictures stand in where no
// theme has it.
TEST(WindowIcon, TheDesktopsThemeComesFirst)
{
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    struct Case {
        const char* what;
        const char* index;
        const char* folder; // where the theme's picture is
        bool fromTheme;
    };
    const std::vector<Case> cases{
        {"a folder of the index", "Directories=32x32/apps,48x48/apps\n", "48x48/apps", true},
        {"a scaled folder of the index", "Directories=32x32/apps\nScaledDirectories=48x48@2/apps\n", "48x48@2/apps",
         true},
        {"a folder the index does not name", "Directories=32x32/apps\n", "48x48/apps", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString theme = root.filePath(QStringLiteral("desk"));
        ASSERT_TRUE(QDir().mkpath(theme + QLatin1Char('/') + QLatin1String(c.folder)));
        QFile index(theme + QStringLiteral("/index.theme"));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.write(QByteArray("[Icon Theme]\nName=Desk\n") + c.index +
                    "\n[32x32/apps]\nSize=32\n\n[48x48/apps]\nSize=48\n\n[48x48@2/apps]\nSize=48\nScale=2\n");
        index.close();
        QImage picture(48, 48, QImage::Format_ARGB32);
        picture.fill(Qt::green);
        ASSERT_TRUE(picture.save(theme + QLatin1Char('/') + QLatin1String(c.folder) +
                                 QStringLiteral("/org.pegvault.Pegvault.png")));
        QIcon::setThemeSearchPaths({root.path()});
        QIcon::setThemeName(QStringLiteral("desk"));

        QWidget window;
        WindowIcon::giveAfterFirstFrame(window);
        window.showMinimized();
        EXPECT_EQ(iconOf(window), c.fromTheme ? picture : installedIcon());
    }
    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setThemeName(themeName);
}

// Only the checked Level entry shows a mark; the others show nothing where it
// would stand.
TEST_F(DesktopWindow, LevelMenuMarksOnlyTheCheckedEntry)
{
    QMenu* level = window->menuBar()->actions().at(1)->menu();
    for (const LevelEntry checked : {LevelEntry::Mnu6ColorsNoDoubles, LevelEntry::Mnu7ColorsMoreDoubles}) {
        for (const LevelEntry entry : LevelEntries) {
            window->menuEntry(entry).setChecked(entry == checked);
        }
        level->popup(window->mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(level));
        const Grab shot = Grab::of(*level);
        level->hide();

        // Within an entry's row a column is plain, crossed from top to bottom
        // (the menu's frame), or carries part of a picture.
        enum class Column { Plain, Crossed, Drawn };
        const auto column = [&shot](const QRect& row, int x) {
            const QColor background = shot.at(row.right() - 2, row.center().y());
            int differing = 0;
            for (int y = row.top() + 1; y < row.bottom(); ++y) {
                differing += shot.at(x, y) != background ? 1 : 0;
            }
            return differing == 0 ? Column::Plain : differing == row.height() - 2 ? Column::Crossed : Column::Drawn;
        };
        // The mark's columns, from the checked entry's row, in its left half.
        const QRect marked = level->actionGeometry(&window->menuEntry(checked));
        ASSERT_TRUE(shot.rect().contains(marked)) << "the checked entry's row is in the menu's picture";
        const int middle = marked.center().x();
        int markStart = marked.left();
        while (markStart < middle && column(marked, markStart) != Column::Drawn) {
            ++markStart;
        }
        ASSERT_LT(markStart, middle) << "the checked entry shows its mark";
        int markEnd = markStart;
        while (markEnd + 1 < middle && column(marked, markEnd + 1) != Column::Plain) {
            ++markEnd;
        }
        ASSERT_LT(markEnd + 1, middle) << "the mark ends in the left half of its row";

        for (const LevelEntry entry : LevelEntries) {
            const QRect row = level->actionGeometry(&window->menuEntry(entry));
            for (int x = markStart; x <= markEnd && entry != checked; ++x) {
                EXPECT_EQ(column(row, x), Column::Plain)
                    << window->menuEntry(entry).objectName().toStdString() << " shows something at x " << x;
            }
        }
    }
}

// A desktop style that puts icons on the standard buttons of dialogs.
class IconsOnDialogButtons : public QProxyStyle {
public:
    IconsOnDialogButtons()
        : QProxyStyle(QStringLiteral("Fusion"))
    {
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks): the application owns its style
TEST(DesktopMessageBox, ButtonsShowTextOnly)
{
    QApplication::setStyle(new IconsOnDialogButtons);
    struct Box {
        MsgBoxButtons style;
        QMessageBox::StandardButton press;
    };
    const std::vector<Box> boxes{{MsgBoxButtons::YesNo, QMessageBox::No}, {MsgBoxButtons::OK, QMessageBox::Ok}};
    for (const auto& [style, press] : boxes) {
        int buttons = 0;
        QTimer::singleShot(0, [&, press = press] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* button : box->buttons()) {
                ++buttons;
                EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
                EXPECT_FALSE(button->text().isEmpty());
            }
            box->button(press)->click();
        });
        forms::QtMessageBox messageBox;
        messageBox.show(nullptr, QStringLiteral("Restart game?"), style, QStringLiteral("PegVault"),
                        QStringLiteral("Restart game?"));
        EXPECT_GT(buttons, 0);
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

} // namespace
