// The log of every command a virtual receiver receives, and of every key press handed to it: one
// line each, appended and flushed at once, so that a test can read it while the receiver runs and
// wait for what it logs rather than for a guessed time.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "press_control.h"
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
    // A press in the same form, its packet and what it asks, e.g.
    // "50 07 08 55 00 00 ea 60 (press 7 8, flag 85, wait 60000 ms)". Logged as it arrives: with
    // no learn command waiting, the line means that the receiver now holds the press.
    void Record(const PressRequest& press);

private:
    void Append(const std::string& line);

    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    std::string path_;
};

}  // namespace starbridge::sim
