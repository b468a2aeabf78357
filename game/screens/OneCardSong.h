#pragma once
#include "engine/scene/MonoBehaviour.h"
#include "game/progress/OnePlateTrackInfo.h"
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

// One song on the menu's list (and the suggestion on the result window): its title, theme
// picture, lock, badge and best stars. A tap plays it, buys it or unlocks it by a video,
// downloading its audio first when it is not on the device, with a ring that fills.
class OneCardSong : public engine::MonoBehaviour {
public:
    static constexpr const char* kCaptionVideo = "Watch a video";
    static constexpr const char* kCaptionMoney = "Unlock with money";
    static constexpr const char* kDownloadFailed = "Загрузка прошла плохо";

    engine::Button* mainBtn = nullptr;
    engine::Image* imgBack = nullptr;
    engine::Text* openText = nullptr;
    engine::Text* moneyForOpen = nullptr;
    engine::Text* nameSong = nullptr;
    std::vector<engine::GameObject*> listStar;
    std::vector<engine::GameObject*> listStarYellow;
    engine::Image* imageTypeOpen = nullptr;
    engine::Image* imgTypeHit = nullptr;
    engine::Image* imgCirlceDownload = nullptr;
    engine::Text* textPercentDownload = nullptr;
    bool cardOnResult = false;

    const OnePlateTrackInfo& entry() const { return onePlateTrackInfo_; }
    bool isDownloaded() const { return isDownloaded_; }

    void Setup(const OnePlateTrackInfo& entry, bool interactable);
    void DownloadTrack();
    void RewardForAds(bool watched);

    // The ring's fill at a whole percentage: 24 steps, one ahead.
    static float RingFill(int percent);

private:
    void Play();
    void UnlockByMoney();
    void UnlockByVideo();
    void OnPercent(int percent);
    void OnLoaded(bool ok);
    void ShowStars(int count, bool shown);
    void HideRing();
    // The stored entry of this card's song (the card keeps a copy of it).
    OnePlateTrackInfo* Stored() const;
    // Asks for the unlock video; false when none could be shown.
    bool ShowUnlockVideo();

    OnePlateTrackInfo onePlateTrackInfo_;
    bool isDownloaded_ = false;
    float cacheVolume_ = 1.f;
};
