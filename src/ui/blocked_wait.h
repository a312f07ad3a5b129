// Keeps the windows painted while the program blocks on the receiver, without letting the
// user act: input that arrives meanwhile is dropped, not replayed when the wait ends.
#pragma once

#include <QObject>

namespace starbridge::ui {

// Thrown out of a painted wait once the user has closed the main window during learning: the
// wait for a remote key has no time limit, so the program ends without waiting further, and
// before anything of the learned code is written.
struct WaitAbandoned {};

class BlockedWait : public QObject {
    Q_OBJECT

public:
    // One slice of the wait: paint what is due, drop what the user typed or clicked. Throws
    // WaitAbandoned when the main window accepted a close during the slice: the close is taken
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
