// Where starbridge-cli speaks: results on standard output, messages and questions on standard
// error, answers from standard input. Progress bars are drawn only on a terminal, so that a pipe
// or a log file receives plain lines.
#pragma once

#include <string>
#include <string_view>

#include "transfer/progress.h"

namespace starbridge::cli {

class Console {
public:
    Console();

    bool outputIsTerminal() const { return outTerminal_; }

    // Results, one line each.
    void Print(std::string_view line);
    // Messages, errors and prompts, one line each.
    void Tell(std::string_view line);

    // Asks `question` on standard error and reads one line of answer: true for y, yes or 是.
    // No answer (end of input) is no.
    bool Confirm(std::string_view question);

    // A bar of the transfer's 22 cells on standard error while it runs; nothing off a terminal.
    class ProgressBar {
    public:
        ProgressBar(Console& console, std::string label);
        ~ProgressBar();
        ProgressBar(const ProgressBar&) = delete;
        ProgressBar& operator=(const ProgressBar&) = delete;
        void Show(const transfer::ProgressUpdate& update);

    private:
        Console& console_;
        std::string label_;
        int shown_ = -1;
    };

private:
    bool outTerminal_;
    bool errTerminal_;
};

}  // namespace starbridge::cli
