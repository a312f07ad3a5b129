// "遥控器", the custom remote: 64 numbered key buttons (Command1(1..64)), the status line under
// them (Label16), learning and clearing the selected key, the settings-file group and the power-on
// key. Shown only for the custom remote; the disabled button marks the selected key also while
// the group is hidden.
#pragma once

#include <QGroupBox>

#include "accessible_role.h"
#include "key_grid.h"
#include "learning.h"
#include "twips.h"
#include "window_context.h"

class QLabel;
class QPushButton;

namespace starbridge::ui {

class KeyGridGroup : public QGroupBox {
    Q_OBJECT
public:
    KeyGridGroup(WindowContext& context, QWidget* parent);

    // The settings-file group sits inside this one, below the learning buttons.
    void placeSettingsGroup(QWidget& group);

    void enableAllKeys();
    void markSelectedKey(int keyNumber);  // enables every button but that key's
    void setStatus(const QString& text);  // Label16
    void setPowerKeyStatus(const QString& text);  // Labelp

    QPushButton& keyButton(int keyNumber) { return keys_->key(keyNumber); }
    QLabel& status() { return *status_; }
    QLabel& powerKeyStatus() { return *powerKeyStatus_; }

signals:
    void keyClicked(int keyNumber);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    KeyGrid* keys_;
    StatusLine* status_;
    StatusLine* powerKeyStatus_;
    Learning learning_;
};

}  // namespace starbridge::ui
