// What the transfers say to the user. The window shows these in its status line and message
// boxes; the command-line program prints them.
#pragma once

#include <QString>

namespace starbridge::transfer::text {

// The buttons that start the transfers; the command line labels its progress bar with them.
inline const QString ExportSettingsCaption = QStringLiteral("导出设定");
inline const QString ImportSettingsCaption = QStringLiteral("导入设定");
inline const QString ClearSettingsCaption = QStringLiteral("清空设定");
inline const QString ImportModeDataCaption = QStringLiteral("导入到控制器");
inline const QString ExportModeDataCaption = QStringLiteral("从控制器导出");
inline const QString ClearModeDataCaption = QStringLiteral("清空控制器");

// File dialogs and the overwrite question.
inline const QString SaveDialogTitle = QStringLiteral("保存文件");
inline const QString OpenDialogTitle = QStringLiteral("打开文件");
inline const QString OverwriteQuestion = QStringLiteral("是否覆盖原文件？");
inline const QString OverwriteTitle = QStringLiteral("文件已存在");

// Settings files of learned codes; the closing texts go to the key status line.
inline const QString SettingsExported = QStringLiteral("遥控器码导出成功！");
inline const QString SettingsImported = QStringLiteral("遥控器码导入成功!");
inline const QString SettingsCleared = QStringLiteral("所有按键设定已清空！");
inline const QString SettingsFileMismatch = QStringLiteral("您选择的文件不匹配！");
inline const QString ClearSettingsQuestion = QStringLiteral("是否清除所有按键设定？");
inline const QString ClearSettingsTitle = QStringLiteral("清空按键设定");

// Receiver data by mode; the closing texts are message boxes.
inline const QString ModeDataExported = QStringLiteral("控制器数据导出成功!");
inline const QString ModeDataImported = QStringLiteral("控制器数据导入成功!");
inline const QString ModeDataCleared = QStringLiteral("数据清除成功!");
inline const QString ModeDataFileMismatch = QStringLiteral("您选择的模式和文件不匹配！");
inline const QString ClearModeDataQuestion = QStringLiteral("是否清除所选功能设定？");
inline const QString ClearModeDataTitle = QStringLiteral("清空功能设定");

}  // namespace starbridge::transfer::text
