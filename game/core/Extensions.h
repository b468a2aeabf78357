#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Text;
}

// Small helpers for labels and scene objects: compact numbers, counting labels, flying
// icons, a 2D look-at, finders and a list swap.
class Extensions {
public:
    static inline const std::array<const char*, 4> character{"", "K", "M", "B"};

    // Shortens very large numbers in place and returns their suffix ("", "K", "M", "B").
    static std::string CutNumber(int64_t& number);
    // The number as shown: groups of three digits joined by hair spaces (two when asked), then the suffix.
    static std::string GetThiusendString(int64_t number, bool doobleSpace = false);

    // Counts a label from `current` to `newValue` in up to `countSteps` steps over `time` seconds,
    // stopping any count already running on it.
    static void ChangeNumberIncrease(engine::Text* label, int64_t current, int64_t newValue, float time,
                                     int countSteps = 15);
    static void ChangeNumberIncrease(engine::Text* label, int64_t current, int64_t newValue, float time,
                                     const std::string& firstSymbol, const std::string& endSymbol, int countSteps);
    static engine::Routine StartNumber(engine::Text* label, int64_t current, int64_t newValue, float time,
                                       std::string firstSymbol, std::string endSymbol, int countSteps);
    // The label swells, takes the new number and settles back.
    static void ChangeNumberOnce(engine::Text* label, int64_t newValue, const std::string& endSymbol = "",
                                 const std::string& startsymbol = "");
    static void ChangeNumberOnce(engine::Text* label, int64_t newValue, float time, const std::string& endSymbol,
                                 const std::string& startsymbol);

    // Flies `counts` pooled icons from one point to another; returns how long each flight lasts.
    static float FlyIcon(engine::Transform* target, engine::Vector3 ptStart, engine::Vector3 ptEnd,
                         const engine::Prefab& objectToSpawn, engine::Transform* parent, int counts, float time,
                         float scale);

    // Turns `me` about its forward axis so that its local direction `eye` points at the target.
    static void LookAt2D(engine::Transform* me, engine::Vector2 eye, engine::Vector3 target);
    static void LookAt2D(engine::Transform* me, engine::Vector2 eye, const engine::Transform* target);
    static void LookAt2D(engine::Transform* me, engine::Vector2 eye, const engine::GameObject* target);

    // Every T in every loaded scene, inactive ones included.
    template <typename T> static std::vector<T*> FindObjectsOfTypeAll() { return engine::FindObjectsOfType<T>(true); }
    // Depth first: the target itself, then each child in order.
    static engine::Transform* SearchChild(engine::Transform* target, const std::string& name);
    // The T of the first direct child carrying the tag.
    template <typename T> static T* FindComponentInChildWithTag(engine::Transform* target, const std::string& tag)
    {
        for (std::size_t i = 0; target && i < target->childCount(); ++i) {
            engine::Transform* child = target->GetChild(i);
            if (child->gameObject()->CompareTag(tag)) return child->GetComponent<T>();
        }
        return nullptr;
    }
    template <typename T> static void Swap(std::vector<T>& list, std::size_t indexA, std::size_t indexB)
    {
        std::swap(list.at(indexA), list.at(indexB));
    }
};
