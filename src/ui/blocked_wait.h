// Keeps the windows painted while the program blocks on the receiver, without letting the
// user act: input that arrives meanwhile is dropped, not replayed when the wait ends.
#pragma once

#include <QObject>

#include "link/cancelled.h"

namespace starbridge::ui {

class BlockedWait : public QObject {
    Q_OBJECT

public:
    // One slice of the wait: paint what is due, drop what the user typed or clicked.
    void Pump();
    // The same, for a wait that only the user can end (learning waits for a remote key). Throws
    // link::Cancelled{WindowClosed} when the main window was closed during the slice: the wait
    // has no time limit and nothing is pending during it, so the program ends without waiting
    // further.
    void PumpAwaitingKey();

    // Whether a wait for a remote key is under way: the main window may then be closed.
    bool awaitingKey() const { return awaitingKey_; }
    // The main window was closed during a wait for a remote key; that wait ends.
    void Abandon() { abandoned_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool awaitingKey_ = false;
    bool abandoned_ = false;
};

}  // namespace starbridge::ui
