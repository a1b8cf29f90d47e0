// Forms: a command button placed in twips, grown about its centre where its text needs it.
#include "commandbutton.h"

#include "boxfortext.h"
#include "twips.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace pegvault::forms {

CommandButton::CommandButton(const QString& text, QWidget* parent, const Scale& scale, QRectF box, QRectF room)
    : QPushButton(text, parent),
      m_scale(scale),
      m_box(box),
      m_room(room)
{
    takeScale();
    connect(&m_scale, &Scale::changed, this, &CommandButton::takeScale);
}

// The window drawn smaller draws its buttons' text smaller by as much; at
// the design's scale the button keeps the font it inherits.
void CommandButton::takeScale()
{
    if (testAttribute(Qt::WA_SetFont)) {
        setFont(QFont());
    }
    const double factor = m_scale.factor();
    if (factor != 1.0) {
        QFont smaller = font();
        if (smaller.pointSizeF() > 0) {
            smaller.setPointSizeF(smaller.pointSizeF() * factor);
        } else {
            smaller.setPixelSize(std::max(1, qRound(smaller.pixelSize() * factor)));
        }
        setFont(smaller);
    }
    fitText();
}

void CommandButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fitText();
    }
}

// Where one line is wider than the room, the words are laid in as few lines
// as the room takes, each as long as fits.
void CommandButton::fitText()
{
    const QRect room = m_scale.pixelRect(m_room);
    m_shown = text();
    m_needed = QPushButton::sizeHint();
    if (m_needed.width() > room.width()) {
        const QStringList words = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QStringList lines;
        for (const QString& word : words) {
            const QString longer = lines.isEmpty() ? word : lines.last() + QLatin1Char(' ') + word;
            if (!lines.isEmpty() && sizeFor(longer).width() <= room.width()) {
                lines.last() = longer;
            } else {
                lines.append(word);
            }
        }
        m_shown = lines.join(QLatin1Char('\n'));
        m_needed = sizeFor(m_shown);
    }
    updateGeometry();
    setGeometry(boxForText(m_scale.pixelRect(m_box), m_needed, room));
    update();
}

QSize CommandButton::sizeFor(const QString& shown) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = shown;
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, shown);
    option.rect.setSize(text);
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, text, this);
}

QSize CommandButton::sizeHint() const { return m_needed.isValid() ? m_needed : QPushButton::sizeHint(); }

void CommandButton::initStyleOption(QStyleOptionButton* option) const
{
    QPushButton::initStyleOption(option);
    if (!m_shown.isEmpty()) {
        option->text = m_shown;
    }
}

} // namespace pegvault::forms
