// Keeps the windows painted while the program blocks on the receiver, without letting the
// user act: input that arrives meanwhile is dropped, not replayed when the wait ends.
#pragma once

#include <QObject>

namespace starbridge::ui {

class BlockedWait : public QObject {
public:
    // One slice of the wait: paint what is due, drop what the user did.
    void Pump();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace starbridge::ui
