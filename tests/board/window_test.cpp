// Tests: the window's controls, places, sizes and frame.
#include "tests/support/window.h"

#include "board/pegartwork.h"

#include <QMenuBar>

#include <array>

using namespace pegvault;
using namespace pegvault::testing;

namespace {

using WindowLayout = WindowTest;

TEST_F(WindowLayout, OpensAtItsFixedSizeWithEveryControlInPlace)
{
    EXPECT_EQ(window->windowTitle(), "Pegvault");
    EXPECT_EQ(window->clientArea().size(), QSize(500, 535));
    EXPECT_EQ(window->clientArea().geometry().top(), window->menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the window does not resize";

    struct Control {
        QWidget* widget;
        QRect pixels;
        QString text;
    };
    const std::vector<Control> controls{
        {&window->startButton(), {392, 136, 81, 33}, "(Re)Start"},
        {&window->getScoresButton(), {392, 376, 81, 33}, "Get Scores"},
        {&window->levelCaptionLabel(), {368, 8, 121, 97}, " 6 Colors\nNo Doubles"},
        {&window->rowLabel(1), {8, 456, 57, 65}, "1"},
        {&window->rowLabel(6), {8, 56, 57, 65}, "6"},
    };
    for (const auto& [widget, pixels, text] : controls) {
        EXPECT_EQ(widget->geometry(), pixels) << widget->objectName().toStdString();
        EXPECT_EQ(widget->property("text").toString(), text) << widget->objectName().toStdString();
    }
    const std::array<int, RowCount> labelTops{456, 376, 296, 216, 136, 56};
    for (int row = 1; row <= RowCount; ++row) {
        const QFont font = window->rowLabel(row).font();
        EXPECT_TRUE(font.bold());
        EXPECT_EQ(font.pointSizeF(), 36);
        EXPECT_EQ(font.italic(), row == 1) << "only the current row is italic";
        EXPECT_EQ(window->rowLabel(row).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        EXPECT_EQ(window->rowLabel(row).geometry().top(), labelTops.at(std::size_t(row - 1)));
    }
    const QFont caption = window->levelCaptionLabel().font();
    EXPECT_EQ(caption.pointSizeF(), 13.5);
    EXPECT_FALSE(caption.bold());
    EXPECT_EQ(caption.families().front(), "MS Sans Serif");
    EXPECT_EQ(window->levelCaptionLabel().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST_F(WindowLayout, PaletteAndScoreTemplatesStandAtTheirPlaces)
{
    struct Template {
        PegColor color;
        QPoint pixels;
    };
    const std::vector<Template> palette{
        {PegColor::Red, {440, 312}},    {PegColor::Green, {392, 272}},  {PegColor::Blue, {392, 232}},
        {PegColor::Yellow, {440, 272}}, {PegColor::Orange, {392, 312}}, {PegColor::Brown, {440, 232}},
        {PegColor::Purple, {416, 192}},
    };
    ASSERT_EQ(palette.size(), PegColors.size());
    for (const auto& [color, pixels] : palette) {
        const std::string name(colorName(color));
        const forms::ImageControl& palettePeg = loadedPeg(color, 0);
        EXPECT_EQ(palettePeg.geometry(), QRect(pixels, QSize(31, 31))) << name;
        EXPECT_EQ(palettePeg.Tag().toStdString(), name);
        EXPECT_EQ(palettePeg.isVisible(), color != PegColor::Purple) << name;
    }
    const forms::ImageControl& black = loaded(window->scorePegs(ScorePeg::Black), 0);
    const forms::ImageControl& white = loaded(window->scorePegs(ScorePeg::White), 0);
    EXPECT_EQ(black.geometry(), QRect(392, 416, 31, 31));
    EXPECT_EQ(white.geometry(), QRect(392, 456, 31, 31));
    EXPECT_FALSE(black.isVisible());
    EXPECT_FALSE(white.isVisible());
}

TEST_F(WindowLayout, DrawsTheBoardGridOnePixelWide)
{
    const Grab shot = Grab::of(window->clientArea());
    ASSERT_DOUBLE_EQ(shot.ratio(), 1.0) << "one device pixel to the pixel (other scales: board_lines_at_scale_*)";
    const QColor ink(0, 0, 0);
    const QColor background(0xB9, 0xB9, 0xB9);
    for (const int y : {48, 128, 208, 288, 368, 448, 528}) {
        EXPECT_EQ(shot.at(200, y), ink) << "line across at " << y;
        EXPECT_EQ(shot.at(200, y - 1), background);
        EXPECT_EQ(shot.at(200, y + 1), background);
        EXPECT_EQ(shot.at(360, y), ink) << "lines reach the right edge";
    }
    for (const int x : {80, 128, 176, 224, 272, 280, 360}) {
        EXPECT_EQ(shot.at(x, 300), ink) << "line down at " << x;
        EXPECT_EQ(shot.at(x + 1, 300), background);
        EXPECT_EQ(shot.at(x, 528), ink) << "lines reach the bottom edge";
        EXPECT_EQ(shot.at(x, 529), background);
    }
    EXPECT_EQ(shot.at(455, 327), QColor(255, 0, 0)) << "the red palette peg shows";
}

TEST_F(WindowLayout, MenusHaveTheirEntriesInOrder)
{
    const auto menus = window->menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    std::vector<std::vector<std::string>> captions;
    for (QAction* menu : menus) {
        ASSERT_NE(menu->menu(), nullptr) << menu->text().toStdString();
        std::vector<std::string> entries{menu->text().toStdString()};
        for (QAction* entry : menu->menu()->actions()) {
            entries.push_back(entry->text().toStdString());
            EXPECT_TRUE(entry->shortcut().isEmpty());
            EXPECT_TRUE(entry->isEnabled());
        }
        captions.push_back(entries);
    }
    EXPECT_EQ(captions,
              (std::vector<std::vector<std::string>>{
                  {"&File", "&Quit"},
                  {"&Level", "6 Colors, No Doubles", "6 Colors, 1 Double Allowed", "6 Colors, More Doubles Allowed",
                   "7 Colors, No Doubles", "7 Colors, 1 Double Allowed", "7 Colors, More Doubles Allowed"},
                  {"Cheat", "Peep Code"},
              }));
    for (const LevelEntry entry : LevelEntries) {
        EXPECT_EQ(window->menuEntry(entry).Checked(), entry == LevelEntry::Mnu6ColorsNoDoubles);
    }
}

TEST_F(WindowLayout, GetScoresHasTheFocusThenRestart)
{
    EXPECT_EQ(QApplication::focusWidget(), &window->getScoresButton());
    QTest::keyClick(window.get(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &window->startButton());
    QTest::keyClick(window.get(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &window->getScoresButton()) << "only the two buttons take the focus";
    for (const auto* image : allImages()) {
        EXPECT_EQ(image->focusPolicy(), Qt::NoFocus);
    }
}

TEST(WindowHighDpi, PegsAreDrawnAtTheScreenResolution)
{
    pegvault::forms::ImageArray::Picture picture = [](qreal ratio) { return drawPegPicture(PegPicture::Red, ratio); };
    const pegvault::forms::Scale scale;
    QWidget parent;
    pegvault::forms::ImageArray array(&parent, scale, "Red", picture, 0, 0, true);
    EXPECT_EQ(loaded(array, 0).size(), QSize(31, 31));
    EXPECT_EQ(array.pictureAt(2.0).size(), QSize(62, 62));
    EXPECT_EQ(array.pictureAt(2.0).deviceIndependentSize(), QSizeF(31, 31));
}

} // namespace
