// What learning says while it waits and when it ends. The window shows these in the key's status
// line, the power-on key's line and a message box; the command line prints them.
#pragma once

namespace starbridge::actions::text {

// Learning a key: the wait for the remote, then the search of the other slots for its code.
inline constexpr const char* PressRemoteKey = "请按遥控器按键......";
inline constexpr const char* SearchingForCode = "正在查找按键是否重定义......";
inline constexpr const char* CodeAlreadyUsed = "此按键码已被使用！";

// Learning the power-on key.
inline constexpr const char* PressRemoteForPowerKey = "请按遥控器...";
inline constexpr const char* PowerKeyLearned = "开机键设定成功！";

}  // namespace starbridge::actions::text
