/*
 * Counts passed and failed checks and prints each result, note, timing figure and the closing
 * summary as one VMTEST line on standard output, flushed at once.
 */
#include "check_log.h"

#include <algorithm>
#include <cstdio>

namespace starbridge::vmtest {

void CheckLog::Check(bool ok, const std::string& name, const std::string& why)
{
    (ok ? passed_ : failed_) += 1;
    if (ok)
        std::printf("VMTEST PASS %s\n", name.c_str());
    else
        std::printf("VMTEST FAIL %s: %s\n", name.c_str(), why.empty() ? "condition not met" : why.c_str());
    std::fflush(stdout);
}

void CheckLog::Info(const std::string& text)
{
    std::printf("VMTEST INFO %s\n", text.c_str());
    std::fflush(stdout);
}

void CheckLog::Figure(const std::string& name, std::vector<Micros> samples)
{
    if (samples.empty())
        return;
    std::sort(samples.begin(), samples.end());
    // Nearest-rank percentiles.
    auto rank = [&](double p) {
        // Ceiling of p times n taken as a 1-based rank, less one: for 20 samples p=0.95 gives
        // 19.999999, so index 18, the 19th smallest; the min keeps the index in range.
        const auto at = static_cast<std::size_t>(p * static_cast<double>(samples.size()) + 0.999999) - 1;
        return samples[std::min(at, samples.size() - 1)].count() / 1000.0;
    };
    std::printf("VMTEST FIGURE %s: n=%zu median=%.3f ms p95=%.3f ms max=%.3f ms\n", name.c_str(), samples.size(),
                rank(0.5), rank(0.95), samples.back().count() / 1000.0);
    std::fflush(stdout);
}

int CheckLog::Finish()
{
    std::printf("VMTEST SUMMARY %d passed, %d failed\n", passed_, failed_);
    std::fflush(stdout);
    // A run in which no check passed also exits 1, so an empty run never reads as success.
    return failed_ == 0 && passed_ > 0 ? 0 : 1;
}

}  // namespace starbridge::vmtest
