// Driving a function dialog from a test: open it with its button, act inside its own event loop,
// and find its controls by name.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace starbridge::test {

// What a test does in the dialog before OK; empty for the choice it opens with.
using Choose = std::function<void(QDialog&)>;

// Clicks a function button and runs `inside` on the dialog it opens, from within the dialog's
// own event loop. Whatever `inside` leaves open is cancelled, so a failed check cannot hang the
// test. False when no dialog opened.
inline bool Drive(QAbstractButton& button, const Choose& inside)
{
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        opened = true;
        inside(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    button.click();
    QCoreApplication::processEvents();  // lets the timer run when no dialog took it
    return opened;
}

template <class Control>
Control* Find(QDialog& dialog, const QString& name)
{
    auto* control = dialog.findChild<Control*>(name);
    if (!control)
        qWarning("no %s named %s", Control::staticMetaObject.className(), qPrintable(name));
    return control;
}

inline void ClickOk(QDialog& dialog) { Find<QPushButton>(dialog, "Command1")->click(); }

}  // namespace starbridge::test
