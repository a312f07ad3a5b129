// Reading the file an import restores and writing the file an export saves, with a message that
// names the file and the reason whenever that fails.
//
// An import opens its file for reading only, so a read-only backup can be restored. An export
// writes into a temporary file beside the target and puts it in place only once every byte is
// in, so a transfer that ends halfway leaves the user's old file as it was.
#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <optional>

namespace starbridge::transfer {

// What went wrong with a file, worded for the user; empty when all went well.
using FileProblem = std::optional<QString>;

struct FileContents {
    QByteArray bytes;
    FileProblem problem;
};

// Reads at most `limit` bytes of the file at `path`; a longer file gives `limit` bytes, which is
// enough to refuse it by its length.
FileContents ReadWholeFile(const QString& path, qint64 limit);

class ExportFile {
public:
    explicit ExportFile(const QString& path) : path_(path), file_(path) {}

    // Creates the temporary file beside the target.
    FileProblem Create();
    FileProblem Write(const char* bytes, qint64 count);
    // Puts the complete file in place of any old one.
    FileProblem Commit();

    const QString& path() const { return path_; }

private:
    QString path_;
    QSaveFile file_;
};

}  // namespace starbridge::transfer
