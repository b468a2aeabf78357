#pragma once
#include <functional>

namespace engine {
class Button;
}
struct RunReport;

// What the bot does about the screens that cover the game for a moment: the no-video and
// no-network notices (it reads them and presses OK, as a player would, once they have settled)
// and an ad on screen (it waits; in the window, where the viewer must close an ad, it presses
// the close button once the ad has run to its end).
class NoticeAnswers {
public:
    using Tap = std::function<void(const engine::Button*)>;

    explicit NoticeAnswers(Tap tap) : tap_(std::move(tap)) { }

    // One look after a frame; true while a notice or an ad is up (the bot touches nothing else).
    bool Step(float deltaTime, RunReport& report);
    bool covered() const { return covered_; }

private:
    bool AnswerNotices(float deltaTime, RunReport& report);
    bool WaitForAd(float deltaTime);

    Tap tap_;
    float settled_ = 0.f;
    bool noVideoWasOpen_ = false;
    bool noNetworkWasOpen_ = false;
    bool covered_ = false;
};
