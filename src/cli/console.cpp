#include "console.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "messages/control_escapes.h"
#include "messages/exit_status.h"
#include "text/system_errors.h"
#include "text/translate.h"

namespace starbridge::cli {

void Console::Stream::Write(std::string_view text)
{
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size() && error == 0)
        error = errno != 0 ? errno : EIO;
}

void Console::Stream::Flush()
{
    errno = 0;
    if (std::fflush(file) != 0 && error == 0)
        error = errno != 0 ? errno : EIO;
}

Console::Console() : outTerminal_(::isatty(STDOUT_FILENO) == 1), errTerminal_(::isatty(STDERR_FILENO) == 1) {}

Console::Console(std::FILE* out, std::FILE* err, std::FILE* in)
    : outTerminal_(false), errTerminal_(false), out_{out}, err_{err}, in_(in)
{
}

void Console::EndBarLine()
{
    if (!barLineOpen_)
        return;
    barLineOpen_ = false;
    err_.Write("\n");
    err_.Flush();
}

void Console::Print(std::string_view line)
{
    EndBarLine();
    out_.Write(messages::EscapeControls(line, messages::Layout::Kept));
    out_.Write("\n");
    out_.Flush();
}

void Console::PrintText(std::string_view text)
{
    out_.Write(text);
    out_.Flush();
}

void Console::Tell(std::string_view line)
{
    EndBarLine();
    err_.Write(messages::EscapeControls(line));
    err_.Write("\n");
    err_.Flush();
}

bool Console::Confirm(std::string_view question)
{
    EndBarLine();
    err_.Write(messages::EscapeControls(question));
    err_.Write(" [y/N] ");
    err_.Flush();
    char* line = nullptr;
    std::size_t capacity = 0;
    const ssize_t length = ::getline(&line, &capacity, in_);
    std::string answer = length > 0 ? std::string(line, static_cast<std::size_t>(length)) : std::string();
    std::free(line);
    if (length < 0) {
        err_.Write("\n");
        err_.Flush();
        return false;
    }
    if (answer.ends_with('\n'))
        answer.pop_back();
    return answer == "y" || answer == "Y" || answer == "yes" || answer == "是";
}

int Console::Close(int status)
{
    // Buffered bytes may only now meet a full disk, and some file systems report a failed write
    // only when the file is closed. The descriptor is closed rather than the stream, so that
    // anything written later at exit fails quietly instead of touching a closed stream.
    out_.Flush();
    // A standard output closed from the start is no failure as long as nothing was to be written.
    errno = 0;
    if (::close(STDOUT_FILENO) != 0 && errno != EBADF && out_.error == 0)
        out_.error = errno != 0 ? errno : EIO;
    if (out_.error != 0)
        Tell(text::Fill(text::Tr("cli", "无法写入标准输出：%1。"), {text::SystemErrorReason(out_.error)}));
    err_.Flush();
    if ((out_.error != 0 || err_.error != 0) && status == ExitDone)
        return ExitFileFailed;
    return status;
}

Console::ProgressBar::ProgressBar(Console& console, std::string label) : console_(console), label_(std::move(label))
{
}

Console::ProgressBar::~ProgressBar()
{
    // The finished bar stays on its line; what follows starts on the next.
    console_.EndBarLine();
}

void Console::ProgressBar::Show(const transfer::ProgressUpdate& update)
{
    if (!console_.errTerminal_ || update.cells == shown_)
        return;
    shown_ = update.cells;
    const std::string bar = std::string(static_cast<std::size_t>(shown_), '#') +
                            std::string(static_cast<std::size_t>(transfer::StripCells - shown_), '.');
    console_.err_.Write("\r" + label_ + " [" + bar + "]");
    console_.err_.Flush();
    console_.barLineOpen_ = true;
}

}  // namespace starbridge::cli
