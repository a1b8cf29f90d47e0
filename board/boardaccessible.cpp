#include "boardaccessible.h"

#include "board/forms/imagecontrol.h"
#include "scorereadout.h"

#include <map>

namespace pegvault {

namespace {

std::map<const QObject*, BoardAccessible::Order>& Orders()
{
    static std::map<const QObject*, BoardAccessible::Order> orders;
    return orders;
}

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object)
{
    if (qobject_cast<forms::ImageControl*>(object) != nullptr) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    if (qobject_cast<ScoreReadout*>(object) != nullptr) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    }
    if (Orders().contains(object)) {
        return new BoardAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

} // namespace

void BoardAccessible::Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    static_cast<void>(installed);
}

void BoardAccessible::Attach(QWidget& surface, Order order) { Orders()[&surface] = std::move(order); }

void BoardAccessible::Detach(QWidget& surface) { Orders().erase(&surface); }

BoardAccessible::BoardAccessible(QWidget* surface)
    : QAccessibleWidget(surface)
{
}

QList<QWidget*> BoardAccessible::Children() const
{
    const auto found = Orders().find(object());
    if (found != Orders().end()) {
        return found->second();
    }
    QList<QWidget*> children;
    for (QObject* child : object()->children()) {
        if (child->isWidgetType()) {
            children << static_cast<QWidget*>(child);
        }
    }
    return children;
}

int BoardAccessible::childCount() const { return int(Children().size()); }

QAccessibleInterface* BoardAccessible::child(int index) const
{
    const QList<QWidget*> children = Children();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index)) : nullptr;
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr) {
        return -1;
    }
    return int(Children().indexOf(qobject_cast<QWidget*>(child->object())));
}

} // namespace pegvault
