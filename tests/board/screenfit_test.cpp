// Tests: the window on small screens and with large text.
#include "tests/support/window.h"

#include "board/forms/commandbutton.h"
#include "board/pegartwork.h"

#include <QAccessible>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

// Run once per screen of the offscreen platform (tests/support/screens):
// the window fits the screen's free area, drawn smaller where it must, and
// every text shows whole.

using namespace pegvault;
using namespace pegvault::testing;

namespace {

struct ScreenCase {
    const char* screen;
    double scale;
};

// The scale is the largest sixteenth at which the board, its menu bar and a
// frame fit: 640 x 480, 1366 x 768 at 150 % (911 x 512) and 1280 x 1024 at
// 200 % (640 x 512) all leave 0.8125; the rest take the design, the text
// alone drawn at 125 %, 150 % and 200 % (120, 144 and 192 dots per inch for
// type) too.
const std::vector<ScreenCase> Screens{
    {"large", 1.0},        {"vga", 0.8125},       {"laptop150", 0.8125}, {"sxga200", 0.8125},
    {"largetext125", 1.0}, {"largetext150", 1.0}, {"largetext200", 1.0},
};

class ScreenFit : public WindowTest {
protected:
    void SetUp() override
    {
        const QString name = QGuiApplication::primaryScreen()->name();
        const auto found = std::find_if(Screens.begin(), Screens.end(),
                                        [&name](const ScreenCase& c) { return name == QLatin1String(c.screen); });
        ASSERT_NE(found, Screens.end()) << "no case for the screen " << name.toStdString();
        expected = *found;
        WindowTest::SetUp();
    }

    int scaled(int pixels) const { return int(std::lround(pixels * expected.scale)); }

    ScreenCase expected{};
};

TEST_F(ScreenFit, TheWholeWindowIsOnTheScreen)
{
    EXPECT_DOUBLE_EQ(window->scale().factor(), expected.scale);
    EXPECT_EQ(window->clientArea().size(), QSize(scaled(500), scaled(535)));
    const QRect free = window->screen()->availableGeometry();
    EXPECT_TRUE(free.contains(window->frameGeometry()))
        << "frame " << window->frameGeometry().width() << "x" << window->frameGeometry().height() << " on "
        << free.width() << "x" << free.height();
}

// Every place and size by the one factor, the fonts of the board's texts
// too (where a text grows its control is another matter: NoTextIsCutOff).
TEST_F(ScreenFit, EveryPlaceAndSizeTakesTheFactor)
{
    const forms::ImageControl& red = loadedPeg(PegColor::Red, 0);
    const int side = int(std::floor(31 * expected.scale));
    EXPECT_EQ(red.geometry(), QRect(scaled(440), scaled(312), side, side));
    EXPECT_EQ(loadedPeg(PegColor::Blue, 0).geometry(), QRect(scaled(392), scaled(232), side, side));
    EXPECT_DOUBLE_EQ(window->rowLabel(1).font().pointSizeF(), 36 * expected.scale);
    EXPECT_DOUBLE_EQ(window->levelCaptionLabel().font().pointSizeF(), 13.5 * expected.scale);
    const QFont interfaceFont = QApplication::font(&window->startButton());
    EXPECT_DOUBLE_EQ(window->startButton().font().pointSizeF(), interfaceFont.pointSizeF() * expected.scale);
}

// The pictures are drawn afresh for the screen's device pixels at the
// window's scale, not shrunk.
TEST_F(ScreenFit, PegsAreDrawnCrispForTheDevicePixels)
{
    const qreal ratio = window->devicePixelRatioF();
    const QImage shot = window->clientArea().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const forms::ImageControl& red = loadedPeg(PegColor::Red, 0);
    const QImage expectedPicture =
        drawPegPicture(PegPicture::Red, ratio * expected.scale).convertToFormat(QImage::Format_RGB32);
    const QPoint corner(qRound(red.x() * ratio), qRound(red.y() * ratio));
    const int side = int(std::floor(red.width() * ratio));
    ASSERT_TRUE(shot.rect().contains(QRect(corner, QSize(side, side)))) << "the peg lies inside the window";
    ASSERT_TRUE(expectedPicture.rect().contains(QRect(0, 0, side, side))) << "the peg is no larger than its picture";
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            ASSERT_EQ(shot.pixel(corner + QPoint(x, y)), expectedPicture.pixel(x, y)) << "at " << x << "," << y;
        }
    }
}

// Row 1, where every game starts, takes a peg dragged into it, and what a
// screen reader is told of its place follows the peg.
TEST_F(ScreenFit, APegDraggedIntoRowOneLandsThere)
{
    dragFromPalette(PegColor::Green, holeCentre(1, 3));
    EXPECT_EQ(state().Board(1, 3).Color, "Green");
    const forms::ImageControl& peg = loadedPeg(PegColor::Green, 1);
    const Place place = holePegPlace(1, 3);
    EXPECT_EQ(peg.pos(), QPoint(window->scale().toPixels(place.Left), window->scale().toPixels(place.Top)));
    const QRect free = window->screen()->availableGeometry();
    EXPECT_TRUE(free.contains(QRect(peg.mapToGlobal(QPoint(0, 0)), peg.size()))) << "the peg is on the screen";
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<forms::ImageControl*>(&peg));
    ASSERT_NE(accessible, nullptr);
    // It is told where it is drawn, standing down to its row's lower line, the
    // line a screen reader's review reads the row on.
    const QRect drawn(peg.mapToGlobal(QPoint(0, 0)), peg.size());
    const QRect told = accessible->rect();
    EXPECT_EQ(told.topLeft(), drawn.topLeft());
    EXPECT_EQ(told.width(), drawn.width());
    EXPECT_TRUE(told.contains(drawn));
    EXPECT_TRUE(free.contains(told)) << "on the screen too";
    expectBoardInvariants();
}

// Whether the ink of a label's text (black on the board's grey) touches the
// label's outermost pixels, where a text that does not fit is cut off.
bool inkTouchesTheEdge(const QImage& shot)
{
    const auto ink = [&shot](int x, int y) { return qGray(shot.pixel(x, y)) < 0x60; };
    for (int x = 0; x < shot.width(); ++x) {
        if (ink(x, 0) || ink(x, shot.height() - 1)) {
            return true;
        }
    }
    for (int y = 0; y < shot.height(); ++y) {
        if (ink(0, y) || ink(shot.width() - 1, y)) {
            return true;
        }
    }
    return false;
}

bool hasInk(const QImage& shot)
{
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (qGray(shot.pixel(x, y)) < 0x60) {
                return true;
            }
        }
    }
    return false;
}

// The buttons are as large as their style asks for their text; the labels'
// ink stays clear of their edges, the level caption's at every level.
TEST_F(ScreenFit, NoTextIsCutOff)
{
    const std::vector<QPushButton*> buttons{&window->startButton(), &window->getScoresButton()};
    for (QPushButton* button : buttons) {
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        EXPECT_GE(button->height(), button->sizeHint().height()) << button->text().toStdString();
    }
    const auto expectWhole = [](forms::Label& label) {
        const QImage shot = label.grab().toImage();
        EXPECT_TRUE(hasInk(shot)) << label.objectName().toStdString();
        EXPECT_FALSE(inkTouchesTheEdge(shot)) << label.objectName().toStdString();
    };
    for (int row = 1; row <= RowCount; ++row) {
        expectWhole(window->rowLabel(row));
    }
    for (const LevelEntry entry : LevelEntries) {
        boxes.answers.push_back(MsgBoxResult::Yes);
        random.script({1, 2, 3, 4}, levelColorCount(entry));
        window->menuEntry(entry).trigger();
        SCOPED_TRACE(window->levelCaptionLabel().Caption().toStdString());
        expectWhole(window->levelCaptionLabel());
    }
}

// Each button's text, as it is drawn (broken between words where one line
// is wider than the column), fits inside the frame its style draws; it is
// one line wherever one line fits.
TEST_F(ScreenFit, EachButtonsTextFitsInsideItsFrame)
{
    for (QPushButton* button : {&window->startButton(), &window->getScoresButton()}) {
        SCOPED_TRACE(button->text().toStdString());
        const auto* command = dynamic_cast<forms::CommandButton*>(button);
        ASSERT_NE(command, nullptr);
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect frame = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, command->shownText());
        EXPECT_LE(text.width(), frame.width()) << command->shownText().toStdString();
        EXPECT_LE(text.height(), frame.height()) << command->shownText().toStdString();
        const QString oneLine = button->text();
        if (command->shownText() != oneLine) {
            QPushButton plain(oneLine);
            plain.setFont(button->font());
            EXPECT_GT(plain.sizeHint().width(), scaled(139)) << "broken only where one line is wider than the column";
        }
        EXPECT_EQ(spoken(button), oneLine.toStdString()) << "a screen reader hears the text as one";
    }
}

// A window drawn smaller draws its pictures on fewer device pixels than the
// design's, fewer than one a pixel too: a numbered peg's number (the pixels
// where it differs from the plain peg) stays centred inside its fill.
TEST(NumberedPegsDrawnSmaller, KeepTheirNumberCentredInTheFill)
{
    const std::vector<PegPicture> pictures{PegPicture::Red,    PegPicture::Green, PegPicture::Blue,  PegPicture::Yellow,
                                           PegPicture::Orange, PegPicture::Brown, PegPicture::Purple};
    for (const qreal ratio : {0.75, 0.8125, 1.0, 1.21875, 1.625}) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        const double centre = 15.0 * ratio;
        const double fillRadius = 11.25 * ratio;
        for (const PegPicture picture : pictures) {
            SCOPED_TRACE(int(picture));
            const QImage plain = drawPegPicture(picture, ratio, PegMarks::Plain);
            const QImage numbered = drawPegPicture(picture, ratio, PegMarks::Numbered);
            ASSERT_EQ(numbered.size(), plain.size());
            QRect ink;
            for (int y = 0; y < plain.height(); ++y) {
                for (int x = 0; x < plain.width(); ++x) {
                    if (numbered.pixel(x, y) != plain.pixel(x, y)) {
                        ink |= QRect(x, y, 1, 1);
                        EXPECT_LE(std::hypot(x + 0.5 - centre, y + 0.5 - centre), fillRadius) << x << "," << y;
                    }
                }
            }
            ASSERT_FALSE(ink.isEmpty()) << "no number";
            EXPECT_NEAR((ink.left() + ink.right() + 1) / 2.0, centre, 1.0);
            EXPECT_NEAR((ink.top() + ink.bottom() + 1) / 2.0, centre, 1.0);
        }
    }
}

} // namespace
