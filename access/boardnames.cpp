// What a screen reader is told each thing on the board is.
#include "boardnames.h"

#include "board/formmain.h"
#include "board/forms/accessiblename.h"
#include "board/forms/imagearray.h"
#include "board/forms/imagecontrol.h"
#include "board/forms/label.h"
#include "board/pegboard.h"
#include "board/texts.h"

#include <QCoreApplication>

namespace pegvault {

BoardNames::BoardNames(FormMain& window)
    : m_window(window)
{
}

void BoardNames::nameAll()
{
    namePegs();
    nameScorePegs();
    nameRows();
    nameCaption();
}

void BoardNames::namePegs()
{
    const GameState& state = m_window.state();
    const QList<forms::ImageControl*>& code = m_window.pegs().revealedPegs();
    for (const auto& info : PegColors) {
        const QString color = colorText(info.name);
        forms::ImageArray& images = m_window.images(info.color);
        if (forms::ImageControl* palette = images(0)) {
            //: What a screen reader says of a colour's peg on the palette; %1 is the colour.
            forms::setAccessibleNameOnChange(*palette,
                                             QCoreApplication::translate("BoardNames", "%1 palette peg").arg(color));
        }
        for (std::int16_t i = 1; i <= state.LastPegIndex(info.color); ++i) {
            forms::ImageControl* peg = images(i);
            if (peg == nullptr) {
                continue;
            }
            //: A peg just taken from the palette; %1 is its colour.
            QString name = QCoreApplication::translate("BoardNames", "%1 peg").arg(color);
            for (std::int16_t r = 1; r <= RowCount; ++r) {
                for (std::int16_t p = 1; p <= PositionCount; ++p) {
                    const BoardCell& cell = state.Board(r, p);
                    if (cell.Color == info.name && cell.PegIndex == i) {
                        //: A peg in a hole: %1 its colour, %2 the row (1 at the bottom), %3 the hole (1 at the left).
                        name = QCoreApplication::translate("BoardNames", "%1 peg, row %2, hole %3")
                                   .arg(color)
                                   .arg(r)
                                   .arg(p);
                    }
                }
            }
            if (const auto at = code.indexOf(peg); at >= 0) {
                //: A peg of the code shown above the board: %1 its colour, %2 its place (1 at the left).
                name = QCoreApplication::translate("BoardNames", "%1 code peg, position %2").arg(color).arg(at + 1);
            }
            forms::setAccessibleNameOnChange(*peg, name);
        }
    }
}

// The row's score is told by its own object; its pegs only say what they are.
void BoardNames::nameScorePegs()
{
    const GameState& state = m_window.state();
    //: A black score peg: a right colour in the right hole.
    const QString black = QCoreApplication::translate("BoardNames", "Black score peg");
    //: A white score peg: a right colour in another hole.
    const QString white = QCoreApplication::translate("BoardNames", "White score peg");
    for (std::int16_t i = 1; i <= state.BlackPegCount; ++i) {
        if (forms::ImageControl* peg = m_window.scorePegs(ScorePeg::Black)(i)) {
            forms::setAccessibleNameOnChange(*peg, black);
        }
    }
    for (std::int16_t i = 1; i <= state.WhitePegCount; ++i) {
        if (forms::ImageControl* peg = m_window.scorePegs(ScorePeg::White)(i)) {
            forms::setAccessibleNameOnChange(*peg, white);
        }
    }
}

// The current row's number is in italics; once the code is shown, no row is
// the current one any more.
void BoardNames::nameRows()
{
    const bool over = !m_window.pegs().revealedPegs().isEmpty();
    for (std::int16_t r = 1; r <= RowCount; ++r) {
        forms::Label& label = m_window.rowLabel(r);
        const QString name = label.FontItalic() && !over
                                 ? QCoreApplication::translate("BoardNames", "Row %1, current row").arg(r)
                                 : QCoreApplication::translate("BoardNames", "Row %1").arg(r);
        forms::setAccessibleNameOnChange(label, name);
    }
}

void BoardNames::nameCaption()
{
    forms::Label& caption = m_window.levelCaptionLabel();
    //: What a screen reader says of the level caption; %1 is the caption on one line.
    const QString name = QCoreApplication::translate("BoardNames", "Level: %1").arg(caption.Caption().simplified());
    forms::setAccessibleNameOnChange(caption, name);
}

} // namespace pegvault
