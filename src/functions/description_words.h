// The fixed words of the descriptions that the text of a function is read back by as well.
// The separators belong to the words: ASCII colons for the mouse, keyboard and command
// families, full-width colons for multimedia and media-center ones.
#pragma once

#include <string_view>

namespace starbridge::functions::words {

inline constexpr std::string_view Undefined = "未定义";
inline constexpr std::string_view MousePrefix = "鼠标: ";
inline constexpr std::string_view KeyboardPrefix = "键盘:";
inline constexpr std::string_view MultimediaPrefix = "多媒体：";
inline constexpr std::string_view MediaCenterPrefix = "MCE媒体中心：";
inline constexpr std::string_view CommandPrefix = "命令:";
inline constexpr std::string_view StartStopText = "启动/停止 控制器";
inline constexpr std::string_view ModeSwitchFrom = "从模式";
// A run command's stored character that types nothing printable.
inline constexpr std::string_view UnknownCharacter = "□";

}  // namespace starbridge::functions::words
