#include "game/bot/AutoRun.h"
#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/bot/AutoPlayer.h"
#include "game/core/MainLogic.h"
#include "game/core/GP.h"
#include "game/entities/ArrivalLog.h"
#include "game/entities/EntityLinks.h"
#include "game/entities/PlayerController.h"
#include "game/entities/TableController.h"
#include "game/music/SoundController.h"
#include "game/play/GUIUpStars.h"
#include "game/play/GameView.h"
#include "game/play/ScoreController.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/screens/GUIMainMenu.h"
#include "game/screens/GUIStartModal.h"
#include "game/spawn/SpawnerController.h"

namespace {
// Frames the bot waits before it touches a prompt, as a player would.
constexpr int kPromptReaction = 12;
} // namespace

AutoRun::AutoRun(Options options) : m_options(std::move(options))
{
    m_report.fps = m_options.fps;
    m_report.skill = m_options.skill;
    m_report.beat_fix = m_options.beatFix;
}

bool AutoRun::Tick()
{
    engine::Engine::Current().Tick(1.f / static_cast<float>(m_options.fps));
    ++m_report.frames;
    m_report.sim_seconds = static_cast<double>(m_report.frames) / m_options.fps;
    return m_report.sim_seconds < m_options.maxSeconds;
}

bool AutoRun::WaitForCatalogue()
{
    while (!(PlayerInfoManager::inst && PlayerInfoManager::inst->allTrakAdd()))
        if (!Tick() || m_report.frames > m_options.fps * 30) return false;
    return true;
}

bool AutoRun::EnsureAvailable(const std::string& id)
{
    auto* entry = PlayerInfoManager::inst->GetOnePlateTrackInfo(id);
    if (!entry) {
        m_report.error = "unknown song '" + id + "'";
        return false;
    }
    if (entry->isDownloadTrack) return true;
    bool done = false, ok = false;
    PlayerInfoManager::inst->DownloadThisTrack(id, nullptr, [&](bool loaded) {
        done = true;
        ok = loaded;
    });
    while (!done && Tick()) {
    }
    if (!ok) m_report.error = "song '" + id + "' could not be downloaded";
    return ok;
}

void AutoRun::CountJudgements()
{
    // A catch raises the score; a missed piece of food shows "FAIL". Forks only reset the
    // multiplier and are counted by the lives instead.
    auto score = EntityLinks::setCurrentScore;
    EntityLinks::setCurrentScore = [this, score](bool caught) {
        if (caught) ++m_report.caught;
        if (score) score(caught);
    };
    auto text = EntityLinks::showGoodText;
    EntityLinks::showGoodText = [this, text](bool good, engine::Vector3 at, bool full) {
        if (!good) ++m_report.missed;
        if (text) text(good, at, full);
    };
    auto result = EntityLinks::setFinalData;
    EntityLinks::setFinalData = [this, result] {
        m_resultShown = true;
        if (result) result();
    };
}

// The centre of the tap prompt's button, in screen pixels.
std::optional<engine::Vector2> AutoRun::PromptOnScreen()
{
    auto* button = GameView::inst && GameView::inst->TextTapButton ? GameView::inst->TextTapButton.get() : nullptr;
    auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    auto* canvas = rect ? rect->GetComponentInParent<engine::Canvas>() : nullptr;
    if (!canvas) return std::nullopt;
    engine::Vector2 sum;
    for (engine::Vector2 c : rect->canvasCorners()) sum += c;
    return canvas->CanvasToScreen(sum * 0.25f);
}

void AutoRun::PressPrompts()
{
    bool startPrompt = GUIStartModal::inst && GUIStartModal::inst->isFingerShow;
    bool tapPrompt = GameView::inst && GameView::inst->textTapInteractable();
    if (!startPrompt && !tapPrompt) {
        m_promptDelay = 0;
        return;
    }
    if (++m_promptDelay < kPromptReaction) return;
    m_promptDelay = 0;
    if (startPrompt) {
        m_bot->Tap({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.25f});
    } else if (auto at = PromptOnScreen()) {
        m_bot->Tap(*at);
    }
}

RunReport AutoRun::Play()
{
    m_input = std::make_unique<engine::InputDriver>(engine::Engine::Current());
    auto* botObject = engine::GameObject::Create("AutoPlayer");
    m_bot = botObject->AddComponent<AutoPlayer>();
    m_bot->Setup(m_options.skill, m_options.seed);
    if (SpawnerController::inst) SpawnerController::inst->placeLateSpawnOnBeat = m_options.beatFix;
    if (!WaitForCatalogue()) {
        m_report.error = "the song list did not load";
        return m_report;
    }
    std::string id = m_options.song.empty() ? PlayerInfoManager::inst->GetLastSong() : m_options.song;
    m_report.song = id;
    if (!EnsureAvailable(id)) return m_report;
    CountJudgements();
    ArrivalLog::Clear();
    GUIMainMenu::inst->PlaySong(id);
    for (int run = 0; run < m_options.runs; ++run) {
        if (run > 0) StartReplay();
        if (!PlayOneRun()) break;
    }
    Collect(m_report);
    m_report.finished = m_resultShown;
    if (!m_resultShown && m_report.error.empty()) m_report.error = "the run did not reach the result";
    return m_report;
}

// Plays until the result shows; false when the song could not be played or time ran out.
bool AutoRun::PlayOneRun()
{
    bool unavailable = false;
    if (SoundController::inst)
        SoundController::inst->onTrackUnavailable.Add(this, "autorun", [&](const std::string&) { unavailable = true; });
    m_resultShown = false;
    while (!m_resultShown && !unavailable && Tick()) PressPrompts();
    if (SoundController::inst) SoundController::inst->onTrackUnavailable.Remove(this, "autorun");
    if (unavailable) m_report.error = "song '" + m_report.song + "' is unavailable: its audio could not be loaded";
    return m_resultShown;
}

// What the result window's replay button does; the figures start again from zero.
void AutoRun::StartReplay()
{
    m_report.caught = m_report.missed = 0;
    ArrivalLog::Clear();
    if (MainLogic::inst) MainLogic::inst->EndGame(true);
}

void AutoRun::Collect(RunReport& r) const
{
    if (ScoreController::inst) r.score = ScoreController::inst->GetFinalScore();
    if (GUIUpStars::inst) r.stars = GUIUpStars::inst->GetCountShowStars();
    if (TableController::inst) r.money = TableController::inst->GetTotalMoney();
    if (PlayerController::inst) r.forks_hit = GP::countLifeToDie - PlayerController::inst->currentLife;
    if (auto* s = SpawnerController::inst; s && s->spawnerStrategy)
        r.pieces = static_cast<int>(s->spawnerStrategy->GetListEntity().size());
    InfoOneTrack* track = SoundController::inst ? SoundController::inst->GetCurrentInfoOneTrack() : nullptr;
    if (!track) return;
    const auto& notes = track->listTimeAppearFromLibraryQuorvex;
    auto errors = ArrivalLog::Errors([&notes](int i) {
        return i >= 0 && static_cast<size_t>(i) < notes.size() ? static_cast<double>(notes[static_cast<size_t>(i)]) : 0.0;
    });
    r.arrivals = errors.count;
    r.arrival_error_ms_mean = errors.meanMs;
    r.arrival_error_ms_max = errors.maxMs;
}
