// "已设定功能": one row a mode, its name and what the selected key does in it (Label9(0..7)).
// Screen readers find each description under its mode's name, the function as its description.
#pragma once

#include <QGroupBox>
#include <array>

#include "language/language.h"
#include "protocol/report.h"

class QLabel;

namespace starbridge::ui {

inline QString NoKeyText() { return language::QTr("window", "无按键"); }

class ModeDescriptions : public QGroupBox {
    Q_OBJECT

public:
    explicit ModeDescriptions(QWidget* parent);

    void setDescription(ModeIndex m, const QString& text);
    void showNoKey();  // every row reads "无按键"
    QString description(ModeIndex m) const;

private:
    void show(ModeIndex m, const QString& text);

    std::array<QLabel*, ModeCount> descriptions_{};
};

}  // namespace starbridge::ui
