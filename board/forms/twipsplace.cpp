// Forms: a widget's box kept in twips, placed anew whenever the window's scale changes.
#include "twipsplace.h"

#include "twips.h"

#include <QWidget>

namespace pegvault::forms {

TwipsPlace::TwipsPlace(QWidget& widget, const Scale& scale)
    : m_widget(widget),
      m_scale(scale)
{
    QObject::connect(&m_scale, &Scale::changed, &m_widget, [this] { stand(); });
}

void TwipsPlace::set(const QRectF& twips)
{
    m_box = twips;
    stand();
}

void TwipsPlace::stand()
{
    if (m_box) {
        m_widget.setGeometry(m_scale.pixelRect(*m_box));
    }
}

} // namespace pegvault::forms
