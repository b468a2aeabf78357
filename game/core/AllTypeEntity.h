#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Every kind of entity that can fall. The numbers are stored in saves and content.
enum class AllTypeEntity : int32_t {
    none = 0,
    plate = 1,
    fork = 2,
    sndwBread = 3,
    sndwCheese = 4,
    sndwCucumber = 5,
    sndwOmelette = 6,
    sndwOnion = 7,
    sndwSalad = 8,
    sndwSausage = 9,
    sndwTomato = 10,
    burgerBeefCutlet = 11,
    burgerBun = 12,
    burgerBun2 = 13,
    burgerCheese2 = 14,
    burgerChickenCutlet = 15,
    burgerPickle = 16,
    cakeCake = 17,
    cakeCakeStuffed = 18,
    cakeDessertBanana = 19,
    cakeDessertBerry = 20,
    cakeDessertHeart = 21,
    cakeDessertKiwi = 22,
    cakeDessertMix = 23,
    cakeDessertOrange = 24,
    cakeDessertStrawberry = 25,
    fruitDragon = 26,
    fruitKiwano = 27,
    fruitKiwi = 28,
    fruitMelon = 29,
    fruitOrange = 30,
    fruitPineapple = 31,
    fruitWatermelon = 32,
    fruitZavitok1 = 33,
    fruitZavitok2 = 34,
    sushiAcne = 35,
    sushiAvocado = 36,
    sushiOctopus = 37,
    sushiRice = 38,
    sushiSalmon = 39,
    sushiScallop = 40,
    sushiShrimp = 41,
    sushiTuna = 42,
    sushiWassabi = 43,
};

constexpr int32_t kAllTypeEntityCount = 44;

// The member name ("sndwBread"), as content files and logs write it.
const std::string& ToString(AllTypeEntity kind);
std::optional<AllTypeEntity> AllTypeEntityFromString(const std::string& name);
