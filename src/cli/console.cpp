#include "console.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace starbridge::cli {

namespace {

void Line(std::FILE* to, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), to);
    std::fputc('\n', to);
    std::fflush(to);
}

}  // namespace

Console::Console() : outTerminal_(::isatty(STDOUT_FILENO) == 1), errTerminal_(::isatty(STDERR_FILENO) == 1) {}

void Console::Print(std::string_view line) { Line(stdout, line); }

void Console::Tell(std::string_view line) { Line(stderr, line); }

bool Console::Confirm(std::string_view question)
{
    std::fwrite(question.data(), 1, question.size(), stderr);
    std::fputs(" [y/N] ", stderr);
    std::fflush(stderr);
    std::string answer;
    if (!std::getline(std::cin, answer)) {
        std::fputc('\n', stderr);
        return false;
    }
    return answer == "y" || answer == "Y" || answer == "yes" || answer == "是";
}

Console::ProgressBar::ProgressBar(Console& console, std::string label) : console_(console), label_(std::move(label))
{
}

Console::ProgressBar::~ProgressBar()
{
    // The finished bar stays on its line; what follows starts on the next.
    if (shown_ >= 0)
        std::fputc('\n', stderr);
    std::fflush(stderr);
}

void Console::ProgressBar::Show(const transfer::ProgressUpdate& update)
{
    if (!console_.errTerminal_ || update.cells == shown_)
        return;
    shown_ = update.cells;
    const std::string bar = std::string(static_cast<std::size_t>(shown_), '#') +
                            std::string(static_cast<std::size_t>(transfer::StripCells - shown_), '.');
    std::fprintf(stderr, "\r%s [%s]", label_.c_str(), bar.c_str());
    std::fflush(stderr);
}

}  // namespace starbridge::cli
