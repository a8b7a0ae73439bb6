/*
 * Hashes a seed text into a 64-bit state and draws repeatable numbers from it; each draw advances
 * the state, so the order of calls matters.
 */
#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>

namespace sv::artwork {

/// A generator that gives the same numbers on every platform, which the standard distributions do not.
class Random {
public:
    explicit Random(const QString& seed) {
        for (const QChar letter : seed)
            state = (state ^ letter.unicode()) * 0x100000001b3;
    }

    double unit() {
        std::uint64_t z = state += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        // The top 53 bits fit a double exactly, so the result is at least 0 and never reaches 1.
        return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1p-53;
    }
    double between(double low, double high) { return low + (high - low) * unit(); }
    double around(double reach) { return between(-reach, reach); }
    bool chance(double probability) { return unit() < probability; }

    template <typename T>
    T pick(std::initializer_list<T> choices) {
        // Needs at least one choice. With three of them, a draw of 0.7 gives index 2.
        return choices.begin()[static_cast<std::size_t>(unit() * static_cast<double>(choices.size()))];
    }

private:
    std::uint64_t state = 0xcbf29ce484222325;
};

} // namespace sv::artwork
