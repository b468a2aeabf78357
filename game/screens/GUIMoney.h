#pragma once
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Vector2.h"
#include <cstdint>

namespace engine {
class RectTransform;
class Text;
} // namespace engine

// The money display at the top of the menu and the result: the balance the player has.
class GUIMoney : public engine::MonoBehaviour {
public:
    static inline GUIMoney* inst = nullptr;
    static constexpr engine::Vector2 kHiddenPos{0.f, 495.f};
    static constexpr engine::Vector2 kShownPos{0.f, 0.f};

    engine::RectTransform* viewBlockMoney = nullptr;
    engine::Text* money = nullptr;
    // The balance the display was last told.
    int32_t shownMoney = 0;

    // Refreshes the number and shows the display (slid in when withAnim).
    void StartFromController(bool withAnim);
    void UpdateMoney();
    void SetActiveViewBlockMoney(bool show);

    void Awake() override;
    void OnDestroy() override;
};
