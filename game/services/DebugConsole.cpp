/*
 * Polls the keyboard on each update and mirrors the newest log lines on a label. F1 starts the
 * house ads, F2 fires a reminder and F3 fetches the remote configuration. The label is rebuilt
 * only when the log's version has moved.
 */
#include "game/services/DebugConsole.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/log/LogHistory.h"
#include "engine/log/Secrets.h"
#include "engine/ui/Text.h"
#include "game/crosspromo/InHouseCrossPromotionHelper.h"
#include "game/services/CloudServicesManager.h"
#include "game/services/PushNotification.h"

void DebugConsole::Update()
{
    if (engine::Input::GetKeyDown(engine::KeyCode::F1)) StartHouseAds();
    if (engine::Input::GetKeyDown(engine::KeyCode::F2)) FireReminder();
    if (engine::Input::GetKeyDown(engine::KeyCode::F3)) FetchRemoteConfig();
    if (engine::LogHistory::version() != shownVersion_) Redraw();
}

void DebugConsole::Redraw()
{
    // Recorded before the label check, so without a label this does not run again until the log
    // changes.
    shownVersion_ = engine::LogHistory::version();
    if (!lines) return;
    std::string text;
    // Cut by bytes, not characters; shorter lines are kept whole.
    for (const auto& line : engine::LogHistory::Last(kShownLines)) text += line.substr(0, kLineWidth) + "\n";
    lines->SetText(text);
}

// The game never starts the house ads itself; this is the developer's way in.
void DebugConsole::StartHouseAds()
{
    engine::Debug::Log("DebugConsole: start the house ads");
    auto* houseAds = Quorvex::CrossPromotion::InHouseCrossPromotionHelper::Instance();
    // Set before Initialize, so the key is in place when the start begins.
    houseAds->androidSecretKey = engine::Secrets::FromEnvironment("ZS_HOUSE_ADS_SECRET");
    houseAds->Initialize();
}

void DebugConsole::FireReminder()
{
    engine::Debug::Log("DebugConsole: fire a reminder");
    PushNotification::Instance()->FireReminderNow();
}

void DebugConsole::FetchRemoteConfig()
{
    engine::Debug::Log("DebugConsole: fetch the remote configuration");
    // The result arrives later through onRemoteConfigFetchComplete.
    CloudServicesManager::Instance()->FetchRemoteDataData(false);
}
