// The tuner's two banks of relays. Bit i of a relay byte engages the relay of weight i.
#pragma once

#include <QtGlobal>

#include <array>

inline constexpr int kRelaysInBank = 8;
using RelayWeights = std::array<int, kRelaysInBank>;

inline constexpr RelayWeights s_rgwCapacitors{10, 22, 40, 82, 150, 300, 660, 1360};      // pF
inline constexpr RelayWeights s_rgwInductors{50, 110, 230, 480, 1000, 2100, 4400, 9000}; // nH

int RelaySum(const RelayWeights& weights, quint8 relays);

// Takes each relay that still fits, the largest first; what is left over is dropped.
quint8 RelaysFor(const RelayWeights& weights, qint64 value);
