#include "label.h"

#include "twips.h"

namespace pegvault::forms {

Label::Label(QWidget* parent, double Left, double Top, double Width, double Height)
    : QLabel(parent),
      m_left(Left),
      m_top(Top)
{
    setGeometry(PixelRect(Left, Top, Width, Height));
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
}

void Label::SetCaption(const QString& caption)
{
    m_caption = caption;
    QString shown = caption;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setText(shown);
}

void Label::SetFontItalic(bool italic)
{
    QFont changed = font();
    changed.setItalic(italic);
    setFont(changed);
}

void Label::DragDrop(ImageControl& Source, float X, float Y)
{
    if (m_dragDrop) {
        m_dragDrop(Source, X, Y);
    }
}

} // namespace pegvault::forms
