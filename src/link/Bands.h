// The bands, in metres, by the amplifier's band index.
#pragma once

#include <array>

inline constexpr std::array kBandMetres{160, 80, 60, 40, 30, 20, 17, 15, 12, 10, 6};
inline constexpr int kBandCount = kBandMetres.size();
