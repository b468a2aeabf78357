#include "game/scene/MenuLabelsAhead.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/scene/MenuBuilder.h"
#include "game/scene/ui/UiKit.h"
#include "game/screens/OneCardSong.h"

namespace {
// Every letter, digit and sign of the ASCII range, and the options button's sign.
const std::string kGlyphs = [] {
    std::string glyphs;
    for (char c = ' '; c <= '~'; ++c) glyphs += c;
    return glyphs + "\u2261";
}();

// Runs `build` on a screen canvas made for it and thrown away with what was built on it.
void OnStandInCanvas(const std::function<void(engine::Transform* canvas, float scale)>& build)
{
    engine::Transform* canvas = UiKit::ScreenCanvas("MenuLabelsAhead");
    build(canvas, canvas->gameObject()->GetComponent<engine::Canvas>()->scaleFactor());
    engine::Object::DestroyImmediate(canvas->gameObject());
}

void Card(const OnePlateTrackInfo& entry)
{
    OnStandInCanvas([&](engine::Transform* canvas, float scale) {
        auto* card = engine::InstantiateAs<OneCardSong>(MenuBuilder::CardTemplate(), canvas);
        if (!card) return;
        card->Setup(entry, true);
        for (const engine::Text* label : card->gameObject()->GetComponentsInChildren<engine::Text>(false))
            label->PrepareAhead(scale);
    });
}

void LastSong(const std::string& title)
{
    OnStandInCanvas([&](engine::Transform* canvas, float scale) {
        engine::Text* label = MenuBuilder::LastSongLabel(UiKit::Fill("PanelMainMenu", canvas)->transform());
        label->SetText(title);
        label->PrepareAhead(scale);
    });
}

void Glyphs(int size)
{
    OnStandInCanvas([size](engine::Transform* canvas, float scale) {
        // Wide enough for the whole line at the largest size: it is drawn once, at its size.
        const UiPlace place{UiAnchor::Center, {0.f, 0.f}, {12000.f, 400.f}};
        UiKit::Label("Glyphs", canvas, place, kGlyphs, UiLabelStyle{size})->LoadGlyphsAhead(scale);
    });
}
} // namespace

std::vector<std::function<void()>> MenuLabelsAhead::Steps(const ContentCatalogue& catalogue)
{
    std::vector<std::function<void()>> steps;
    const std::string last = PlayerInfoManager::LastSongOr(catalogue.defaultTrackId);
    for (const OnePlateTrackInfo& entry : catalogue.listOnePlateTrackInfo) {
        if (entry.dontUseThisTrack) continue;
        steps.emplace_back([entry] { Card(entry); });
        if (entry.nameFileMp3 == last) steps.emplace_back([title = entry.nameSong()] { LastSong(title); });
    }
    for (const int size : UiKit::kMenuTypeSizes) steps.emplace_back([size] { Glyphs(size); });
    return steps;
}
