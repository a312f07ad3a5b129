// Where starbridge-cli speaks: results on standard output, messages and questions on standard
// error, answers from standard input. Progress bars are drawn only on a terminal, so that a pipe
// or a log file receives plain lines.
//
// Everything but help and version carries text from outside (file names, arguments, JSON fields,
// receiver bytes), so its control characters are escaped on the way out (control_escapes.h):
// nothing a file name holds can move the cursor or retitle the terminal.
//
// A result that cannot be written is a failure like any other: the first failed write of each
// stream is remembered, and Close says so at the end of the run.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "transfer/progress.h"

namespace starbridge::cli {

class Console {
public:
    // Standard output, standard error and standard input.
    Console();
    // Other streams, none of them a terminal: a test's, in memory.
    Console(std::FILE* out, std::FILE* err, std::FILE* in);

    bool outputIsTerminal() const { return outTerminal_; }
    // Whether a result could not be written to standard output.
    bool outputFailed() const { return out_.error != 0; }

    // Results, one line each; the tabs and line breaks of a table or a JSON document are kept.
    void Print(std::string_view line);
    // The program's own text as it is, on standard output: help and version, which end in their
    // own newline.
    void PrintText(std::string_view text);
    // Messages, errors and prompts, one line each.
    void Tell(std::string_view line);

    // Asks `question` on standard error and reads one line of answer: true for y, yes or 是.
    // No answer (end of input) is no.
    bool Confirm(std::string_view question);

    // Flushes standard output and standard error, closes standard output, and returns the status:
    // `status`, or the file-error status in place of success when a result or a message did not
    // reach its stream (said on standard error while it still takes text).
    int Close(int status);

    // A bar of the transfer's 22 cells on standard error while it runs; nothing off a terminal.
    // Whatever is said while it shows starts on a line of its own.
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
    // One stream and the error number of its first failed write (0 while none failed).
    struct Stream {
        std::FILE* file;
        int error = 0;
        void Write(std::string_view text);
        void Flush();
    };

    // Ends the progress bar's line, if one is drawn, so the next text starts on a line of its own.
    void EndBarLine();

    bool outTerminal_;
    bool errTerminal_;
    Stream out_{stdout};
    Stream err_{stderr};
    std::FILE* in_ = stdin;
    bool barLineOpen_ = false;
};

}  // namespace starbridge::cli
