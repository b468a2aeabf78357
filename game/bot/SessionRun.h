#pragma once
#include "game/bot/AutoRun.h"
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

class OneCardSong;
namespace engine {
class Button;
}

// The bot plays the menu: song after song it goes back to the menu, chooses a card (one it
// can buy when the balance reaches a price, else an open song, the least played first), lets
// the card download the song when it is not on the device, plays the run and leaves the
// result for the menu. Each run follows the session's plan (`RunPlan::ForRun`).
class SessionRun {
public:
    struct Summary {
        int songs_played = 0;
        int songs_unlocked = 0;
        int balance = 0;
        std::string error;
        nlohmann::ordered_json ToJson() const;
    };

    SessionRun(AutoRun::Options options, int songs);
    // Calls `onRun` with each run's figures as it ends.
    Summary Play(const std::function<void(const RunReport&)>& onRun);

    // What the session sets for the bot: the continue offers' answers and a pause every run.
    static AutoRun::Options WithSessionAnswers(AutoRun::Options options);

private:
    enum class Tapped { started, refused, failed };

    bool PlayOne(int index, const std::function<void(const RunReport&)>& onRun);
    OneCardSong* ChooseCard() const;
    OneCardSong* VideoCard() const;
    int LookFrames(float seconds) const;
    void Look(float seconds);
    bool WaitForMenu();
    bool WaitFor(const std::function<bool()>& done, int seconds);
    Tapped TapCard(OneCardSong* card);
    bool StartCard(OneCardSong* card);
    void TapWithoutNetwork(const engine::Button* button);
    void TryCardWithoutNetwork();
    bool UnlockByVideo();
    void TakeBonusVideo(const RunPlan& plan);
    bool BackToMenu();

    AutoRun run_;
    int songs_;
    int fps_;
    Summary summary_;
    std::map<std::string, int> played_;
};
