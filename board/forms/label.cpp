// Forms: a label, its caption's lines broken at carriage returns.
#include "label.h"

#include "twips.h"

namespace pegvault::forms {

Label::Label(QWidget* parent, double left, double top, double width, double height)
    : QLabel(parent),
      m_left(left),
      m_top(top)
{
    setGeometry(pixelRect(left, top, width, height));
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
}

void Label::setCaption(const QString& caption)
{
    m_caption = caption;
    QString shown = caption;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setText(shown);
}

void Label::setFontItalic(bool italic)
{
    QFont changed = font();
    changed.setItalic(italic);
    setFont(changed);
}

} // namespace pegvault::forms
