#pragma once
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Vector3.h"
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

// The physics settings and queries. The game plays in the x-y plane; boxes are
// projected onto it, and z only decides whether two boxes share a depth.
class Physics {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kAllLayers = -1;
    // Scene units per Box2D metre: a piece (about 46 units) is about half a metre.
    static constexpr float kUnitsPerMetre = 100.f;
    static constexpr float kFixedDeltaTime = 1.f / 60.f;

    // Scene units per second squared.
    static Vector3 gravity();
    static void SetGravity(Vector3 g);

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Layers that `layer` collides with, as a bit mask.
    static uint32_t CollisionMask(int layer);

    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<const char*> names);

    // {"layers": {"Name": index, ...}, "ignore": [["NameA", "NameB"], ...]}.
    // A bad record is reported and changes nothing.
    static bool LoadSettings(const nlohmann::json& settings);
    static bool LoadSettingsFile(const std::string& path);
    // Every layer collides with every other, no names, default gravity.
    static void ResetSettings();

    // Queries see the scene as of the last physics step; this brings the bodies up to
    // the transforms now.
    static void SyncTransforms();

    // The nearest collider on `layerMask` that an unrotated box meets when moved from
    // `center` along `direction` over `maxDistance`. Colliders the box overlaps at the
    // start are not reported.
    static std::optional<RaycastHit> BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                             float maxDistance = 1e30f, int layerMask = kAllLayers);
};

} // namespace engine
