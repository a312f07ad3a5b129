// Text from outside the program (a file name, a field of a JSON file, an argument, bytes from a
// receiver) may hold control characters, and a terminal obeys them: an escape sequence in a file
// name can retitle the window, move the cursor or erase the line above. Every such text is shown
// through EscapeControls, so the user reads the characters instead of the terminal acting on them.
//
// Control characters become JSON's escapes (\n, \t, \r, \b, \f, otherwise \u001b and the like), so
// that a JSON document stays valid JSON with the same meaning when it is escaped line by line.
// Everything else is left as it is: Chinese, any printable Unicode, and bytes that are not UTF-8
// (a name in GBK is text in a GBK terminal; a UTF-8 terminal shows such a byte as a replacement).
// A backslash stays a backslash, so escaping twice changes nothing.
#pragma once

#include <string>
#include <string_view>

namespace starbridge::messages {

// Whether the tabs and line breaks of a text are its own layout (the columns of a table, the lines
// of a JSON document) rather than characters to show.
enum class Layout { Escaped, Kept };

// `text` with every C0 control, DEL and C1 control (U+0080 to U+009F) written as an escape.
std::string EscapeControls(std::string_view text, Layout layout = Layout::Escaped);

}  // namespace starbridge::messages
