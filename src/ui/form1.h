// The main window.
#pragma once

#include <QWidget>

namespace starbridge::ui {

inline const QString MainWindowCaption = QStringLiteral("澄羽电脑遥控器 - 让娱乐变得更简单！");

class Form1 : public QWidget {
public:
    explicit Form1(QWidget* parent = nullptr);
};

}  // namespace starbridge::ui
