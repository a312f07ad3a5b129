// The main window over the emulated receiver, with scripted prompts, and ways to reach its
// controls by their names as a user or a screen reader would.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QtTest>

#include "support/emulated_port.h"
#include "support/scripted_prompts.h"
#include "ui/blocked_wait.h"
#include "ui/form1.h"
#include "ui/remote_choice.h"

namespace starbridge::test {

struct WindowFixture {
    EmulatedPort port;
    ScriptedPrompts prompts;
    ui::BlockedWait wait;
    ui::ProgramEnding ending{prompts, [](int) {}};
    ui::Form1 window{port, prompts, wait, ending};

    template <class T = QWidget>
    T& Child(const QString& name)
    {
        T* child = window.findChild<T*>(name);
        if (!child)
            qFatal("no control named %s", qPrintable(name));
        return *child;
    }
    QAbstractButton& Button(const QString& name) { return Child<QAbstractButton>(name); }
    QString Text(const QString& labelName) { return Child<QLabel>(labelName).text(); }
    QString Description(ModeIndex m) { return Text(QStringLiteral("Label9(%1)").arg(m)); }
    QAbstractButton& GridKey(int n) { return Button(QStringLiteral("Command1(%1)").arg(n)); }
    void ChooseModel(int model)
    {
        auto& list = Child<QComboBox>(QStringLiteral("Combo10"));
        list.setCurrentIndex(model);
        emit list.activated(model);
    }
};

}  // namespace starbridge::test
