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

    // The header first, then the rows. Tab-separated unless aligned. An aligned table wider than
    // `width` columns (0: no limit) is shown in bands one under another, split between columns,
    // each band headed by the first `repeated` columns again and parted from the last by an
    // empty line; a row with nothing in a band's own columns is left out of it.
    std::vector<std::string> Lines(bool aligned, int width = 0, std::size_t repeated = 1) const;

private:
    std::string Line(const std::vector<std::string>& row, const std::vector<std::size_t>& columns,
                     const std::vector<int>& widths) const;

    std::vector<std::string> header_;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace starbridge::cli
