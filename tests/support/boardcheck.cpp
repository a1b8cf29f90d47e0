// Test harness: the check that the board's pictures agree with the game's record.
#include "tests/support/boardcheck.h"

#include "board/formmain.h"
#include "board/forms/imagearray.h"
#include "board/forms/imagecontrol.h"
#include "board/forms/surface.h"
#include "tests/support/places.h"

#include <algorithm>
#include <set>
#include <utility>

namespace pegvault::testing {

namespace {

using forms::ImageControl;

std::string pointText(QPoint p) { return "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")"; }

std::string number(double value) { return QString::number(value).toStdString(); }

std::string standsAt(const ImageControl& image)
{
    return pointText(image.pos()) + " px, (" + number(image.Left()) + "," + number(image.Top()) + ") twips";
}

void checkHole(FormMain& window, int r, int p, std::set<std::pair<std::string, int>>& recorded,
               std::vector<std::string>& faults)
{
    const BoardCell& cell = window.state().Board(r, p);
    const std::string hole = "hole " + std::to_string(r) + "," + std::to_string(p);
    if (cell.Color.empty()) {
        if (cell.PegIndex != 0) {
            faults.push_back(hole + " is empty but keeps index " + std::to_string(cell.PegIndex));
        }
        return;
    }
    const std::string peg = cell.Color + "#" + std::to_string(cell.PegIndex);
    if (!recorded.insert({cell.Color, cell.PegIndex}).second) {
        faults.push_back(peg + " is recorded in two holes, one of them " + hole);
    }
    const auto color = colorNamed(cell.Color);
    if (!color) {
        faults.push_back(hole + " holds the unknown colour '" + cell.Color + "'");
        return;
    }
    const ImageControl* image = window.images(*color)(cell.PegIndex);
    if (image == nullptr) {
        faults.push_back(peg + " is recorded in " + hole + " but not loaded");
        return;
    }
    if (!image->isVisible()) {
        faults.push_back(peg + " in " + hole + " is hidden");
    }
    const Place place = holePegPlace(r, p);
    const QPoint pixels = holePegPixels(window, r, p);
    if (image->Left() != place.Left || image->Top() != place.Top || image->pos() != pixels) {
        faults.push_back(peg + " in " + hole + " stands at " + standsAt(*image) + ", not at " + pointText(pixels) +
                         " px");
    }
}

} // namespace

std::vector<std::string> boardFaults(FormMain& window)
{
    const GameState& state = window.state();
    std::vector<std::string> faults;
    std::set<std::pair<std::string, int>> recorded;
    for (int r = 1; r <= RowCount; ++r) {
        for (int p = 1; p <= PositionCount; ++p) {
            checkHole(window, r, p, recorded, faults);
        }
    }
    for (const auto& info : PegColors) {
        const std::int16_t highest = window.images(info.color).highestIndex();
        if (highest > state.LastPegIndex(info.color)) {
            faults.push_back(std::string(info.name) + " has element " + std::to_string(highest) +
                             " loaded beyond LastPegIndex " + std::to_string(state.LastPegIndex(info.color)));
        }
    }
    for (const bool black : {true, false}) {
        const forms::ImageArray& pegs = window.scorePegs(black ? ScorePeg::Black : ScorePeg::White);
        const std::int16_t count = black ? state.BlackPegCount : state.WhitePegCount;
        if (pegs.loadedCount() != std::size_t(count) || pegs.highestIndex() != count) {
            faults.push_back(std::string(black ? "BlackPegCount " : "WhitePegCount ") + std::to_string(count) +
                             " but " + std::to_string(pegs.loadedCount()) + " score pegs loaded, highest " +
                             std::to_string(pegs.highestIndex()));
        }
    }
    return faults;
}

bool rowFilledOnWindow(FormMain& window, int row)
{
    const auto images = window.clientArea().findChildren<ImageControl*>();
    for (int p = 1; p <= PositionCount; ++p) {
        const QPoint hole = holePegPixels(window, row, p);
        const bool filled = std::any_of(images.begin(), images.end(), [&](const ImageControl* image) {
            return image->isVisible() && !image->Tag().isEmpty() && image->Index() != 0 && image->pos() == hole;
        });
        if (!filled) {
            return false;
        }
    }
    return true;
}

std::string imageName(FormMain& window, const ImageControl& image)
{
    if (image.Tag().isEmpty()) {
        const bool black = &image.array() == &window.scorePegs(ScorePeg::Black);
        return (black ? "Black#" : "White#") + std::to_string(image.Index());
    }
    return image.Tag().toStdString() + "#" + std::to_string(image.Index());
}

} // namespace pegvault::testing
