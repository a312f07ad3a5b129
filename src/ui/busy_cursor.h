// The busy cursor over every window of the program for as long as this lives: during a transfer
// the window takes no input and refuses to close, and the cursor tells the user so.
#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace starbridge::ui {

class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace starbridge::ui
