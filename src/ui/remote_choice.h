// "遥控器选择": the list of remote models (Combo10).
#pragma once

#include <QGroupBox>

class QComboBox;

namespace starbridge::ui {

// The items, in list order. Item 3 is the custom remote with the numbered key grid.
enum RemoteModel { Remote1, Remote2, Remote3, CustomRemote, Rc26Remote, RemoteModelCount };

class RemoteChoice : public QGroupBox {
    Q_OBJECT
public:
    explicit RemoteChoice(QWidget* parent);
    QComboBox& list() { return *list_; }

signals:
    void modelChosen(int model);

private:
    QComboBox* list_;
};

}  // namespace starbridge::ui
