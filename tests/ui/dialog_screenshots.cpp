// Shows each function dialog as the program draws it and saves a picture of it, so that a person
// can look at the result under a real window system: starts no receiver, sends nothing.
//
//   xvfb-run -a env QT_QPA_PLATFORM=xcb dialog_screenshots docs/dialogs
//   xvfb-run -a env LANG=en_US.UTF-8 QT_QPA_PLATFORM=xcb dialog_screenshots docs/en/dialogs
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTest>
#include <cstdio>
#include <memory>

#include "screenshot_support.h"
#include "support/emulated_port.h"
#include "support/scripted_prompts.h"
#include "ui/application_icon.h"
#include "ui/form2.h"
#include "ui/form3.h"
#include "ui/form4.h"
#include "ui/form5.h"
#include "ui/form6.h"
#include "ui/form7.h"

using namespace starbridge;

namespace {

bool Save(QWidget& widget, const QDir& folder, const QString& name)
{
    return test::SavePicture(widget.grab(), folder, name);
}

// The dialog, and for a dialog with a list the list opened, as the user sees it when choosing.
bool Shoot(ui::AssignmentDialog& dialog, const QDir& folder, const QString& name, const QString& list)
{
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return false;
    QTest::qWait(100);
    bool saved = Save(dialog, folder, name);
    if (auto* combo = list.isEmpty() ? nullptr : dialog.findChild<QComboBox*>(list)) {
        combo->showPopup();
        QTest::qWait(200);
        saved = Save(*combo->view()->window(), folder, name + QStringLiteral("-list")) && saved;
        combo->hidePopup();
    }
    dialog.hide();
    return saved;
}

}  // namespace

int main(int argc, char** argv)
{
    const test::PictureApplication application(argc, argv);
    const std::optional<QDir> pictures = test::PictureFolder(argc, argv);
    if (!pictures)
        return 1;
    const QDir& folder = *pictures;

    test::EmulatedPort port;
    test::ScriptedPrompts prompts;
    QWidget mainWindow;
    mainWindow.setWindowIcon(ui::ApplicationIcon());
    const ui::Assignment assignment{port, prompts, 0, {true}};

    bool saved = true;
    {
        ui::Form2 form(assignment, &mainWindow);
        saved = Shoot(form, folder, "form2", "Combo1(0)") && saved;
    }
    {
        ui::Form3 form(assignment, &mainWindow);
        saved = Shoot(form, folder, "form3", {}) && saved;
    }
    {
        ui::Form4 form(assignment, &mainWindow);
        saved = Shoot(form, folder, "form4", "Combo3") && saved;
    }
    {
        ui::Form5 form(assignment, &mainWindow);
        saved = Shoot(form, folder, "form5", "Combo2") && saved;
    }
    {
        ui::Form6 form(assignment, &mainWindow);
        saved = Shoot(form, folder, "form6", {}) && saved;
    }
    {
        ui::Form7 form(assignment, &mainWindow);
        saved = Shoot(form, folder, "form7", {}) && saved;
    }
    return saved ? 0 : 1;
}
