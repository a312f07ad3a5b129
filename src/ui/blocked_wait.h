// Keeps the windows painted while the program blocks on the receiver, without letting the
// user act: input that arrives meanwhile is dropped, not replayed when the wait ends.
#pragma once

#include <QObject>

#include "link/cancelled.h"

namespace starbridge::ui {

class BlockedWait : public QObject {
    Q_OBJECT

public:
    // One slice of the wait: paint what is due, drop what the user typed or clicked. Throws
    // link::Cancelled{WindowClosed} when the main window accepted a close during the slice: the close is taken
    // whenever its event arrives, before, during or after the wait for a remote key.
    void Pump();

    // The main window accepted a close during the operation; the slice that delivered it ends
    // the operation.
    void Abandon() { abandoned_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool abandoned_ = false;
};

}  // namespace starbridge::ui
