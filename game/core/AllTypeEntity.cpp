/*
 * Converts between entity kinds and their names through one table indexed by the enum's number.
 * ToString indexes it directly, while AllTypeEntityFromString searches it, so both directions
 * depend on the same order. The table is constant and static, which lets ToString return a
 * reference instead of a copy.
 */
#include "game/core/AllTypeEntity.h"
#include <array>

namespace {
// Entry i must name the enum member with value i: sndwBread is 3 and stands fourth. The compiler
// does not compare the two lists, so a swapped pair would give wrong names both ways. A new kind
// needs its enum member, its entry at the same place and a higher kAllTypeEntityCount. Too many
// entries do not compile; too few leave empty strings at the end, which an empty name would then
// match.
const std::array<std::string, kAllTypeEntityCount> kNames = {"none",
                                                             "plate",
                                                             "fork",
                                                             "sndwBread",
                                                             "sndwCheese",
                                                             "sndwCucumber",
                                                             "sndwOmelette",
                                                             "sndwOnion",
                                                             "sndwSalad",
                                                             "sndwSausage",
                                                             "sndwTomato",
                                                             "burgerBeefCutlet",
                                                             "burgerBun",
                                                             "burgerBun2",
                                                             "burgerCheese2",
                                                             "burgerChickenCutlet",
                                                             "burgerPickle",
                                                             "cakeCake",
                                                             "cakeCakeStuffed",
                                                             "cakeDessertBanana",
                                                             "cakeDessertBerry",
                                                             "cakeDessertHeart",
                                                             "cakeDessertKiwi",
                                                             "cakeDessertMix",
                                                             "cakeDessertOrange",
                                                             "cakeDessertStrawberry",
                                                             "fruitDragon",
                                                             "fruitKiwano",
                                                             "fruitKiwi",
                                                             "fruitMelon",
                                                             "fruitOrange",
                                                             "fruitPineapple",
                                                             "fruitWatermelon",
                                                             "fruitZavitok1",
                                                             "fruitZavitok2",
                                                             "sushiAcne",
                                                             "sushiAvocado",
                                                             "sushiOctopus",
                                                             "sushiRice",
                                                             "sushiSalmon",
                                                             "sushiScallop",
                                                             "sushiShrimp",
                                                             "sushiTuna",
                                                             "sushiWassabi"};
// A named object because ToString returns a reference, which a temporary could not back. It is not
// in the table, so looking up "unknown" gives no kind.
const std::string kUnknown = "unknown";
} // namespace

const std::string& ToString(AllTypeEntity kind)
{
    auto i = static_cast<int32_t>(kind);
    // The enum can hold any int32_t, so both ends are tested before the cast to size_t: 43 gives
    // "sushiWassabi", while 44 and -1 give "unknown".
    return i >= 0 && i < kAllTypeEntityCount ? kNames[static_cast<size_t>(i)] : kUnknown;
}

std::optional<AllTypeEntity> AllTypeEntityFromString(const std::string& name)
{
    // The match is exact, including case: "fork" gives 2, "Fork" gives nothing. "none" is a found
    // kind, not the empty result.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<AllTypeEntity>(i);
    return std::nullopt;
}
