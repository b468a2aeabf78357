#include "game/scene/MainScenePreparation.h"

#include <string>

#include "engine/render/ModelLibrary.h"
#include "engine/render/UploadQueue.h"
#include "engine/ui/UiPictures.h"
#include "game/art/GameArt.h"
#include "game/art/WindowBox.h"
#include "game/core/TypeTheme.h"
#include "game/music/InterfaceSounds.h"
#include "game/progress/ContentCatalogue.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/progress/TrackTitles.h"
#include "game/scene/CalibrationWindowBuilder.h"
#include "game/scene/ContinueWindowBuilder.h"
#include "game/scene/MenuLabelsAhead.h"
#include "game/scene/OptionsWindowBuilder.h"
#include "game/scene/PauseWindowBuilder.h"
#include "game/scene/ResultWindowBuilder.h"

namespace {
// A picture painted now goes on the GPU in the loading screen's idle time too; one left for later
// (a backdrop not shown yet) or already shown and let go stays as it is.
void UploadAhead(const std::shared_ptr<const engine::Sprite>& picture)
{
    if (picture && picture->image() && picture->image()->painted()) engine::UploadQueue::Add(picture->image());
}

// The backdrop the menu opens on (the last song's theme) is painted here, behind the loading
// screen, unless the loading screen showed it already; the other themes' are painted when they
// first show, if they ever do.
void PaintMenuBackdrop()
{
    const auto catalogue = ContentCatalogue::Load();
    if (!catalogue) return;
    const std::string last = PlayerInfoManager::LastSongOr(catalogue->defaultTrackId);
    for (const OnePlateTrackInfo& info : catalogue->listOnePlateTrackInfo) {
        if (info.nameFileMp3 != last) continue;
        if (auto backdrop = engine::UiPictures::Get(std::string("background_") + TypeThemeName(info.typeTheme))) {
            backdrop->image()->PaintAhead();
            UploadAhead(backdrop);
        }
        return;
    }
}
} // namespace

std::vector<std::function<void()>> MainScenePreparation::Steps()
{
    GameArt::Register();
    std::vector<std::function<void()>> steps;
    for (const std::string& name : engine::UiPictures::Names())
        steps.emplace_back([name] { UploadAhead(engine::UiPictures::Get(name)); });
    for (const std::string& name : engine::ModelLibrary::Default().Names())
        steps.emplace_back([name] { engine::ModelLibrary::Default().Find(name); });
    for (const engine::Vector2 size :
         {OptionsWindowBuilder::kWindowSize, CalibrationWindowBuilder::kWindowSize, PauseWindowBuilder::kWindowSize,
          ResultWindowBuilder::kWindowSize, ContinueWindowBuilder::kWindowSize})
        steps.emplace_back([size] { WindowBox::PaintAhead(size); });
    steps.emplace_back(PaintMenuBackdrop);
    if (const auto catalogue = ContentCatalogue::Load()) {
        // The cards show the songs' titles: the ones the main scene's build would give them.
        TrackTitles::Set(catalogue->titles);
        for (auto& step : MenuLabelsAhead::Steps(*catalogue)) steps.push_back(std::move(step));
    }
    steps.emplace_back([] { InterfaceSounds::MakeAll(); });
    return steps;
}
