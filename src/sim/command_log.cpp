#include "command_log.h"

#include <cerrno>

#include "protocol/requests.h"
#include "sim_error.h"
#include "text/translate.h"

namespace starbridge::sim {

CommandLog::CommandLog(const std::string& path) : file_(std::fopen(path.c_str(), "ae")), path_(path)
{
    if (!file_)
        throw SimError(SystemErrorText(text::Fill(text::Tr("sim", "无法打开日志文件“%1”"), {path}), errno));
}

void CommandLog::Record(const Report& command)
{
    if (!file_)
        return;
    const std::string line = request::Describe(command) + "\n";
    if (std::fputs(line.c_str(), file_.get()) < 0 || std::fflush(file_.get()) != 0)
        throw SimError(SystemErrorText(text::Fill(text::Tr("sim", "无法写入日志文件“%1”"), {path_}), errno));
}

}  // namespace starbridge::sim
