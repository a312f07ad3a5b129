// How far a transfer has come, as the window's progress strips show it: a whole percentage
// turned into a count of cells lit from the left, and when the window should paint them.
#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace starbridge::transfer {

class Plan;

inline constexpr int StripCells = 22;

// Strip A sits under the settings-file buttons, strip B under the mode choice. They share the
// percentage table but for one row: strip B lights its fourth cell one percent earlier.
enum class Strip { A, B };

// x = numerator / denominator rounded to the nearest whole number, a half to the even one.
// Both are non-negative; the denominator is positive.
constexpr int RoundHalfEven(long numerator, long denominator)
{
    const long quotient = numerator / denominator;
    const long twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && quotient % 2 != 0))
        return static_cast<int>(quotient + 1);
    return static_cast<int>(quotient);
}

// Cells lit for a percentage p (0 and up).
int CellsFor(Strip strip, int percentage);

// The percentage of the last bulk step, kept by whoever runs the transfers for as long as it
// runs them: it is not reset between transfers, so a transfer paints on its own only at
// multiples of 3 above what an earlier one reached.
struct LastPercentage {
    int value = 0;
};

struct ProgressUpdate {
    int cells = 0;         // cells lit from the left, 0..22
    bool repaint = false;  // paint the window now
};

using ProgressCallback = std::function<void(const ProgressUpdate&)>;

// What a front end hears from a running transfer. Either may be empty.
struct TransferObserver {
    // The file is ready and nothing has been sent yet: the window ends its key selection here.
    std::function<void()> ready;
    ProgressCallback progress;
    // An import's file is a pipe whose writer has not come yet: called every so often meanwhile.
    // Throwing from it (the front ends throw link::Cancelled) gives up the transfer before
    // anything is sent.
    std::function<void()> waiting = {};
    // A transfer that reads before it writes (--only-changes) has read and planned: `plan` knows
    // the receiver's bytes where it writes, and nothing is written yet. Throwing from it gives up
    // the transfer before its first write.
    std::function<void(const Plan& plan)> planned = {};
};

// One strip during one transfer: cells only ever light up, never go out, until the next
// transfer starts by putting them all out.
class StripProgress {
public:
    StripProgress(Strip strip, ProgressCallback callback) : strip_(strip), callback_(std::move(callback)) {}

    // All cells out; `repaint` paints that at once.
    void Clear(bool repaint);
    // Lights the cells of `percentage` (never fewer than are lit) and tells the front end.
    void Show(int percentage, bool repaint);
    // Paints what is lit.
    void Repaint();
    // The bulk rule: paint when the percentage reaches a multiple of 3 above the last one, then
    // remember it.
    void ShowBulk(int percentage, LastPercentage& last);

    int cells() const { return cells_; }

private:
    void Tell(bool repaint);

    Strip strip_;
    ProgressCallback callback_;
    int cells_ = 0;
    std::optional<int> shownPercentage_;  // the percentage the cells were last lit for
};

}  // namespace starbridge::transfer
