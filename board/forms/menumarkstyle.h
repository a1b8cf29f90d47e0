// Forms: the check mark of a menu entry, drawn alike on every desktop.
#pragma once

#include <QProxyStyle>

namespace pegvault::forms {

// The desktop's style for a menu whose entries carry check marks, except
// that an entry without its mark shows nothing in the mark column (some
// styles draw an empty box there). The entries stay checkable, and keep
// their room for the mark, so the captions line up.
class MenuMarkStyle : public QProxyStyle {
    Q_OBJECT

public:
    MenuMarkStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

} // namespace pegvault::forms
