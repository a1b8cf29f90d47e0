#include "scorereadout.h"

#include "announcer.h"
#include "board/forms/twips.h"
#include "geometry.h"

namespace pegvault {

ScoreReadout::ScoreReadout(QWidget* surface, std::int16_t Row, std::int16_t Black, std::int16_t White)
    : QWidget(surface)
{
    setObjectName(QStringLiteral("ScoreRow%1").arg(Row));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    const geometry::Cell box = geometry::ScoreBox(Row);
    setGeometry(forms::pixelRect(box.Left, box.Top, box.Width, box.Height));
    setAccessibleName(Announcer::ScoreText(Row, Black, White));
    show();
}

} // namespace pegvault
