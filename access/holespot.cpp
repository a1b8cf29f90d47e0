// A hole of the current row as a screen reader finds it.
#include "holespot.h"

#include "board/forms/accessiblename.h"
#include "board/geometry.h"

namespace pegvault {

HoleSpot::HoleSpot(QWidget* surface, const forms::Scale& scale, std::int16_t position)
    : QWidget(surface),
      m_position(position),
      m_place(*this, scale)
{
    setObjectName(QStringLiteral("Hole%1").arg(position));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void HoleSpot::showInRow(std::int16_t row, const QString& name)
{
    const geometry::Box band = geometry::holeBand(m_position, row);
    m_place.set({band.Left, band.Top, band.Width, band.Height});
    forms::setAccessibleNameOnChange(*this, name);
    show();
}

} // namespace pegvault
