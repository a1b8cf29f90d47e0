// What a screen reader finds on the board: pictures, texts, and the board read row by row.
#include "boardaccessible.h"

#include "board/forms/imagecontrol.h"
#include "board/forms/label.h"
#include "board/forms/surface.h"
#include "holespot.h"
#include "platform/newsbar.h"
#include "scorereadout.h"

#include <map>

namespace pegvault {

namespace {

struct Reading {
    BoardAccessible::Order order;
    BoardAccessible::Line line;
};

std::map<const QObject*, Reading>& readings()
{
    static std::map<const QObject*, Reading> readings;
    return readings;
}

// A control of the board, where it stands for a screen reader.
class BoardPart : public QAccessibleWidget {
public:
    BoardPart(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    QRect rect() const override
    {
        const QRect drawn = QAccessibleWidget::rect();
        const QWidget* surface = widget()->parentWidget();
        const auto found = readings().find(surface);
        if (found == readings().end() || !widget()->isVisible()) {
            return drawn;
        }
        const QRect line = found->second.line(*widget());
        if (line.isEmpty()) {
            return drawn;
        }
        return {drawn.left(), surface->mapToGlobal(line.topLeft()).y(), drawn.width(), line.height()};
    }
};

QAccessibleInterface* factory(const QString& /*className*/, QObject* object)
{
    if (qobject_cast<forms::ImageControl*>(object) != nullptr || qobject_cast<HoleSpot*>(object) != nullptr) {
        return new BoardPart(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    if (qobject_cast<ScoreReadout*>(object) != nullptr || qobject_cast<forms::Label*>(object) != nullptr) {
        return new BoardPart(static_cast<QWidget*>(object), QAccessible::StaticText);
    }
    if (platform::NewsBar::isNewsBar(object)) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
    }
    if (platform::NewsBar::isNotification(object)) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    if (qobject_cast<forms::Surface*>(object) != nullptr) {
        return new BoardAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

} // namespace

void BoardAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    static_cast<void>(installed);
}

void BoardAccessible::attach(QWidget& surface, Order order, Line line)
{
    readings()[&surface] = {std::move(order), std::move(line)};
}

void BoardAccessible::detach(QWidget& surface) { readings().erase(&surface); }

BoardAccessible::BoardAccessible(QWidget* surface)
    : QAccessibleWidget(surface)
{
}

QList<QWidget*> BoardAccessible::children() const
{
    const auto found = readings().find(object());
    if (found != readings().end()) {
        return found->second.order();
    }
    QList<QWidget*> children;
    for (QObject* child : object()->children()) {
        if (child->isWidgetType()) {
            children << static_cast<QWidget*>(child);
        }
    }
    return children;
}

int BoardAccessible::childCount() const { return int(children().size()); }

QAccessibleInterface* BoardAccessible::child(int index) const
{
    const QList<QWidget*> widgets = children();
    return index >= 0 && index < widgets.size() ? QAccessible::queryAccessibleInterface(widgets.at(index)) : nullptr;
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr) {
        return -1;
    }
    return int(children().indexOf(qobject_cast<QWidget*>(child->object())));
}

} // namespace pegvault
