#include "game/scene/CardLabelsAhead.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/scene/MenuBuilder.h"
#include "game/scene/ui/UiKit.h"
#include "game/screens/OneCardSong.h"

void CardLabelsAhead::Prepare(const OnePlateTrackInfo& entry)
{
    // A screen canvas like the menu's gives the menu's scale; it lives only inside this step, so
    // nothing of it is ever drawn.
    engine::Transform* canvas = UiKit::ScreenCanvas("CardLabelsAhead");
    const float scale = canvas->gameObject()->GetComponent<engine::Canvas>()->scaleFactor();
    if (auto* card = engine::InstantiateAs<OneCardSong>(MenuBuilder::CardTemplate(), canvas)) {
        card->Setup(entry, true);
        for (const engine::Text* label : card->gameObject()->GetComponentsInChildren<engine::Text>(false))
            label->PrepareAhead(scale);
    }
    engine::Object::DestroyImmediate(canvas->gameObject());
}
