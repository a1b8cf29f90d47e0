// Forms: a menu entry with its check mark.
#include "menuentry.h"

namespace pegvault::forms {

MenuEntry::MenuEntry(const QString& caption, QObject* parent, std::function<void()> click)
    : QAction(caption, parent),
      m_click(std::move(click))
{
    // The click runs once the menu has closed and the window has its focus
    // back, from the event loop: a message box it opens then comes after
    // the focus's return, which a screen reader would otherwise hear in the
    // middle of the box, and read the box again.
    connect(this, &QAction::triggered, this, [this] {
        QAction::setChecked(m_checked);
        if (m_click) {
            QMetaObject::invokeMethod(
                this, [this] { m_click(); }, Qt::QueuedConnection);
        }
    });
}

void MenuEntry::setChecked(bool checked)
{
    m_checked = checked;
    setCheckable(true);
    QAction::setChecked(checked);
}

} // namespace pegvault::forms
