// A progress strip: a grey box with a row of 22 cells over it, lit from the left as a transfer
// goes on. Strip A (cells Picture2(0..21) left to right, over Text2) sits in the settings-file
// group, strip B (Picture2(43..22), over Text3) in the per-mode transfer group. Display only;
// screen readers know it as a progress bar whose value is the share of cells lit, in percent.
#pragma once

#include <QWidget>

#include "transfer/progress.h"

namespace starbridge::ui {

class ProgressStrip : public QWidget {
    Q_OBJECT

public:
    ProgressStrip(transfer::Strip strip, QWidget* parent);  // names it Text2 or Text3

    // Lights the first `cells` cells from the left and puts out the others; painted with the
    // window's next paint.
    void showCells(int cells);
    int litCells() const { return lit_; }
    // The share of the cells lit, 0..100.
    int percentShown() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int lit_ = 0;
};

}  // namespace starbridge::ui
