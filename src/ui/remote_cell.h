// One key cell of a remote panel: the key drawn raised, over the panel's drawing of it pressed.
#pragma once

#include <QRectF>
#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace starbridge::ui {

class RemoteCell : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool bordered READ bordered NOTIFY borderedChanged)

public:
    // picture: the drawing of the whole panel, which outlives the cell; bounds: where the
    // element lies in the panel's coordinates.
    RemoteCell(QSvgRenderer& picture, const QString& element, const QRectF& bounds, QWidget* panel);

    bool bordered() const { return bordered_; }
    void setBordered(bool bordered);

    // For assistive technology: a cell never offered is not there at all; a chosen one is a
    // pressed toggle, whether its panel hides it or frames it; the panel's current one has the
    // keyboard focus while the panel has it.
    bool offered() const { return offered_; }
    void setOffered(bool offered) { offered_ = offered; }
    bool chosen() const { return chosen_; }
    void setChosen(bool chosen) { chosen_ = chosen; }
    bool current() const { return current_; }
    void setCurrent(bool current) { current_ = current; }

    // What a click does, also for assistive technology.
    void press() { emit clicked(); }

signals:
    void clicked();
    void borderedChanged(bool bordered);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QSvgRenderer& picture_;
    QString element_;
    QRectF bounds_;
    bool bordered_ = false;
    bool offered_ = true;
    bool chosen_ = false;
    bool current_ = false;
    bool down_ = false;   // the left button went down on the cell and is still held
    bool under_ = false;  // ... and the pointer is over the cell
};

}  // namespace starbridge::ui
