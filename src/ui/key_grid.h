// The custom remote's 64 numbered key buttons, Command1(1) to Command1(64), in 4 columns and 16
// rows; the disabled button marks the selected key.
//
// From the keyboard the grid is one stop of the tab order, as the pictured remotes are: the arrows
// move a focus ring over the grid, Home and End to the ends of the row (with Ctrl to key 1 and
// key 64), Page Up and Page Down by a quarter of the grid, and Space or Enter presses the key as a
// click does. The ring stays on a key once it is selected, though its button is then disabled.
#pragma once

#include <QPushButton>
#include <QWidget>
#include <array>

#include "protocol/report.h"

namespace starbridge::ui {

class KeyGrid : public QWidget {
    Q_OBJECT

public:
    // Takes its place in `group`, the custom remote's group box.
    explicit KeyGrid(QWidget* group);

    QPushButton& key(int keyNumber) const { return *keys_[static_cast<std::size_t>(keyNumber - 1)]; }
    void enableAllKeys();
    void markSelectedKey(int keyNumber);  // enables every button but that key's

    // The key the ring is on; the ring shows while the grid has the focus.
    int currentKey() const { return current_; }
    // Where the ring is drawn around the current key, in the grid's coordinates.
    QRect focusRing() const;

    // The key the keyboard reaches from `keyNumber` by `key` (with `modifiers`); 0 for a key
    // that moves nothing.
    static int KeyReached(int keyNumber, int key, Qt::KeyboardModifiers modifiers);

signals:
    void keyClicked(int keyNumber);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setCurrent(int keyNumber);
    void TellCurrentKey();

    std::array<QPushButton*, KeyCount> keys_{};
    int current_ = 1;
};

}  // namespace starbridge::ui
