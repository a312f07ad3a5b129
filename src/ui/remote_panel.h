// A pictured remote: a drawing of the remote with every key pressed, and one clickable cell per
// key that draws the key raised on top. Hiding a cell shows its key pressed.
#pragma once

#include <QSvgRenderer>
#include <QWidget>
#include <vector>

#include "remote_panels.h"

namespace starbridge::ui {

class RemoteCell;

class RemotePanel : public QWidget {
    Q_OBJECT

public:
    explicit RemotePanel(const PanelDescription& description, QWidget* parent = nullptr);

    const PanelDescription& description() const { return description_; }

    int KeyOfCell(int cell) const;
    // Marks the chosen cell by its panel's rule; a cell the panel does not have changes nothing.
    void HighlightCell(int cell);
    // The resting state: every cell shown but the always-hidden ones, no border.
    void ResetHighlight();
    // nullptr for a cell the panel does not have.
    QWidget* cellWidget(int cell) const;

signals:
    // A click only reports the cell: the window decides whether it selects the key and then
    // calls HighlightCell.
    void cellClicked(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RemoteCell* cell(int index) const;
    bool alwaysHidden(int index) const;
    QRectF placeInPanel(const QString& element) const;

    PanelDescription description_;
    QSvgRenderer picture_;
    QRectF backgroundBounds_;
    std::vector<RemoteCell*> cells_;
};

}  // namespace starbridge::ui
