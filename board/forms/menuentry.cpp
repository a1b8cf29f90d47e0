// Forms: a menu entry with its check mark.
#include "menuentry.h"

#include "platform/focuswait.h"

#include <utility>

namespace pegvault::forms {

MenuEntry::MenuEntry(const QString& caption, QObject* parent, std::function<void()> click)
    : QAction(caption, parent),
      m_click(std::move(click))
{
    connect(this, &QAction::triggered, this, [this] {
        QAction::setChecked(m_checked);
        if (m_click) {
            clickOnceFocused();
        }
    });
}

// The click runs from the event loop once a window of the game has the focus
// again: a menu that closes leaves none focused until the desktop gives the
// window its focus back, and a message box opened before that is read by a
// screen reader in two halves around the window's return, then again.
void MenuEntry::clickOnceFocused()
{
    platform::onceFocused(*this, nullptr, [this] { m_click(); });
}

void MenuEntry::setChecked(bool checked)
{
    m_checked = checked;
    setCheckable(true);
    QAction::setChecked(checked);
}

} // namespace pegvault::forms
