#pragma once

#include <cstdint>
#include <vector>

// The song generator's own random source: the same seed gives the same song
// on every machine and compiler (no standard distributions involved).
class SongRandom {
public:
    explicit SongRandom(std::uint64_t seed) : state_(seed) { }

    std::uint64_t Next();
    // A whole number in [low, high).
    int Range(int low, int high);
    // True with the given probability.
    bool Chance(double probability);

    template <class T> const T& Pick(const std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(Range(0, static_cast<int>(items.size())))];
    }

private:
    std::uint64_t state_;
};
