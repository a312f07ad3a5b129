// Rows of cells, shown as an aligned table on a terminal and as tab-separated lines elsewhere,
// so that a script can cut the columns apart.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace starbridge::cli {

// Terminal columns a UTF-8 text takes: two for a Chinese character or a full-width sign.
int DisplayWidth(std::string_view text);

class TextTable {
public:
    explicit TextTable(std::vector<std::string> header) : header_(std::move(header)) {}
    void AddRow(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }

    // The header first, then the rows.
    std::vector<std::string> Lines(bool aligned) const;

private:
    std::vector<std::string> header_;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace starbridge::cli
