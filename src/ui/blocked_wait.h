// Keeps the windows painted while the program blocks on the receiver, without letting the
// user act: input that arrives meanwhile is dropped, not replayed when the wait ends.
#pragma once

#include <QObject>
#include <functional>

namespace starbridge::ui {

class BlockedWait : public QObject {
public:
    // One slice of the wait: paint what is due, drop what the user did, closing included.
    void Pump();
    // The same, for a wait that only the user can end (learning waits for a remote key): a
    // request to close a window runs `onClose`, which ends the program. Nothing is pending then.
    void PumpClosable(const std::function<void()>& onClose);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> onClose_;
};

}  // namespace starbridge::ui
