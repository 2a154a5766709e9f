// WCAG 2's relative luminance and contrast ratio of sRGB colours.

#include "runtime/Contrast.h"

#include <algorithm>
#include <cmath>

namespace weekcal {

double LinearChannel(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const SrgbColour& colour) {
    return 0.2126 * LinearChannel(colour.Red) + 0.7152 * LinearChannel(colour.Green) +
           0.0722 * LinearChannel(colour.Blue);
}

double ContrastRatio(const SrgbColour& a, const SrgbColour& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace weekcal
