// The log of every command a virtual receiver receives: one line each, appended and flushed at
// once, so that a test can read it while the receiver runs.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "protocol/report.h"

namespace starbridge::sim {

class CommandLog {
public:
    CommandLog() = default;  // logs nothing
    // Opens `path` for appending; throws SimError when it cannot.
    explicit CommandLog(const std::string& path);

    // One line: the eight bytes in hex and what they ask, e.g.
    // "05 fe 00 40 00 41 02 00 (read 64..65, count 2)".
    void Record(const Report& command);

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    std::string path_;
};

}  // namespace starbridge::sim
