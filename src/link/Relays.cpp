/*
 * Converts a relay byte to its sum and back; RelaysFor needs weights that rise with the bit, and
 * gives 0 for a negative value.
 */
#include "link/Relays.h"

int RelaySum(const RelayWeights& weights, quint8 relays)
{
    int sum = 0;
    for (int bit = 0; bit < kRelaysInBank; ++bit)
        if (relays & (1 << bit))
            sum += weights[bit];
    return sum;
}

quint8 RelaysFor(const RelayWeights& weights, qint64 value)
{
    quint8 relays = 0;
    for (int bit = kRelaysInBank - 1; bit >= 0; --bit) {
        if (weights[bit] <= value) {
            value -= weights[bit];
            relays |= 1 << bit;
        }
    }
    return relays;
}
