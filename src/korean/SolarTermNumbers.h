#pragma once

// The numbers of the 24 solar terms (24절기), one numbering for the program
// and for the almanac's generator (tools/almanac/): term k is the instant
// the Sun's apparent longitude reaches (285 + 15 k) mod 360 degrees, so
// that a solar year holds them in their order, 소한 (285°) first and 동지
// (270°) last.

#include <cstddef>

namespace weekcal {

enum SolarTermNumber : std::size_t {
    kSohan,         // 소한
    kDaehan,        // 대한
    kIpchun,        // 입춘
    kUsu,           // 우수
    kGyeongchip,    // 경칩
    kChunbun,       // 춘분, 0°
    kCheongmyeong,  // 청명
    kGogu,          // 곡우
    kIpha,          // 입하
    kSoman,         // 소만
    kMangjong,      // 망종
    kHaji,          // 하지, 90°
    kSoseo,         // 소서
    kDaeseo,        // 대서
    kIpchu,         // 입추
    kCheoseo,       // 처서
    kBaengno,       // 백로
    kChubun,        // 추분, 180°
    kHallo,         // 한로
    kSanggang,      // 상강
    kIpdong,        // 입동
    kSoseol,        // 소설
    kDaeseol,       // 대설
    kDongji,        // 동지, 270°
};

inline constexpr std::size_t kSolarTermCount = 24;
static_assert(kDongji + 1 == kSolarTermCount);

// The principal terms (중기), those at multiples of 30°: 대한, 우수, ...,
// 동지. A lunar month that holds none of their days is a leap month.
constexpr bool IsPrincipalTerm(std::size_t term) {
    return term % 2 == 1;
}

static_assert(IsPrincipalTerm(kChunbun) && IsPrincipalTerm(kDongji) && !IsPrincipalTerm(kIpchun));

}  // namespace weekcal
