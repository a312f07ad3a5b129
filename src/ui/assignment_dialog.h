// What the six function dialogs share: the key and modes they write to, the OK and Cancel
// buttons, their colour, icon and fixed size, and where they open.
#pragma once

#include <QDialog>
#include <QString>
#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "actions/assignment.h"
#include "functions/function_entry.h"
#include "language/language.h"
#include "prompts.h"
#include "protocol/command_port.h"
#include "twips.h"

class QComboBox;

namespace starbridge::ui {

// Taken when the dialog opens; the main window is disabled meanwhile, so nothing it does can
// change them while the dialog is open.
struct Assignment {
    CommandPort& port;
    Prompts& prompts;
    KeyIndex k;
    ModeSelection modes;
};

// The dialog's size and the top of its row of buttons, in twips.
struct DialogGeometry {
    int width;
    int height;
    int buttonTop;
};

// A drop-down list that opens as a short scrolling list below itself, whatever the style's habit.
void ShowAsScrollingList(QComboBox& list);

// A word of the function tables (a key's or a command's name) in the user's language.
QString FunctionWord(std::string_view name);
// Adds a function table's name to a list as the user reads it; ChosenFunction gives back the
// table's own name of the current item, which is what the tables look up.
void AddFunctionItem(QComboBox& list, std::string_view name);
std::string ChosenFunction(const QComboBox& list);

// A framed drop-down list of named functions, in the table's order, the first one chosen.
QComboBox* PlaceFunctionList(QWidget* dialog, const QString& frameName, const QString& frameCaption,
                             TwipsRect framePlace, const QString& listName, TwipsRect listPlace,
                             std::span<const functions::NamedEntry> items);

inline QString OkCaption() { return language::QTr("window", "确定"); }
inline QString CancelCaption() { return language::QTr("window", "取消"); }

class AssignmentDialog : public QDialog {
    Q_OBJECT

public:
    const Assignment& assignment() const { return assignment_; }

    // Shows the dialog modally until it is closed. Should the link end the program during a
    // write, the dialog closes and the ending is thrown on from here, outside Qt's slots.
    int Run();

protected:
    AssignmentDialog(const Assignment& assignment, const QString& objectName, const QString& caption,
                     DialogGeometry geometry, QWidget* parent);

    // Sends the choice to the receiver. False keeps the dialog open, with nothing sent.
    virtual bool WriteChoice() = 0;

    // Once every control is made, before the dialog is first shown, each takes the light scheme.
    bool event(QEvent* event) override;
    // Orders Tab by the screen once every control of the dialog exists, and starts at the top.
    void showEvent(QShowEvent* event) override;

private:
    Assignment assignment_;
    std::exception_ptr ending_;
    bool tabsOrdered_ = false;
};

}  // namespace starbridge::ui
