#include "progress.h"

#include <algorithm>
#include <array>

namespace starbridge::transfer {

namespace {

// The highest percentage that still lights n cells, for n = 1..21; anything above the last row
// lights all 22.
constexpr std::array<int, StripCells - 1> StripAHighest = {
    3,  8,  13, 17, 22, 26, 30,  // 1..7 cells
    34, 40, 44, 49, 54, 58, 63,  // 8..14 cells
    67, 72, 76, 81, 85, 90, 94,  // 15..21 cells
};

// Strip B's third cell stops at 12, so 13 already lights its fourth.
constexpr std::array<int, StripCells - 1> StripBHighest = {
    3,  8,  12, 17, 22, 26, 30,
    34, 40, 44, 49, 54, 58, 63,
    67, 72, 76, 81, 85, 90, 94,
};

static_assert(std::is_sorted(StripAHighest.begin(), StripAHighest.end()));
static_assert(std::is_sorted(StripBHighest.begin(), StripBHighest.end()));

}  // namespace

int CellsFor(Strip strip, int percentage)
{
    const auto& highest = strip == Strip::A ? StripAHighest : StripBHighest;
    // The first row whose highest percentage is not below p.
    const auto row = std::lower_bound(highest.begin(), highest.end(), percentage);
    return static_cast<int>(row - highest.begin()) + 1;
}

void StripProgress::Tell(bool repaint)
{
    if (callback_)
        callback_({cells_, repaint});
}

void StripProgress::Clear(bool repaint)
{
    cells_ = 0;
    shownPercentage_.reset();
    Tell(repaint);
}

void StripProgress::Show(int percentage, bool repaint)
{
    // A long transfer takes dozens of steps to the percent; the cells change only with it.
    if (percentage != shownPercentage_) {
        cells_ = std::max(cells_, CellsFor(strip_, percentage));
        shownPercentage_ = percentage;
    }
    Tell(repaint);
}

void StripProgress::Repaint() { Tell(true); }

void StripProgress::ShowBulk(int percentage, LastPercentage& last)
{
    const bool repaint = percentage % 3 == 0 && percentage > last.value;
    Show(percentage, repaint);
    last.value = percentage;
}

}  // namespace starbridge::transfer
