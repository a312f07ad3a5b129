// The extra line shown under "控制器未连接！" when the receiver is there but may not be opened.
#pragma once

#include <string>

namespace starbridge::link {

std::string PermissionAdvice(const std::string& devicePath);

}  // namespace starbridge::link
