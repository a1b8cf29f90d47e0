// Tests: controls whose window's scale changes after they were made.
#include "board/forms/commandbutton.h"
#include "board/forms/focusframe.h"
#include "board/forms/imagearray.h"
#include "board/forms/imagecontrol.h"
#include "board/forms/label.h"
#include "board/forms/twips.h"
#include "board/pegartwork.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A window that comes to a screen of another scale keeps its controls: each
// places, sizes and draws itself anew by the scale it has now, and stands
// just where a control made at that scale stands.

using namespace pegvault;
using namespace pegvault::forms;

namespace {

// One of each control that keeps its place in twips, on a bare parent: a
// label with a text too large for its box, grown inside its room, a button,
// a picture and a copy of it moved elsewhere, a frame.
struct Controls {
    explicit Controls(double factor)
    {
        scale.setFactor(factor);
        label->setFont(QFont(QStringLiteral("DejaVu Sans"), 30));
        label->setCaption(QStringLiteral("88"));
        label->setRoom(0, 0, 3000, 3000);
        pegs.Load(1);
        pegs(1)->setLeft(2000);
        pegs(1)->setTop(1500);
        pegs(1)->show();
        frame->surround(1200, 600, 720, 1200);
    }

    struct Seen {
        std::vector<QRect> geometry;
        double labelLeft, labelTop;
        double buttonPoints;
        bool operator==(const Seen&) const = default;
    };

    Seen seen() const
    {
        return {{label->geometry(), button->geometry(), pegs(0)->geometry(), pegs(1)->geometry(), frame->geometry()},
                label->Left(),
                label->Top(),
                button->font().pointSizeF()};
    }

    Scale scale;
    QWidget parent;
    Label* label = new Label(&parent, scale, 600, 600, 600, 600);
    CommandButton* button =
        new CommandButton(QStringLiteral("Get Scores"), &parent, scale, {1500, 3000, 1215, 495}, {0, 2800, 4000, 1000});
    ImageArray pegs{
        &parent, scale, QStringLiteral("Red"), [](qreal ratio) { return drawPegPicture(PegPicture::Red, ratio); }, 300,
        300,     true};
    FocusFrame* frame = new FocusFrame(&parent, scale);
};

std::string text(const Controls::Seen& seen)
{
    std::string shown;
    for (const QRect& r : seen.geometry) {
        shown += std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
                 std::to_string(r.height()) + "; ";
    }
    return shown + "label at " + std::to_string(seen.labelLeft) + "," + std::to_string(seen.labelTop) + "; button " +
           std::to_string(seen.buttonPoints) + " pt";
}

TEST(Rescale, ControlsStandWhereControlsMadeAtTheNewScaleStand)
{
    struct Change {
        double from, to;
    };
    const std::vector<Change> changes{{1.0, 0.8125}, {0.8125, 1.0}, {1.0, 0.5}, {0.5, 0.75}, {0.75, 0.75}};
    for (const auto& [from, to] : changes) {
        SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
        Controls changed(from);
        changed.scale.setFactor(to);
        const Controls made(to);
        EXPECT_EQ(changed.seen(), made.seen()) << text(changed.seen()) << "\nnot\n" << text(made.seen());
    }
}

// The button is back in the font it inherits at the design's scale, so it
// follows the desktop's font again.
TEST(Rescale, AButtonBackAtTheDesignTakesItsFontFromTheDesktop)
{
    Controls controls(0.5);
    EXPECT_TRUE(controls.button->testAttribute(Qt::WA_SetFont));
    controls.scale.setFactor(1.0);
    EXPECT_FALSE(controls.button->testAttribute(Qt::WA_SetFont));
    EXPECT_EQ(controls.button->font(), QApplication::font(controls.button));
}

// The pictures are drawn afresh for the new scale, not shrunk from the old.
TEST(Rescale, PicturesAreDrawnForTheNewScale)
{
    Controls controls(1.0);
    controls.scale.setFactor(0.75);
    const QImage expected = drawPegPicture(PegPicture::Red, 0.75);
    EXPECT_EQ(controls.pegs.pictureAt(1.0).toImage().convertToFormat(QImage::Format_ARGB32),
              expected.convertToFormat(QImage::Format_ARGB32));
}

} // namespace
