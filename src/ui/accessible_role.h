// Roles that assistive technology should read for widgets Qt would present otherwise: the main
// window as a frame rather than a plain pane, a status line as a status bar rather than a label.
#pragma once

#include <QAccessible>
#include <QLabel>

class QWidget;

namespace starbridge::ui {

// `widget` is presented with `role`, its states and children as Qt gives them; a label keeps
// its text as its name, and each new text it is given is told as a change of that name.
void GiveAccessibleRole(QWidget& widget, QAccessible::Role role);

// A label that shows the state of an operation, such as the learning prompts and results,
// presented as a status bar. A class of its own: Qt's presentation of a plain QLabel answers
// before a role given to it.
class StatusLine : public QLabel {
    Q_OBJECT

public:
    StatusLine(const QString& text, QWidget* parent);

    // Shows `text` and tells assistive technology, as the line's new name.
    void setStatus(const QString& text);
};

}  // namespace starbridge::ui
