// What differs between two configurations, in the words `show` uses: one change a line, as text
// or as JSON.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <string>
#include <vector>

#include "actions/key_codes.h"
#include "configuration.h"
#include "console.h"

namespace starbridge::cli {

struct Change {
    enum class Part { Code, Function, PowerKey, Byte };

    Part part = Part::Function;
    int key = 0;   // 1..64, for a code or a function
    int mode = 0;  // 1..8, for a function
    // Codes and the power key: the codes themselves; functions: their descriptions.
    LearnedCode codeBefore{}, codeAfter{};
    std::string before{}, after{};
    // A byte: its address and values.
    int address = 0;
    Byte byteBefore = 0, byteAfter = 0;
    // A code or function whose reading on that side rests on bytes that were not known: that
    // side is left unsaid rather than guessed.
    bool beforeUnknown = false, afterUnknown = false;
};

// The changes from `before` to `after` over the scope: codes and functions key by key, then the
// power key, then, with `bytes`, every differing address of the scope. A function counts as
// changed when a byte its description reads differs.
std::vector<Change> Compare(const MemoryImage& before, const MemoryImage& after, const Scope& scope, bool bytes);
// The same for two images of which only the bytes at `known` are known, erased elsewhere on both
// sides alike (a history entry's): a side whose reading rests on a byte outside `known` is marked
// unknown.
std::vector<Change> CompareKnown(const MemoryImage& before, const MemoryImage& after, const AddressSet& known,
                                 const Scope& scope, bool bytes);

// "键5 模式2：键盘:a → 多媒体：静音", and so on.
std::string ChangeLine(const Change& change);
void PrintChanges(Console& console, const std::vector<Change>& changes);
// The changes as JSON objects: {"what": "function", "key": 5, "mode": 2, "old": …, "new": …}.
QJsonArray ChangesJson(const std::vector<Change>& changes);
// {"changes": […]} and whatever `header` holds.
void PrintChangesJson(Console& console, const std::vector<Change>& changes, QJsonObject header);

}  // namespace starbridge::cli
