// A private folder for the files the checks import and export, made once per process, in memory
// where the system offers it.
#pragma once

#include <QByteArray>
#include <QString>

namespace starbridge::fuzz {

// The path of `name` in the folder.
QString FuzzFile(const QString& name);
void WriteFuzzFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFuzzFile(const QString& path);

}  // namespace starbridge::fuzz
