// Reading the file an import restores and writing the file an export saves, with a message that
// names the file and the reason whenever that fails.
//
// An import opens its file for reading only, so a read-only backup can be restored. An export
// writes into a temporary file beside the target and puts it in place only once every byte is
// on the disk, so a transfer that ends halfway or a disk that fills up leaves the user's old
// file as it was. Only a regular file is ever replaced: a device, a pipe or a socket of the
// same name is refused.
//
// A symbolic link at the target's name is followed, so that a link to a backup stays a link, but
// only where the kernel itself would follow it (see ExportFile::Create).
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "system_path.h"

namespace starbridge::transfer {

// What went wrong with a file, worded for the user; empty when all went well.
using FileProblem = std::optional<QString>;

struct FileContents {
    QByteArray bytes;
    FileProblem problem;
};

// Reads at most `limit` bytes of the file at `path`; a longer file gives `limit` bytes, which is
// enough to refuse it by its length. A pipe is read until its writer closes it; while no writer
// has come, `waiting` is called every so often and may throw to give up.
FileContents ReadWholeFile(const SystemPath& path, qint64 limit, const std::function<void()>& waiting = {});

// A problem when `path` leads to a pipe, a device or a socket: the window imports from files
// only, since such a source may keep it waiting without end for a writer.
FileProblem RefuseUnlessFile(const SystemPath& path);

// What QSaveFile would do, done here because it falls short of what a backup needs:
//  - It renames its temporary file over whatever has the name, so a device, a pipe or a socket
//    would be replaced by a plain file; here only a regular file (or a link to one) is replaced.
//  - It ignores a failed fsync. A network or quota-bound file system may accept the bytes into
//    memory and find out only then that they do not fit; here that failure keeps the old file.
//  - It takes a QString, which cannot hold a name that is not text in the locale's encoding; here
//    the name's bytes are used exactly as given.
//  - It follows symbolic links itself, so the kernel's protection against links that another user
//    plants in /tmp never applies; here a link is followed only where the kernel would follow it.
//  - Its temporary file stays behind when a signal ends the program; here it is removed then too
//    (signal_cleanup.h).
class ExportFile {
public:
    explicit ExportFile(const SystemPath& path) : path_(path) {}
    // A file that was not committed is removed.
    ~ExportFile();
    ExportFile(const ExportFile&) = delete;
    ExportFile& operator=(const ExportFile&) = delete;

    // Creates the temporary file beside the target. A symbolic link at the name is followed only
    // where the kernel would follow it: never another user's link in a sticky folder that
    // everyone may write to, unless that user owns the folder.
    FileProblem Create();
    FileProblem Write(const char* bytes, qint64 count);
    // Sees every byte onto the disk, then puts the file in place of any old one.
    FileProblem Commit();

    const SystemPath& path() const { return path_; }

private:
    FileProblem Failed(int error);
    void Discard();

    SystemPath path_;
    QByteArray target_;     // the name with symbolic links followed: the file replaced
    QByteArray temporary_;  // empty once put in place or removed
    int descriptor_ = -1;
    int remembered_ = -1;   // where the temporary name waits for a signal (signal_cleanup.h)
};

}  // namespace starbridge::transfer
