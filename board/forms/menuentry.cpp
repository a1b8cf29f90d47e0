// Forms: a menu entry with its check mark.
#include "menuentry.h"

namespace pegvault::forms {

MenuEntry::MenuEntry(const QString& caption, QObject* parent, std::function<void()> click)
    : QAction(caption, parent),
      m_click(std::move(click))
{
    connect(this, &QAction::triggered, this, [this] {
        QAction::setChecked(m_checked);
        if (m_click) {
            m_click();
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
