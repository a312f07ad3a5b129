#include "text_table.h"

#include <algorithm>

#include "text/utf8.h"

namespace starbridge::cli {

namespace {

constexpr int ColumnGap = 2;

struct WideRange {
    char32_t first;
    char32_t last;
};

// The East Asian wide and full-width blocks that the program's texts use.
constexpr WideRange WideRanges[] = {
    {0x1100, 0x115F},   // Hangul Jamo
    {0x2E80, 0x303E},   // CJK radicals, punctuation
    {0x3041, 0x33FF},   // kana, CJK symbols
    {0x3400, 0x4DBF},   // CJK extension A
    {0x4E00, 0x9FFF},   // CJK unified ideographs
    {0xA000, 0xA4CF},   // Yi
    {0xAC00, 0xD7A3},   // Hangul syllables
    {0xF900, 0xFAFF},   // CJK compatibility ideographs
    {0xFE30, 0xFE4F},   // CJK compatibility forms
    {0xFF00, 0xFF60},   // full-width forms
    {0xFFE0, 0xFFE6},   // full-width signs
    {0x20000, 0x3FFFD}, // CJK extensions B and later
};

int WidthOf(char32_t c)
{
    for (const WideRange& range : WideRanges)
        if (c >= range.first && c <= range.last)
            return 2;
    return 1;
}

}  // namespace

int DisplayWidth(std::string_view text)
{
    int width = 0;
    for (const char32_t c : utf8::DecodeLoosely(text))
        width += WidthOf(c);
    return width;
}

std::vector<std::string> TextTable::Lines(bool aligned, int width, std::size_t repeated) const
{
    std::vector<const std::vector<std::string>*> all{&header_};
    for (const auto& row : rows_)
        all.push_back(&row);

    std::vector<int> widths;
    for (const auto* row : all) {
        widths.resize(std::max(widths.size(), row->size()), 0);
        for (std::size_t c = 0; c < row->size(); ++c)
            widths[c] = std::max(widths[c], DisplayWidth((*row)[c]));
    }

    std::vector<std::string> lines;
    if (!aligned) {
        for (const auto* row : all) {
            std::string line;
            for (std::size_t c = 0; c < row->size(); ++c)
                line += (c == 0 ? "" : "\t") + (*row)[c];
            lines.push_back(std::move(line));
        }
        return lines;
    }

    // Bands of columns, each as many as fit beside the repeated ones (at least one).
    repeated = std::min(repeated, widths.size());
    std::vector<std::size_t> lead;
    int leadWidth = 0;
    for (std::size_t c = 0; c < repeated; ++c) {
        lead.push_back(c);
        leadWidth += (c == 0 ? 0 : ColumnGap) + widths[c];
    }
    std::vector<std::vector<std::size_t>> bands{lead};
    int used = leadWidth;
    for (std::size_t c = repeated; c < widths.size(); ++c) {
        const int needed = (bands.back().empty() ? 0 : ColumnGap) + widths[c];
        if (width > 0 && used + needed > width && bands.back().size() > repeated) {
            bands.push_back(lead);
            used = leadWidth;
        }
        used += (bands.back().empty() ? 0 : ColumnGap) + widths[c];
        bands.back().push_back(c);
    }

    for (std::size_t b = 0; b < bands.size(); ++b) {
        if (b > 0)
            lines.emplace_back();
        for (const auto* row : all) {
            const bool hasOwn = std::any_of(bands[b].begin() + static_cast<std::ptrdiff_t>(repeated), bands[b].end(),
                                            [row](std::size_t c) { return c < row->size(); });
            if (row != &header_ && bands.size() > 1 && !hasOwn)
                continue;
            lines.push_back(Line(*row, bands[b], widths));
        }
    }
    return lines;
}

// One row's cells in the given columns, padded to their widths; no padding after the last.
std::string TextTable::Line(const std::vector<std::string>& row, const std::vector<std::size_t>& columns,
                            const std::vector<int>& widths) const
{
    std::size_t last = 0;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i] < row.size())
            last = i;
    std::string line;
    for (std::size_t i = 0; i <= last && i < columns.size(); ++i) {
        const std::size_t c = columns[i];
        const std::string cell = c < row.size() ? row[c] : std::string();
        line += cell;
        if (i < last)
            line.append(static_cast<std::size_t>(widths[c] - DisplayWidth(cell) + ColumnGap), ' ');
    }
    return line;
}

}  // namespace starbridge::cli
