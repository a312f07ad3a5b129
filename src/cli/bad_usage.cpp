#include "commands.h"
#include "messages/exit_status.h"

namespace starbridge::cli {

int BadUsage(Console& console, const std::string& command, const std::string& problem)
{
    console.Tell("starbridge-cli：" + problem + "。");
    console.Tell(command.empty() ? std::string("用“starbridge-cli --help”查看用法。")
                                 : "用“starbridge-cli help " + command + "”查看用法。");
    return ExitBadUsage;
}

}  // namespace starbridge::cli
