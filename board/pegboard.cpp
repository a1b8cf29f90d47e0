// The board's pegs: the palette, drag and drop, score pegs and the code.
#include "pegboard.h"

#include "board/forms/imagecontrol.h"
#include "board/forms/text.h"
#include "geometry.h"
#include "layout.h"
#include "pegartwork.h"

#include <limits>

namespace pegvault {

namespace {

using forms::DragAction;
using forms::ImageArray;
using forms::ImageControl;

constexpr std::array<PegPicture, ColorTotal> ColorPictures{
    PegPicture::Red,    PegPicture::Green, PegPicture::Blue,   PegPicture::Yellow,
    PegPicture::Orange, PegPicture::Brown, PegPicture::Purple,
};

constexpr std::array<PegColor, ColorTotal> RemovalOrder{
    PegColor::Red,    PegColor::Blue,  PegColor::Green,  PegColor::Yellow,
    PegColor::Orange, PegColor::Brown, PegColor::Purple,
};

// The client area's top-left corner: no hole, no control, only the window.
constexpr Place OffBoard{0, 0};

constexpr std::int16_t LastElementNumber = std::numeric_limits<std::int16_t>::max();
// The palette stops short of the last element numbers of each colour, so that
// the revealed code always has a number for every one of its pegs, even when
// all four are of one colour. The same stop for every colour tells nothing
// about the code.
constexpr std::int16_t LastPalettePegNumber = LastElementNumber - CodeLength;

// The tag of a colour's pegs: its name, the key the rules know it by.
QString tagOf(PegColor color) { return forms::toQString(colorName(color)); }

ImageArray::Picture pictureOf(PegPicture picture, PegMarks marks)
{
    return [picture, marks](qreal devicePixelRatio) { return drawPegPicture(picture, devicePixelRatio, marks); };
}

} // namespace

PegBoard::PegBoard(QWidget* surface, const forms::Scale& scale, GameState& state, forms::DragController& drag,
                   PegMarks marks)
    : m_state(state),
      m_drag(drag),
      m_black(surface, scale, QString(), pictureOf(PegPicture::Black, marks), layout::BlackTemplateLeft,
              layout::BlackTemplateTop, false),
      m_white(surface, scale, QString(), pictureOf(PegPicture::White, marks), layout::WhiteTemplateLeft,
              layout::WhiteTemplateTop, false)
{
    for (const auto& info : PegColors) {
        const auto slot = static_cast<std::size_t>(info.color) - 1;
        m_colors.at(slot) =
            std::make_unique<ImageArray>(surface, scale, tagOf(info.color), pictureOf(ColorPictures.at(slot), marks),
                                         info.paletteHome.Left, info.paletteHome.Top, true);
    }
    m_drag.onAbandon([this](ImageControl& Source) { dragAbandoned(Source); });
}

// The drag controller outlives the board, and may still end a drag while the
// window goes away.
PegBoard::~PegBoard() { m_drag.onAbandon({}); }

ImageControl* PegBoard::newPeg(PegColor color, std::int16_t highest)
{
    std::int16_t& last = m_state.LastPegIndex(color);
    if (last >= highest) {
        return nullptr;
    }
    ++last;
    ImageArray& array = images(color);
    if (!array.Load(last)) {
        return nullptr;
    }
    ImageControl* peg = array(last);
    peg->setLeft(PaletteHome(color).Left);
    peg->setTop(PaletteHome(color).Top);
    peg->setVisible(true);
    return peg;
}

void PegBoard::Peg_MouseDown(PegColor color, std::int16_t Index)
{
    if (m_state.GameOver) {
        return;
    }
    ImageControl* peg = Index != 0 ? images(color)(Index) : newPeg(color, LastPalettePegNumber);
    if (peg != nullptr) {
        m_drag.Drag(*peg, DragAction::Begin);
    }
}

DropResult PegBoard::DragDropRoutine(ImageControl& Source, float X, float Y)
{
    if (m_state.GameOver) {
        return DropResult::GameOver;
    }
    std::int16_t Array_X = 0;
    std::int16_t Array_Y = 0;
    geometry::ToArray(X, Y, m_state.CurrentRow, Array_X, Array_Y);

    const std::string tag = Source.Tag().toStdString();
    for (int p = 1; p <= PositionCount; ++p) {
        for (int r = 1; r <= RowCount; ++r) {
            BoardCell& cell = m_state.Board(r, p);
            if (cell.Color != tag || cell.PegIndex != Source.Index()) {
                continue;
            }
            if (r != m_state.CurrentRow) {
                m_drag.Drag(Source, DragAction::Cancel);
                return DropResult::Refused;
            }
            cell = BoardCell{};
        }
    }

    const bool onHole = Array_X != 0 && Array_Y != 0;
    if (onHole && m_state.Board(Array_Y, Array_X).Color.empty()) {
        m_state.Board(Array_Y, Array_X) = BoardCell{tag, Source.Index()};
        PutImage(Source, Array_X, Array_Y);
        return DropResult::Placed;
    }

    m_drag.Drag(Source, DragAction::Cancel);
    if (const auto color = colorNamed(tag)) {
        images(*color).Unload(Source.Index());
    }
    return onHole ? DropResult::HoleTaken : DropResult::Refused;
}

DropResult PegBoard::dropNewPeg(PegColor color, std::int16_t position)
{
    if (m_state.GameOver) {
        return DropResult::GameOver;
    }
    if (static_cast<int>(color) > m_state.ColorCount) {
        return DropResult::ColorNotInPlay;
    }
    ImageControl* peg = newPeg(color, LastPalettePegNumber);
    if (peg == nullptr) {
        return DropResult::Refused;
    }
    const Place centre = geometry::holeCentre(position, m_state.CurrentRow);
    return DragDropRoutine(*peg, float(centre.Left), float(centre.Top));
}

TakeOutResult PegBoard::dropOffBoard(std::int16_t position)
{
    if (m_state.GameOver) {
        return TakeOutResult::GameOver;
    }
    const BoardCell& cell = m_state.Board(m_state.CurrentRow, position);
    const auto color = colorNamed(cell.Color);
    ImageControl* peg = color ? images(*color)(cell.PegIndex) : nullptr;
    if (peg == nullptr) {
        return TakeOutResult::HoleEmpty;
    }
    DragDropRoutine(*peg, float(OffBoard.Left), float(OffBoard.Top));
    return TakeOutResult::TakenOut;
}

void PegBoard::dragAbandoned(ImageControl& Source)
{
    const std::string tag = Source.Tag().toStdString();
    for (int r = 1; r <= RowCount; ++r) {
        for (int p = 1; p <= PositionCount; ++p) {
            const BoardCell& cell = m_state.Board(r, p);
            if (cell.Color == tag && cell.PegIndex == Source.Index()) {
                return;
            }
        }
    }
    if (const auto color = colorNamed(tag)) {
        images(*color).Unload(Source.Index());
    }
}

void PegBoard::PutImage(ImageControl& C, std::int16_t X, float Y)
{
    const Place place = geometry::HolePlace(X, Y);
    C.setLeft(place.Left);
    C.setTop(place.Top);
}

void PegBoard::unloadAll(ImageArray& array, std::int16_t& count)
{
    const std::int16_t n = count;
    for (std::int16_t i = 1; i <= n && i > 0; ++i) {
        array.Unload(i);
    }
    count = 0;
}

void PegBoard::RemoveImages()
{
    for (auto& pegs : m_rowScorePegs) {
        pegs.clear();
    }
    m_revealed.clear();
    unloadAll(m_black, m_state.BlackPegCount);
    unloadAll(m_white, m_state.WhitePegCount);
    for (const PegColor color : RemovalOrder) {
        unloadAll(images(color), m_state.LastPegIndex(color));
    }
}

bool PegBoard::PutScore(std::int16_t Row, std::int16_t Black, std::int16_t White)
{
    if (Black + White > PositionCount) {
        return false;
    }
    int n = 0;
    const auto draw = [&](ImageArray& array, std::int16_t& count, std::int16_t pegs) {
        for (int i = 0; i < pegs; ++i) {
            ++n;
            ++count;
            array.Load(count);
            ImageControl* peg = array(count);
            const Place place = geometry::scoreSlotPlace(Row, n);
            peg->setVisible(true);
            peg->setTop(place.Top);
            peg->setLeft(place.Left);
            m_rowScorePegs.at(Row - 1) << peg;
        }
    };
    draw(m_black, m_state.BlackPegCount, Black);
    draw(m_white, m_state.WhitePegCount, White);
    return true;
}

void PegBoard::PrintCode()
{
    for (std::int16_t i = 1; i <= CodeLength; ++i) {
        const auto color = colorNamed(m_state.SecretCode(i));
        ImageControl* peg = color ? newPeg(*color, LastElementNumber) : nullptr;
        if (peg != nullptr) {
            PutImage(*peg, i, geometry::RevealRow);
            m_revealed << peg;
        }
    }
}

} // namespace pegvault
