/*
 * Holds tuning constants fixed at compile time, plus two switches that can change at run time. All
 * are static, so no GP object is needed and every user sees the same values.
 */
#pragma once
#include "engine/scene/Color.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"
#include <cstdint>

// The game's tuning values. Angles in degrees, times in seconds, lengths in scene
// units, speeds in scene units per second.
struct GP {
    // Test switches: a test build may turn them on before the run starts.
    static inline bool testOneSanswich = false;
    // A plain bool without synchronisation, so set it before other threads could read it.
    static inline bool testShowTheme = false;
    static constexpr float floatZero = 0.000001f;
    // The plate's default position; destroyYEntity lies 185 units below its y.
    static constexpr engine::Vector3 defaultPosV3Plate{0.f, -215.f, 0.f};
    static constexpr engine::Vector3 defaultAngelV3Plate{-9.f, 0.f, 0.f};
    static constexpr float destroyYEntity = -400.f;
    static constexpr float deltaForStackEntity = 23.f;
    static constexpr float deltaForStackPlate = 40.f;
    // Keep this at or above minSpeedFallEntity, so the pair stays a valid range.
    static constexpr float maxSpeedFallEntity = 250.f;
    static constexpr float minSpeedFallEntity = 180.f;
    // Fixed at compile time, unlike the test switches above.
    static constexpr bool useTowerWiggle = true;
    static constexpr float maxWiggleX = 25.f;
    static constexpr int32_t maxCountWiggleXForTower = 15;
    static constexpr float speedConnectEntityTower = 50.f;
    static constexpr float minSpeedConnectEntityTower = 20.f;
    static constexpr float wiggleFactor2 = 0.5f;
    static constexpr float heightPlate = 7.f;
    static constexpr int32_t countZones = 3;
    static constexpr float timeToSpawnFork = 3.f;
    static constexpr float timeToSpawnForkDelta = 1.f;
    static constexpr int32_t countLifeToDie = 5;
    static constexpr float timeForRessurect = 10.f;
    static constexpr float timeForShowNoThanks = 3.f;
    static constexpr float timeStartMovePlate = 0.5f;
    static constexpr int32_t scoreForOneFood = 1;
    static constexpr int32_t scoreForNextFood = 1;
    static constexpr engine::Vector2 canvasScalerReferenceResolution{1060.2f, 1877.6f};
    static constexpr int32_t offsetForkOnStart = 5;
    static constexpr int32_t offsetForkOnEnd = 10;
    static constexpr float timeBeetwinSandwich = 0.6f;
    static constexpr engine::Color colorZero{0.f, 0.f, 0.f, 0.f};
    // Differs from colorZero in keeping white under zero alpha, so raising alpha alone gives
    // white, not black.
    static constexpr engine::Color colorWhiteZero{1.f, 1.f, 1.f, 0.f};
    // Larger than both sides of canvasScalerReferenceResolution.
    static constexpr float outScreenPos = 2000.f;
    static constexpr float timeMoveFromPlate = 2.3f;
    static constexpr float timeEnergyOnTrack = 0.3f;
};
