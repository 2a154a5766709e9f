#pragma once

// How readable one colour is on another, by WCAG 2's definitions: the
// relative luminance of an sRGB colour and the contrast ratio of two.

namespace weekcal {

// An sRGB colour, each channel from 0 (none) to 1 (full).
struct SrgbColour {
    double Red = 0;
    double Green = 0;
    double Blue = 0;
};

// The contrast WCAG asks of normal text on its background (level AA).
inline constexpr double kTextContrast = 4.5;

// A channel of sRGB, 0 to 1, in linear light (0 to 1).
double LinearChannel(double channel);

// The colour's relative luminance: 0 for black, 1 for white.
double RelativeLuminance(const SrgbColour& colour);

// The contrast ratio of two colours, in either order: from 1 (the same
// luminance) to 21 (black and white).
double ContrastRatio(const SrgbColour& a, const SrgbColour& b);

}  // namespace weekcal
