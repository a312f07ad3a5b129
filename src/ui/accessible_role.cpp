/*
 * Gives widgets an accessibility role through a property that a factory reads; the factory is
 * installed on first use. A widget carrying the property is presented by WidgetWithRole with that
 * role, and any other widget is left to Qt. StatusLine sets the property when it is built and
 * sends a name change with each new text.
 */
#include "accessible_role.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

namespace starbridge::ui {

namespace {

const char* const RoleProperty = "starbridgeAccessibleRole";

class WidgetWithRole : public QAccessibleWidget {
public:
    WidgetWithRole(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text kind) const override
    {
        const auto* label = qobject_cast<const QLabel*>(widget());
        // A label's text stands as its name only while no accessible name has been set explicitly.
        if (kind == QAccessible::Name && label && label->accessibleName().isEmpty())
            return label->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* WithRole(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(RoleProperty);
    // Returning null leaves the widget to Qt's other factories and its own presentation.
    return role.isValid() ? new WidgetWithRole(widget, QAccessible::Role(role.toInt())) : nullptr;
}

}  // namespace

void GiveAccessibleRole(QWidget& widget, QAccessible::Role role)
{
    // The static's initialiser runs once, so the factory is installed only on the first call.
    static const bool rolesKnown = (QAccessible::installFactory(WithRole), true);
    (void)rolesKnown;
    widget.setProperty(RoleProperty, int(role));
}

StatusLine::StatusLine(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    GiveAccessibleRole(*this, QAccessible::StatusBar);
}

void StatusLine::setStatus(const QString& text)
{
    setText(text);
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

}  // namespace starbridge::ui
