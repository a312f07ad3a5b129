// The main window. It only assembles: it creates the groups, places them, and connects them
// through the key selection and Initialization, the two things every group shares.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "language/language.h"
#include "transfer/progress.h"
#include "twips.h"
#include "window_context.h"

namespace starbridge::ui {

inline QString MainWindowCaption() { return language::QTr("window", "澄羽电脑遥控器 - 让娱乐变得更简单！"); }

class BlockedWait;
class ProgramEnding;
class FunctionButtons;
class ModeDataGroup;
class SettingsFilesGroup;
class KeyGridGroup;
class ModeDescriptions;
class ModeSelectionGroup;
class ModeSwitchGroup;
class RemoteChoice;
class RemotePanel;

// The selected key. keyno is 0 while no key is selected; keyindex keeps naming the last selected
// key after the selection has ended (the power-on key's learn command carries it).
struct KeySelectionState {
    int keyno = 0;
    KeyIndex keyindex = 0;
    bool keyselected = false;
};

class Form1 : public QWidget, private WindowContext {
    Q_OBJECT

public:
    Form1(CommandPort& port, Prompts& prompts, BlockedWait& wait, ProgramEnding& ending, QWidget* parent = nullptr);
    ~Form1() override;

    // Selects key n (1..64): reads and shows its code and its function in every mode.
    void SelectKey(int keyNumber);
    // Ends the key selection and resets the display; sends nothing.
    void Initialization() override;
    // Shows exactly one of the remote pictures or the key grid; the selection stays.
    void ShowRemoteModel(int model);

    // The size of the fixed layout in pixels: the window's size when the screen has room for it.
    static QSize LayoutSize();

    const KeySelectionState& selection() const { return selection_; }
    OperationGuard& guard() override { return guard_; }

protected:
    // Closing the window ends the program, also during learning, whenever the close arrives;
    // while any other operation talks to the receiver the close is refused.
    void closeEvent(QCloseEvent* event) override;

private:
    // What the groups ask of the window.
    CommandPort& port() override { return port_; }
    Prompts& prompts() override { return prompts_; }
    bool hasSelection() const override { return selection_.keyselected; }
    KeyIndex selectedKey() const override { return selection_.keyindex; }
    ModeSelection selectedModes() const override;
    void PumpEvents() override;
    void setKeyStatus(const QString& text) override;
    void enableAllKeyButtons() override;

    void Place(QWidget& group, const TwipsRect& twips);

    CommandPort& port_;
    Prompts& prompts_;
    BlockedWait& wait_;
    OperationGuard guard_;
    KeySelectionState selection_;
    transfer::LastPercentage lastPercentage_;  // shared by the two transfer groups' progress

    // The fixed layout, in a scroll area that fills the window; every group is placed in it.
    QWidget* layout_;
    ModeDescriptions* descriptions_;
    RemoteChoice* remoteChoice_;
    KeyGridGroup* keyGrid_;
    ModeSelectionGroup* modeSelection_;
    ModeSwitchGroup* modeSwitch_;
    FunctionButtons* functionButtons_;
    SettingsFilesGroup* settingsFiles_;
    ModeDataGroup* modeData_;
    std::vector<RemotePanel*> panels_;
    // The areas of the remote column, by remote model; one is shown at a time.
    std::vector<QWidget*> remoteAreas_;
};

}  // namespace starbridge::ui
