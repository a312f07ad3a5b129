/*
 * Appends one line per received command or press to a file, flushing after each so a reader sees
 * it while the simulator runs. A default-constructed log holds no file and Append returns at once;
 * an open or write failure throws SimError naming the path and the errno text.
 */
#include "command_log.h"

#include <cerrno>
#include <cstdio>

#include "protocol/requests.h"
#include "sim_error.h"
#include "text/translate.h"

namespace starbridge::sim {

// "a" appends; the glibc "e" flag sets close-on-exec on the descriptor.
CommandLog::CommandLog(const std::string& path) : file_(std::fopen(path.c_str(), "ae")), path_(path)
{
    if (!file_) {
        const int error = errno;  // before the text is looked up, which may set it
        throw SimError(SystemErrorText(text::Fill(text::Tr("sim", "无法打开日志文件“%1”"), {path}), error));
    }
}

void CommandLog::Record(const Report& command) { Append(request::Describe(command)); }

void CommandLog::Record(const PressRequest& press)
{
    char what[64] = "";
    // The wait is cast to long long to match %lld whatever the duration's own count type.
    std::snprintf(what, sizeof what, " (press %d %d, flag %d, wait %lld ms)", press.code.customer, press.code.data,
                  press.code.flag, static_cast<long long>(press.wait.count()));
    // The line starts with the encoded press packet in hex, then its decoded fields.
    Append(request::Hex(EncodePress(press)) + what);
}

void CommandLog::Append(const std::string& line)
{
    if (!file_)
        return;
    // A negative fputs or a nonzero fflush both count as a failed write.
    if (std::fputs((line + "\n").c_str(), file_.get()) < 0 || std::fflush(file_.get()) != 0) {
        const int error = errno;  // before the text is looked up, which may set it
        throw SimError(SystemErrorText(text::Fill(text::Tr("sim", "无法写入日志文件“%1”"), {path_}), error));
    }
}

}  // namespace starbridge::sim
