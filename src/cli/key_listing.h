// What `show` prints: for each key its learned code and its function in some modes, as the
// window words them, and the power-on key's code; an aligned table, tab-separated lines, or JSON.
#pragma once

#include <QJsonObject>
#include <optional>
#include <string>
#include <vector>

#include "actions/key_codes.h"
#include "console.h"

namespace starbridge::cli {

struct ListedKey {
    int number = 0;                                  // 1..64
    std::optional<LearnedCode> code;        // when the source holds codes
    std::vector<std::string> functions;              // one per listed mode, in order
};

struct KeyListing {
    std::vector<ModeIndex> modes;                    // the modes listed, in order
    std::vector<ListedKey> keys;
    std::optional<LearnedCode> powerKey;
    // Where it came from: a receiver, or a file of a kind.
    std::string file;                                // empty: the receiver
    std::string fileKind;                            // "settings", "mode" or "all-modes"
};

// {"learned": …, "customer": …, "data": …}
QJsonObject CodeJson(const LearnedCode& code);

// {"source": "receiver"}, or {"source": "file", "file": …, "kind": …}.
QJsonObject SourceJson(const std::string& file, const std::string& fileKind);

// The language the function texts are printed in, as a JSON output names it: "zh-CN" or "en".
QString TextsLanguage();

void PrintTable(Console& console, const KeyListing& listing);
void PrintJson(Console& console, const KeyListing& listing);

}  // namespace starbridge::cli
