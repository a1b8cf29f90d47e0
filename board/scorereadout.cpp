#include "scorereadout.h"

#include "announcer.h"
#include "board/forms/twips.h"
#include "geometry.h"

namespace pegvault {

ScoreReadout::ScoreReadout(QWidget* surface, std::int16_t row, std::int16_t black, std::int16_t white)
    : QWidget(surface)
{
    setObjectName(QStringLiteral("ScoreRow%1").arg(row));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    const geometry::Box box = geometry::scoreBox(row);
    setGeometry(forms::pixelRect(box.Left, box.Top, box.Width, box.Height));
    setAccessibleName(Announcer::scoreText(row, black, white));
    show();
}

} // namespace pegvault
