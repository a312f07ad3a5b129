// A pictured remote: a drawing of the remote with every key pressed, and one clickable cell per
// key that draws the key raised on top. Hiding a cell shows its key pressed.
//
// From the keyboard the panel is one stop of the tab order: the arrow keys move a focus ring to
// the nearest offered key in their direction, and Space or Enter presses that key as a click does.
#pragma once

#include <QSvgRenderer>
#include <QWidget>
#include <future>
#include <memory>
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
    QWidget* cellWidget(int cell);
    // The cell the arrow keys have reached; the focus ring shows it while the panel has focus.
    int currentCell() const { return current_; }
    // Where the ring is drawn around the current cell, in the panel's coordinates.
    QRect focusRing() const;
    // Begins reading the drawing on another thread, for a panel that the window will show when it
    // opens: the rest of the window is built and the receiver probed meanwhile, and showing the
    // panel waits only for what is left of the reading.
    void StartReadingDrawing();

signals:
    // A click only reports the cell: the window decides whether it selects the key and then
    // calls HighlightCell.
    void cellClicked(int cell);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void EnsureDrawn();
    void ForgetDrawing();
    // Marks chosen_ by the panel's rule on the cells, once they are made.
    void ShowChosen();
    void setCurrent(int cell);
    // The nearest offered cell from the current one in the direction (dx, dy); -1 for none.
    int nextCell(int dx, int dy) const;
    QRect cellBounds(int index) const;
    RemoteCell* cell(int index) const;
    bool alwaysHidden(int index) const;
    QRectF placeInPanel(const QRectF& inDrawing) const;

    PanelDescription description_;
    static constexpr int NoCell = -1;

    std::unique_ptr<QSvgRenderer> picture_;  // while shown
    std::future<bool> reading_;  // into picture_, which nothing else touches until it is done
    QRectF backgroundBounds_;
    std::vector<RemoteCell*> cells_;
    int current_ = 0;
    int chosen_ = NoCell;
};

}  // namespace starbridge::ui
