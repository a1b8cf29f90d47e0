// Forms: the check mark of a menu entry, drawn alike on every desktop.
#include "menumarkstyle.h"

#include <QApplication>
#include <QStyleOptionMenuItem>

namespace pegvault::forms {

MenuMarkStyle::MenuMarkStyle()
    : QProxyStyle(QApplication::style()->name())
{
}

void MenuMarkStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && item != nullptr && item->checkType != QStyleOptionMenuItem::NotCheckable &&
        !item->checked) {
        QStyleOptionMenuItem unmarked(*item);
        unmarked.checkType = QStyleOptionMenuItem::NotCheckable;
        QProxyStyle::drawControl(element, &unmarked, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace pegvault::forms
