// The contrast ratio of two colours as the accessibility guidelines define it, from 1 (the same
// luminance) to 21 (black on white). Text wants 4.5 or more, focus marks and other parts of
// controls 3 or more.
#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

namespace starbridge::test {

// The sRGB standard's threshold, 0.04045 (older texts of the guidelines give 0.03928; no 8-bit
// value lies between the two).
inline double RelativeLuminance(const QColor& c)
{
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

inline double Contrast(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace starbridge::test
