// A scored row's score as a screen reader reads it.
#include "scorereadout.h"

#include "announcer.h"
#include "board/geometry.h"

namespace pegvault {

ScoreReadout::ScoreReadout(QWidget* surface, const forms::Scale& scale, std::int16_t row, std::int16_t black,
                           std::int16_t white)
    : QWidget(surface),
      m_place(*this, scale)
{
    setObjectName(QStringLiteral("ScoreRow%1").arg(row));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // Across the score box at the height of the row's pegs: a screen reader
    // that reads the window line by line reads the pegs, then the score.
    const geometry::Box box = geometry::scoreBox(row);
    const Place pegs = geometry::HolePlace(1, row);
    m_place.set({box.Left, pegs.Top, box.Width, geometry::PegSquare});
    setAccessibleName(Announcer::scoreText(row, black, white));
    show();
}

} // namespace pegvault
