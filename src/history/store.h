// The history of the command line's changes: one file per entry in a folder only the user can
// read (0700, files 0600), the newest kept. An entry is on the disk before the change's first
// write is sent, so that even kill -9 or a crash leaves it behind, marked unfinished.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "entry.h"

namespace starbridge::history {

// <state>/starbridge/history; empty when there is no state folder.
std::string DefaultFolder();

// The variable that turns recording off when set to anything but empty or "0".
inline constexpr char OffVariable[] = "STARBRIDGE_NO_HISTORY";
bool OffByEnvironment();

struct Limits {
    int entries = 100;
    std::int64_t bytes = 10 * 1024 * 1024;
};

class Store {
public:
    explicit Store(std::string folder, Limits limits = {});

    // Writes `entry` and flushes it to the disk, its name set; then drops the oldest entries
    // beyond the limits. Empty, or why it could not be written (a sentence in Chinese).
    std::string Record(Entry& entry);
    // Writes `entry` again, marked finished. Empty, or why it could not.
    std::string MarkFinished(Entry& entry);
    // Every entry that can be read, newest first.
    std::vector<Entry> Entries() const;

private:
    std::string Prepare() const;
    std::string Write(const Entry& entry) const;
    void Prune(const std::string& newest) const;

    std::string folder_;
    Limits limits_;
};

}  // namespace starbridge::history
