/*
 * Holds gravity, the layer matrix and the layer names in one process-wide Settings, which can be
 * filled before any PhysicsWorld exists. The world reads them as it runs: gravity when it is built
 * and at each step, the matrix when it filters a pair of fixtures. A change to the matrix also
 * tells the current world to treat its shapes as moved. Syncs and box casts are passed on to that
 * world, and without one they do nothing and hit nothing.
 */
#include "engine/physics/Physics.h"
#include "engine/log/Debug.h"
#include "engine/physics/PhysicsWorld.h"
#include <array>
#include <fstream>
#include <map>

namespace engine {

namespace {

// Bit b of masks[a] is set while layers a and b collide. SetPair keeps the matrix symmetric, so a
// lookup may start from either layer.
struct Settings {
    Vector3 gravity{0.f, -9.81f, 0.f};
    std::array<uint32_t, Physics::kLayerCount> masks;
    std::map<std::string, int> names;
    Settings() { masks.fill(0xFFFFFFFFu); }
};

Settings& S()
{
    static Settings s;
    return s;
}

// Contacts are found again under the new matrix.
void MatrixChanged()
{
    if (PhysicsWorld* w = PhysicsWorld::Get()) w->MarkAllMoved();
}

bool ValidLayer(int layer) { return layer >= 0 && layer < Physics::kLayerCount; }

void SetPair(Settings& s, int a, int b, bool ignore)
{
    // Ignoring layers 3 and 5 clears bit 5 of masks[3] and bit 3 of masks[5].
    if (ignore) {
        s.masks[static_cast<size_t>(a)] &= ~(1u << b);
        s.masks[static_cast<size_t>(b)] &= ~(1u << a);
    } else {
        s.masks[static_cast<size_t>(a)] |= 1u << b;
        s.masks[static_cast<size_t>(b)] |= 1u << a;
    }
}

bool Fail(const std::string& why)
{
    Debug::LogError("Physics settings rejected: " + why);
    return false;
}

// A layer named in the record, or given by number.
int LayerOf(const nlohmann::json& j, const std::map<std::string, int>& names)
{
    if (j.is_number_integer()) return ValidLayer(j.get<int>()) ? j.get<int>() : -1;
    if (!j.is_string()) return -1;
    auto it = names.find(j.get<std::string>());
    return it == names.end() ? -1 : it->second;
}

} // namespace

Vector3 Physics::gravity() { return S().gravity; }
void Physics::SetGravity(Vector3 g) { S().gravity = g; }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore)
{
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Debug::LogError("IgnoreLayerCollision: layers must be 0 to 31");
        return;
    }
    SetPair(S(), a, b, ignore);
    MatrixChanged();
}

bool Physics::GetIgnoreLayerCollision(int a, int b)
{
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return !((S().masks[static_cast<size_t>(a)] >> b) & 1u);
}

uint32_t Physics::CollisionMask(int layer) { return ValidLayer(layer) ? S().masks[static_cast<size_t>(layer)] : 0u; }

int Physics::NameToLayer(const std::string& name)
{
    auto it = S().names.find(name);
    return it == S().names.end() ? -1 : it->second;
}

std::string Physics::LayerToName(int layer)
{
    // The map is sorted by name, so of two names for one layer the alphabetically first is
    // returned.
    for (auto& [name, index] : S().names)
        if (index == layer) return name;
    return {};
}

int Physics::GetMask(std::initializer_list<const char*> names)
{
    uint32_t mask = 0;
    // Unknown names are skipped. Layers 2 and 5 give 4 | 32 = 36, and layer 31 sets the sign bit
    // of the result.
    for (const char* n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return static_cast<int>(mask);
}

bool Physics::LoadSettings(const nlohmann::json& j)
{
    if (!j.is_object()) return Fail("not a JSON object");
    // Filled on the side and moved in only at the end, so a rejected record leaves the settings
    // alone. Masks and names start from their defaults: a record replaces the earlier one instead
    // of adding to it. Gravity is not part of a record and is carried over.
    Settings next;
    next.gravity = S().gravity;
    // Read before "ignore", whose entries may use these names.
    if (j.contains("layers")) {
        if (!j["layers"].is_object()) return Fail("\"layers\" must map names to numbers");
        for (auto& [name, value] : j["layers"].items()) {
            if (!value.is_number_integer() || !ValidLayer(value.get<int>()))
                return Fail("layer \"" + name + "\" must be a number from 0 to 31");
            next.names[name] = value.get<int>();
        }
    }
    if (j.contains("ignore")) {
        if (!j["ignore"].is_array()) return Fail("\"ignore\" must be a list of layer pairs");
        for (auto& pair : j["ignore"]) {
            if (!pair.is_array() || pair.size() != 2) return Fail("every \"ignore\" entry is a pair of layers");
            int a = LayerOf(pair[0], next.names), b = LayerOf(pair[1], next.names);
            if (a < 0 || b < 0) return Fail("unknown layer in \"ignore\": " + pair.dump());
            SetPair(next, a, b, true);
        }
    }
    S() = std::move(next);
    MatrixChanged();
    return true;
}

bool Physics::LoadSettingsFile(const std::string& path)
{
    std::ifstream in(path);
    if (!in) return Fail("cannot open " + path);
    // With exceptions turned off, bad JSON comes back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) return Fail(path + " is not valid JSON");
    return LoadSettings(j);
}

void Physics::ResetSettings()
{
    S() = Settings();
    MatrixChanged();
}

void Physics::SyncTransforms()
{
    if (PhysicsWorld* w = PhysicsWorld::Get()) w->SyncTransforms();
}

std::optional<RaycastHit> Physics::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, float maxDistance,
                                           int layerMask)
{
    PhysicsWorld* w = PhysicsWorld::Get();
    return w ? w->BoxCast(center, halfExtents, direction, maxDistance, layerMask) : std::nullopt;
}

} // namespace engine
