#pragma once

#include <QAction>

#include <functional>

namespace pegvault::forms {

// A menu entry that can carry a check mark. Unlike a plain checkable action,
// choosing it does not toggle the mark: only setCheckMark changes it.
class MenuEntry : public QAction {
    Q_OBJECT

public:
    MenuEntry(const QString& caption, QObject* parent, std::function<void()> click);

    bool Checked() const { return isChecked(); }
    void setCheckMark(bool checked);

private:
    std::function<void()> m_click;
    bool m_checked = false;
};

} // namespace pegvault::forms
