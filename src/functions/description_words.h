// The fixed words of the descriptions that the text of a function is read back by as well, kept in
// Chinese and shown in either language through In(). The separators belong to the words: in
// Chinese, ASCII colons for the mouse, keyboard and command families, full-width colons for
// multimedia and media-center ones.
#pragma once

#include <string>
#include <string_view>

#include "text/translate.h"

namespace starbridge::functions::words {

inline constexpr const char* Undefined = SB_TEXT("functions", "未定义");
inline constexpr const char* MousePrefix = SB_TEXT("functions", "鼠标: ");
inline constexpr const char* KeyboardPrefix = SB_TEXT("functions", "键盘:");
inline constexpr const char* MultimediaPrefix = SB_TEXT("functions", "多媒体：");
inline constexpr const char* MediaCenterPrefix = SB_TEXT("functions", "MCE媒体中心：");
inline constexpr const char* CommandPrefix = SB_TEXT("functions", "命令:");
inline constexpr const char* StartStopText = SB_TEXT("functions", "启动/停止 控制器");
// A mode switch in mode %1 to mode %2, or to an erased target slot.
inline constexpr const char* ModeSwitchTo = SB_TEXT("functions", "从模式%1到模式%2");
inline constexpr const char* ModeSwitchToNothing = SB_TEXT("functions", "从模式%1到未设定");
inline constexpr const char* TargetNotSet = SB_TEXT("functions", "未设定");
// A run command's stored character that types nothing printable; the same in every language.
inline constexpr std::string_view UnknownCharacter = "□";

// A word of the function tables in `language`. Every language's words are at hand at once, since
// a configuration written in one is read in the other.
inline std::string In(text::Language language, std::string_view word)
{
    return text::TrIn(language, "functions", std::string(word).c_str());
}

}  // namespace starbridge::functions::words
