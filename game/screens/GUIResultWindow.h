#pragma once
#include "engine/event/Event.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace engine

// The window that closes every run: the song, the score against the best, the stars,
// the money paid (with a bonus for a video), and a card suggesting the next song.
// Filling it pays the money and keeps the best score and stars.
class GUIResultWindow : public engine::MonoBehaviour {
public:
    static inline GUIResultWindow* inst = nullptr;
    static constexpr int32_t kVideoFactor = 4;

    engine::CanvasGroup* ToAlphaGroup = nullptr;
    engine::RectTransform* panelResultWindow = nullptr;
    engine::Image* tint = nullptr;
    engine::Text* textNameTrack = nullptr;
    std::vector<engine::Ref<engine::Transform>> listStar;
    std::vector<engine::Ref<engine::Transform>> listStarYellow;
    engine::Text* textNewScore = nullptr;
    engine::Text* textScore = nullptr;
    engine::Text* textMoney = nullptr;
    engine::Button* btnAdsForMoney = nullptr;
    engine::Button* btnShare = nullptr;
    engine::Button* btnGoMainMenu = nullptr;
    engine::Button* btnReplay = nullptr;
    // The suggestion card: the next song's title and a button that plays it.
    engine::RectTransform* parentForOneCardSong = nullptr;
    engine::Text* textSuggestion = nullptr;
    engine::Button* btnSuggestion = nullptr;
    std::string suggestedSong;
    bool isShow = false;

    // The money a run pays: a new record (or an equal best) adds a tenth, rounded down.
    static int32_t Reward(int32_t money, bool newRecord);

    // The run's result is filled in (the bot and the quick play wait for it).
    engine::Event<> actionOnFinalData;

    void SetFinalData();
    void SetActivePanelResultWindow(bool show, bool isHard);
    void ClickAdsForMoney();
    void RewardForAds(bool watched);
    int32_t cacheMoney() const { return cacheMoney_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowTexts(int32_t score, int32_t best, int32_t reward, int32_t stars, const std::string& id);
    void KeepProgress(const std::string& id, int32_t score, int32_t stars);
    void ShowSuggestion();
    void FadeVideoButton(float alpha);

    int32_t cacheMoney_ = 0;
    int32_t reward_ = 0;
    engine::Image* imageButton_ = nullptr;
};
