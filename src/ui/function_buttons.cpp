/*
 * Builds the function-setting group: one button for each row of ButtonRows, each tied to a factory
 * for its dialog. A click runs OpenDialog under the context's guard. OpenDialog checks that a key
 * is selected and bundles the port, prompts, key and modes into an Assignment. It then disables
 * the main window while the dialog runs, calls the context's Initialization when the dialog is
 * accepted, and gives the focus back to the clicked button.
 */
#include "function_buttons.h"

#include <QPushButton>
#include <memory>

#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "form5.h"
#include "form6.h"
#include "form7.h"
#include "language/language.h"
#include "no_key_message.h"
#include "twips.h"
#include "window_style.h"

namespace starbridge::ui {

namespace {

// Each instantiation is a plain function matching DialogMaker, so the table below can hold its
// address in a constexpr array.
template <class Form>
AssignmentDialog* Make(const Assignment& assignment, QWidget* parent)
{
    return new Form(assignment, parent);
}

struct FunctionButton {
    const char* name;
    const char* caption;
    int top;  // within the group
    FunctionButtons::DialogMaker dialog;
};

constexpr int ButtonLeft = 480;
constexpr int ButtonWidth = 2775;
constexpr int ButtonHeight = 375;

// Each top is 480 below the one before, from 360 to 2760; the buttons are created in this order,
// which is also their default tab order.
constexpr auto ButtonRows = std::to_array<FunctionButton>({
    {"Command17", SB_TEXT("window", "标准键盘"), 360, &Make<Form2>},
    {"Command16", SB_TEXT("window", "标准鼠标动作"), 840, &Make<Form3>},
    {"Command15", SB_TEXT("window", "多媒体键与系统控制键"), 1320, &Make<Form4>},
    {"Command7", SB_TEXT("window", "MCE媒体中心"), 1800, &Make<Form5>},
    {"Command13", SB_TEXT("window", "运行命令"), 2280, &Make<Form6>},
    {"Command14", SB_TEXT("window", "启动/停止 设备"), 2760, &Make<Form7>},
});

}  // namespace

FunctionButtons::FunctionButtons(WindowContext& context, QWidget* mainWindow, QWidget* parent)
    : QGroupBox(language::QTr("window", "功能设定"), parent), context_(context), mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("Frame9"));
    Paint(*this, PanelColour);

    for (const FunctionButton& row : ButtonRows) {
        auto* button = PlaceControl<QPushButton>(this, QString::fromLatin1(row.name),
                                                 {ButtonLeft, row.top, ButtonWidth, ButtonHeight},
                                                 language::QTr("window", row.caption));
        connect(button, &QPushButton::clicked, this, [this, button, make = row.dialog] { OpenDialog(make, button); });
    }
}

void FunctionButtons::OpenDialog(DialogMaker make, QWidget* opener)
{
    context_.guard().Run([&] {
        if (!context_.hasSelection()) {
            context_.prompts().Message(MessageIcon::None, NoKeySelectedText());
            return;
        }
        const Assignment assignment{context_.port(), context_.prompts(), context_.selectedKey(),
                                    context_.selectedModes()};

        // Disabled before the dialog exists: a window made under a disabled one stays enabled,
        // while disabling the owner of an open dialog would disable the dialog too. Enabled
        // again on every way out, the link's ending included.
        bool written = false;
        {
            mainWindow_->setEnabled(false);
            const struct Enabling {
                QWidget* window;
                ~Enabling() { window->setEnabled(true); }
            } enabling{mainWindow_};
            // Declared after enabling, so it is destroyed first: the dialog is deleted before the
            // main window is enabled again.
            const std::unique_ptr<AssignmentDialog> dialog(make(assignment, mainWindow_));
            written = dialog->Run() == QDialog::Accepted;
        }
        // Only an accepted dialog leads to Initialization; a cancelled one leaves the window's
        // state as it was.
        if (written)
            context_.Initialization();
        // Disabling the window took the focus away; a keyboard user goes on from the button.
        opener->setFocus(Qt::OtherFocusReason);
        mainWindow_->raise();
        mainWindow_->activateWindow();
    });
}

}  // namespace starbridge::ui
