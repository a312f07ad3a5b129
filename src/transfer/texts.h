// What the transfers say to the user, in the user's language. The window shows these in its
// status line and message boxes; the command-line program prints them.
#pragma once

#include <QString>

#include "language/language.h"

namespace starbridge::transfer::text {

// The buttons that start the transfers; the command line labels its progress bar with them.
inline QString ExportSettingsCaption() { return language::QTr("transfer", "导出设定"); }
inline QString ImportSettingsCaption() { return language::QTr("transfer", "导入设定"); }
inline QString ClearSettingsCaption() { return language::QTr("transfer", "清空设定"); }
inline QString ImportModeDataCaption() { return language::QTr("transfer", "导入到控制器"); }
inline QString ExportModeDataCaption() { return language::QTr("transfer", "从控制器导出"); }
inline QString ClearModeDataCaption() { return language::QTr("transfer", "清空控制器"); }

// File dialogs and the overwrite question.
inline QString SaveDialogTitle() { return language::QTr("transfer", "保存文件"); }
inline QString OpenDialogTitle() { return language::QTr("transfer", "打开文件"); }
inline QString OverwriteQuestion() { return language::QTr("transfer", "是否覆盖原文件？"); }
inline QString OverwriteTitle() { return language::QTr("transfer", "文件已存在"); }

// Settings files of learned codes; the closing texts go to the key status line.
inline QString SettingsExported() { return language::QTr("transfer", "遥控器码导出成功！"); }
inline QString SettingsImported() { return language::QTr("transfer", "遥控器码导入成功!"); }
inline QString SettingsCleared() { return language::QTr("transfer", "所有按键设定已清空！"); }
inline QString SettingsFileMismatch() { return language::QTr("transfer", "您选择的文件不匹配！"); }
inline QString ClearSettingsQuestion() { return language::QTr("transfer", "是否清除所有按键设定？"); }
inline QString ClearSettingsTitle() { return language::QTr("transfer", "清空按键设定"); }

// Receiver data by mode; the closing texts are message boxes.
inline QString ModeDataExported() { return language::QTr("transfer", "控制器数据导出成功!"); }
inline QString ModeDataImported() { return language::QTr("transfer", "控制器数据导入成功!"); }
inline QString ModeDataCleared() { return language::QTr("transfer", "数据清除成功!"); }
inline QString ModeDataFileMismatch() { return language::QTr("transfer", "您选择的模式和文件不匹配！"); }
inline QString ClearModeDataQuestion() { return language::QTr("transfer", "是否清除所选功能设定？"); }
inline QString ClearModeDataTitle() { return language::QTr("transfer", "清空功能设定"); }

}  // namespace starbridge::transfer::text
