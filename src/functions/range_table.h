// Tables whose rows map a run of consecutive values onto a run of consecutive values, so that
// "a" to "z" is one row and a single character is a row of one.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace starbridge::functions {

template <class From, class To>
struct RangeRow {
    From first;
    From last;
    To firstTo;  // what `first` maps to; the values after it follow in step
};

// Rows are tried in order; the first that holds `value` decides.
template <class From, class To, std::size_t N>
constexpr std::optional<To> MapByRange(const std::array<RangeRow<From, To>, N>& rows, From value)
{
    for (const RangeRow<From, To>& row : rows)
        if (row.first <= value && value <= row.last)
            return static_cast<To>(row.firstTo + (value - row.first));
    return std::nullopt;
}

}  // namespace starbridge::functions
