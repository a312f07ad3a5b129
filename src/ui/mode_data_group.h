// "导入导出" (Frame1(0)): the function data of one mode or of all modes imported into the receiver
// (Command4), exported from it (Command2) or cleared (Command6), with the mode chosen in
// Combo6(0) and progress strip B below it.
#pragma once

#include <QGroupBox>

#include "transfer/mode_data.h"
#include "window_context.h"

class QComboBox;

namespace starbridge::ui {

class ProgressStrip;

class ModeDataGroup : public QGroupBox {
    Q_OBJECT

public:
    // `last` is the window's last percentage, shared with the settings files.
    ModeDataGroup(WindowContext& context, transfer::LastPercentage& last, QWidget* parent);

    // The click handlers, each run as the window's one operation.
    void importData();
    void exportData();
    void clearData();

    QComboBox& modeChoice() { return *modes_; }
    ProgressStrip& strip() { return *strip_; }

private:
    transfer::ModeChoice ChosenMode() const;
    void Import();
    void Export();
    void Clear();

    WindowContext& context_;
    transfer::LastPercentage& last_;
    QComboBox* modes_;
    ProgressStrip* strip_;
};

}  // namespace starbridge::ui
