// The member names of a configuration in JSON: what `show --json` prints and `apply` reads back.
#pragma once

namespace starbridge::cli::field {

// The whole configuration.
inline constexpr char Keys[] = "keys";
inline constexpr char PowerKey[] = "powerKey";
// Where show read it; apply takes them and changes nothing for them.
inline constexpr char Source[] = "source";
inline constexpr char File[] = "file";
inline constexpr char Kind[] = "kind";
// The language of the function texts: "zh-CN" or "en". Each text is read in either, so apply takes
// the field and changes nothing for it.
inline constexpr char Language[] = "language";

// One key.
inline constexpr char Key[] = "key";
inline constexpr char Code[] = "code";
inline constexpr char Modes[] = "modes";

// A learned code.
inline constexpr char Learned[] = "learned";
inline constexpr char Customer[] = "customer";
inline constexpr char Data[] = "data";

// One mode of a key.
inline constexpr char Mode[] = "mode";
inline constexpr char Function[] = "function";

}  // namespace starbridge::cli::field
