// "整体设定" (FRAME2): the learned codes of all keys saved to a settings file (Command12), restored
// from one (Command11) or cleared (Command20), with progress strip A below. It sits inside the
// custom remote's group.
#pragma once

#include <QGroupBox>

#include "transfer/progress.h"
#include "window_context.h"

namespace starbridge::ui {

class ProgressStrip;

class SettingsFilesGroup : public QGroupBox {
    Q_OBJECT

public:
    // `last` is the window's last percentage, shared with the per-mode transfers.
    SettingsFilesGroup(WindowContext& context, transfer::LastPercentage& last, QWidget* parent);

    // The click handlers, each run as the window's one operation.
    void exportSettings();
    void importSettings();
    void clearSettings();

    ProgressStrip& strip() { return *strip_; }

private:
    void Export();
    void Import();
    void Clear();

    WindowContext& context_;
    transfer::LastPercentage& last_;
    ProgressStrip* strip_;
};

}  // namespace starbridge::ui
