// A second copy of the window, refused, brings the running window to the front, as single-instance
// programs do: the running window listens on a socket in the user's private runtime folder, and
// the refused copy calls it there before it ends.
#pragma once

#include <QObject>
#include <QString>
#include <string>

#include "link/unique_fd.h"

class QSocketNotifier;
class QWidget;

namespace starbridge::ui {

// Where the running window listens; empty when there is no private runtime folder.
QString FrontCallsSocket();

class FrontCalls : public QObject {
    Q_OBJECT

public:
    // Listens at `socket` for as long as this lives. Only this copy listens: it holds the
    // single-instance lock, so a socket left there by a copy that crashed is replaced.
    FrontCalls(QWidget& window, const QString& socket);
    ~FrontCalls() override;

private:
    void Answer();

    QWidget& window_;
    std::string path_;
    link::UniqueFd listening_;
    QSocketNotifier* calls_ = nullptr;
};

// Asks the window listening at `socket` to come to the front; nothing happens when none does.
void CallToTheFront(const QString& socket);

}  // namespace starbridge::ui
