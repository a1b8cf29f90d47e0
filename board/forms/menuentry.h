// Forms: a menu entry with its check mark.
#pragma once

#include <QAction>

#include <functional>

namespace pegvault::forms {

// A menu entry that can carry a check mark, Checked. Unlike a plain checkable
// action, choosing it does not toggle the mark: only setChecked changes it.
// Checked() reads the mark and setChecked sets it; they stand for QAction's
// isChecked and setChecked, which this entry's users leave alone.
// Its click runs after the entry is chosen, from the event loop, once a
// window of the game has the focus.
class MenuEntry : public QAction {
    Q_OBJECT

public:
    MenuEntry(const QString& caption, QObject* parent, std::function<void()> click);

    bool Checked() const { return QAction::isChecked(); }
    void setChecked(bool checked);

private:
    void clickOnceFocused();

    std::function<void()> m_click;
    bool m_checked = false;
};

} // namespace pegvault::forms
