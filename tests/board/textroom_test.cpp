// Tests: buttons and labels under larger interface fonts.
#include "tests/support/window.h"

#include <QApplication>

// A larger interface font, as a desktop sets it: the buttons keep their
// designed box while their text fits it, and else grow about its centre
// within the right-hand column, clear of the caption and the palette.

using namespace pegvault;
using namespace pegvault::testing;

namespace {

// Whether both buttons' texts fit their box at the size, whatever the Qt's
// metrics: at 9 pt they fit, at 14 pt neither does; in between each button
// grows exactly when its text needs it, which depends on the Qt's style.
enum class Fit { Both, Neither, AsNeeded };

struct FontCase {
    int pointSize;
    Fit fit;
};

class InterfaceFont : public WindowTest {
protected:
    void SetUp() override {}
    void TearDown() override
    {
        WindowTest::TearDown();
        QApplication::setFont(m_font);
    }

    void openWithFont(int pointSize)
    {
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), pointSize));
        open();
    }

private:
    QFont m_font = QApplication::font();
};

struct Designed {
    QPushButton* button;
    QRect box;
};

TEST_F(InterfaceFont, ButtonsGrowAboutTheirCentreOnlyWhenTheTextNeedsIt)
{
    const std::vector<FontCase> cases{
        {9, Fit::Both},      {10, Fit::AsNeeded}, {11, Fit::AsNeeded},
        {12, Fit::AsNeeded}, {13, Fit::AsNeeded}, {14, Fit::Neither},
    };
    for (const auto& [pointSize, fit] : cases) {
        SCOPED_TRACE(std::to_string(pointSize) + " pt");
        openWithFont(pointSize);
        const QRect column(361, 0, 139, 535);
        const std::vector<Designed> buttons{{&window->startButton(), {392, 136, 81, 33}},
                                            {&window->getScoresButton(), {392, 376, 81, 33}}};
        for (const auto& [button, box] : buttons) {
            SCOPED_TRACE(button->text().toStdString());
            const QSize needed = button->sizeHint();
            const bool grows = needed.width() > box.width() || needed.height() > box.height();
            if (fit != Fit::AsNeeded) {
                EXPECT_EQ(grows, fit == Fit::Neither) << "the text's need at this size";
            }
            const QRect at = button->geometry();
            if (!grows) {
                EXPECT_EQ(at, box);
                continue;
            }
            EXPECT_NE(at, box);
            EXPECT_EQ(at.size(), button->sizeHint().expandedTo(box.size()));
            EXPECT_LE((at.center() - box.center()).manhattanLength(), 1) << "about the design's centre";
            EXPECT_TRUE(column.contains(at));
            EXPECT_FALSE(at.intersects(window->levelCaptionLabel().geometry()));
            for (const auto& info : PegColors) {
                EXPECT_FALSE(at.intersects(loadedPeg(info.color, 0).geometry())) << colorName(info.color);
            }
        }
        EXPECT_EQ(window->levelCaptionLabel().geometry(), QRect(368, 8, 121, 97)) << "the caption's font is its own";
        EXPECT_EQ(window->rowLabel(6).geometry(), QRect(8, 56, 57, 65)) << "so are the row numbers'";
        closeWindow(window);
    }
}

// The desktop's interface font changed while the game runs: the buttons fit
// their text again at once, grown for a larger font and back to their
// design for a smaller one.
TEST_F(InterfaceFont, ButtonsFitAFontChangedWhileTheGameRuns)
{
    openWithFont(9);
    QPushButton& start = window->startButton();
    const QRect designed(392, 136, 81, 33);
    ASSERT_EQ(start.geometry(), designed);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    QCoreApplication::processEvents();
    EXPECT_NE(start.geometry(), designed) << "grown for the larger font";
    EXPECT_EQ(start.geometry().size(), start.sizeHint().expandedTo(designed.size()));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QCoreApplication::processEvents();
    EXPECT_EQ(start.geometry(), designed) << "back to its design";
}

// A grown button takes its click over the whole of what it shows, beyond
// the designed box too.
TEST_F(InterfaceFont, AGrownButtonIsPressedWhereItStands)
{
    openWithFont(14);
    const QRect start = window->startButton().geometry();
    ASSERT_LT(start.left(), 392) << "grown to the left";
    fillRow({PegColor::Red, PegColor::Green, PegColor::Blue, PegColor::Yellow});
    random.script({1, 2, 3, 4}, 6);
    const QPoint nearItsLeftEdge =
        window->clientArea().mapTo(window.get(), QPoint(start.left() + 2, start.center().y()));
    QTest::mouseClick(handle(), Qt::LeftButton, Qt::NoModifier, nearItsLeftEdge);
    EXPECT_EQ(state().Board(1, 1).Color, "") << "(Re)Start cleared the board";
}

} // namespace
