/*
 * Plays through the song menu of the real main scene and checks what its cards show and do: order,
 * captions, stars, buying, downloading and the notices for missing money, video or network.
 * MenuFixture loads the scene, supplies the gated song server and turns taps into touch events;
 * the tests then advance frames and look at the cards, the player's catalogue, the stored
 * preferences and the running game. Tests that edit the catalogue call StartFromController so that
 * the cards are made from the new data. Downloads stay put until a test releases chunks, which
 * lets it inspect a card halfway.
 */
#include "MenuFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/music/SoundController.h"
#include "game/run/MainLogic.h"
#include "game/screens/GUIBadInternet.h"
#include "game/screens/GUIMoney.h"
#include "game/screens/GUINoAds.h"
#include "game/screens/GUINotMoney.h"

using engine::PlayerPrefs;

namespace {
// Reads the order from the column's children, not from screen positions, which is why the order
// test compares the y values separately. Every child is expected to carry a OneCardSong.
std::vector<std::string> CardOrder()
{
    std::vector<std::string> ids;
    engine::Transform* column = GUIMainMenu::inst->parentForCard->transform();
    for (std::size_t i = 0; i < column->childCount(); ++i)
        ids.push_back(column->GetChild(i)->GetComponent<OneCardSong>()->entry().nameFileMp3);
    return ids;
}

// A sibling index of 0 stands for no place of its own, leaving the entry to the normal order.
OnePlateTrackInfo Entry(const std::string& id, TypeOpen open, int32_t sibling = 0)
{
    OnePlateTrackInfo e;
    e.nameFileMp3 = id;
    e.typeOpen = open;
    e.siblingIndex = sibling;
    return e;
}

// Both parts are needed: the track name alone does not say that a run is on.
bool Playing(const std::string& id)
{
    return MainLogic::inst->isPlayGame && SoundController::inst->currentNameTracks == id;
}

class MenuCards : public MenuFixture { };

class FirstLaunch : public MenuFixture {
protected:
    void SetUp() override
    {
        // Must be set before the base SetUp, which reads it to decide whether to store the lesson
        // as already had.
        firstLaunch = true;
        MenuFixture::SetUp();
    }
};
} // namespace

TEST_F(FirstLaunch, TheMenuStartsTheDefaultSongByItselfForTheLesson)
{
    // The fixture's first frames ran past the 0.2 s: the lesson's run is on.
    EXPECT_TRUE(Playing(Player().defaultTrackId));
    EXPECT_EQ(Player().GetLastSong(), Player().defaultTrackId);
    EXPECT_FALSE(GUIMainMenu::inst->btnBigPlay->interactable());
}

TEST_F(MenuCards, OpenSongsComeFirstAndAPlaceOfItsOwnOverridesThat)
{
    const auto first = CardOrder();
    ASSERT_EQ(first.size(), 18u);
    // Songs 01 to 05 are open and song06 is the first locked one, so six entries cover the border
    // between the groups.
    EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + 6),
              (std::vector<std::string>{"song01_sunny_toast", "song02_pickle_parade", "song03_wasabi_wave",
                                        "song04_melon_drift", "song05_sugar_steps", "song06_bun_voyage"}));
    // Song03 is fifth in this list, but its place 1 takes it to the top. The open songs 01 and 02
    // follow in list order, then the locked 06 and 07. Song09 asks for place 3 and must not leave
    // a gap there.
    Player().listOnePlateTrackInfo = {
        Entry("song06_bun_voyage", TypeOpen::money),    Entry("song01_sunny_toast", TypeOpen::open),
        Entry("song07_rice_lanterns", TypeOpen::ads),   Entry("song02_pickle_parade", TypeOpen::open),
        Entry("song03_wasabi_wave", TypeOpen::open, 1), Entry("song09_crumb_shuffle", TypeOpen::ads, 3)};
    Player().listOnePlateTrackInfo.back().dontUseThisTrack = true; // withdrawn: no card
    GUIMainMenu::inst->StartFromController();
    Frames(1);
    EXPECT_EQ(CardOrder(), (std::vector<std::string>{"song03_wasabi_wave", "song01_sunny_toast", "song02_pickle_parade",
                                                     "song06_bun_voyage", "song07_rice_lanterns"}));
    // The column shows them top to bottom in that order.
    float above = 1e9f;
    // Anchored y grows upwards, so each card must lie strictly below the one before; the huge
    // start value lets the first card pass.
    for (const std::string& id : CardOrder()) {
        const float y = Card(id)->GetComponent<engine::RectTransform>()->anchoredPosition().y;
        EXPECT_LT(y, above) << id;
        above = y;
    }
}

TEST_F(MenuCards, ACardShowsItsSongLockAndStars)
{
    Player().GetOnePlateTrackInfo("song02_pickle_parade")->countStars = 2;
    GUIMainMenu::inst->StartFromController();
    const OneCardSong* open = Card("song02_pickle_parade");
    EXPECT_EQ(open->nameSong->text(), Player().GetNameSongByNameTrack("song02_pickle_parade"));
    EXPECT_EQ(open->openText->text(), "");
    // Two stars light indices 0 and 1, so index 1 is the last one on and index 2 the first one
    // off.
    EXPECT_TRUE(open->listStarYellow[1]->activeSelf());
    EXPECT_FALSE(open->listStarYellow[2]->activeSelf());
    EXPECT_FALSE(open->moneyForOpen->gameObject()->activeSelf());
    const OneCardSong* priced = Card("song06_bun_voyage");
    EXPECT_EQ(priced->openText->text(), OneCardSong::kCaptionMoney);
    EXPECT_EQ(priced->moneyForOpen->text(), "200");
    EXPECT_TRUE(priced->moneyForOpen->gameObject()->activeSelf());
    // A locked card hides even the empty stars, not just the yellow ones.
    EXPECT_FALSE(priced->listStar[0]->activeSelf());
    EXPECT_EQ(Card("song07_rice_lanterns")->openText->text(), OneCardSong::kCaptionVideo);
}

TEST_F(MenuCards, TheRingFillsIn24StepsOneAhead)
{
    // The pairs fit floor(percent * 24 / 100) + 1, capped at 24. For 4 percent that is floor(0.96)
    // + 1 = 1, for 5 it is floor(1.2) + 1 = 2, for 95 it is floor(22.8) + 1 = 23, and 100 would
    // give 25 without the cap.
    const std::vector<std::pair<int, int>> steps = {{0, 1}, {4, 1}, {5, 2}, {50, 13}, {95, 23}, {96, 24}, {100, 24}};
    for (const auto& [percent, filled] : steps) {
        engine::Image ring;
        ring.SetFillAmount(OneCardSong::RingFill(percent));
        constexpr float kStepOfRing = 1e-5f; // a 24th of the ring, worked out in floats
        EXPECT_NEAR(ring.fillAmount(), static_cast<float>(filled) / 24.f, kStepOfRing) << percent;
    }
}

TEST_F(MenuCards, BuyingWithTheExactPriceDownloadsWithTheRingAndStartsTheSong)
{
    const std::string id = "song06_bun_voyage";
    // Exactly the price of song06, so the purchase has to accept an equal amount and leave 0.
    PlayerPrefs::SetInt("Money", 200);
    GUIMoney::inst->UpdateMoney();
    TapCard(id);
    EXPECT_EQ(Player().GetMoney(), 0);
    EXPECT_EQ(GUIMoney::inst->money->text(), "0");
    EXPECT_EQ(StoredEntry(id).typeOpen, TypeOpen::open); // kept before the download ends
    OneCardSong* card = Card(id);
    const auto size = std::filesystem::file_size(served / (id + ".mp3"));
    // Lets about half of the file through. The ring would then stand near 13/24, about 0.54, so
    // waiting for 0.4 leaves room for the rounding down to whole chunks.
    server->Release(static_cast<int>(size / zs_test::LocalHttpServer::kChunk / 2));
    ASSERT_TRUE(RunUntilInTime([card] { return card->imgCirlceDownload->fillAmount() >= 0.4f; }));
    EXPECT_TRUE(card->imgCirlceDownload->gameObject()->activeInHierarchy());
    EXPECT_NE(card->textPercentDownload->text().find('%'), std::string::npos);
    // Half a file must not start the song.
    EXPECT_FALSE(Playing(id));
    // Far more chunks than the file has, which opens the gate for the rest.
    server->Release(1 << 20);
    ASSERT_TRUE(RunUntilInTime([&] { return Playing(id); }));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data) / (id + ".mp3")));
    EXPECT_EQ(Player().GetLastSong(), id);
}

TEST_F(MenuCards, NotEnoughMoneyOpensTheNoticeAndSpendsNothing)
{
    // One short of the price of 200.
    PlayerPrefs::SetInt("Money", 199);
    TapCard("song06_bun_voyage");
    // Gives the window time to fade in, as Shown wants an alpha above 0.99. The longer wait after
    // closing lets it fade out and become inactive.
    Frames(20);
    EXPECT_TRUE(Shown(GUINotMoney::inst->FadeWindow));
    EXPECT_EQ(State(), StateInApplication::modalNotMoney);
    EXPECT_EQ(Player().GetMoney(), 199);
    EXPECT_EQ(Player().GetOnePlateTrackInfo("song06_bun_voyage")->typeOpen, TypeOpen::money);
    EXPECT_TRUE(Card("song06_bun_voyage")->mainBtn->interactable());
    EXPECT_EQ(server->requestCount(), 0);
    Back(); // presses its close button
    Frames(30);
    EXPECT_FALSE(GUINotMoney::inst->FadeWindow->gameObject()->activeSelf());
    EXPECT_EQ(State(), StateInApplication::mainMenu);
}

TEST_F(MenuCards, WithoutAVideoTheSongStaysLocked)
{
    // The fixture installs an ad network with a fill rate of 0, so the tap leads to the notice
    // instead of a video.
    TapCard("song07_rice_lanterns");
    Frames(20);
    EXPECT_TRUE(Shown(GUINoAds::inst->FadeWindow));
    EXPECT_EQ(State(), StateInApplication::mobalNoAds);
    EXPECT_EQ(Player().GetOnePlateTrackInfo("song07_rice_lanterns")->typeOpen, TypeOpen::ads);
    EXPECT_TRUE(Card("song07_rice_lanterns")->mainBtn->interactable());
    Back();
    Frames(30);
    EXPECT_EQ(State(), StateInApplication::mainMenu);
    EXPECT_FALSE(GUINoAds::inst->iOpen);
}

TEST_F(MenuCards, WithoutANetworkNothingIsAskedAndTheCardStaysTappable)
{
    engine::Application::SetInternetReachabilityOverride(engine::NetworkReachability::NotReachable);
    // One open song that would need a download and one locked behind a video: both must stop at
    // the same notice.
    for (const char* id : {"song05_sugar_steps", "song07_rice_lanterns"}) {
        TapCard(id);
        Frames(20);
        EXPECT_TRUE(Shown(GUIBadInternet::inst->FadeWindow)) << id;
        EXPECT_EQ(State(), StateInApplication::modalNotInternet);
        EXPECT_TRUE(Card(id)->mainBtn->interactable()) << id;
        Tap(GUIBadInternet::inst->btnYes);
        Frames(30);
        EXPECT_EQ(State(), StateInApplication::mainMenu);
    }
    // The server is up the whole time, so a count of zero shows that the game went by the
    // reachability and did not try a request first.
    EXPECT_EQ(server->requestCount(), 0);
    EXPECT_FALSE(Player().GetOnePlateTrackInfo("song05_sugar_steps")->isDownloadTrack);
}

TEST_F(MenuCards, ADownloadCutOffKeepsTheCardAsItWasAndSaysSo)
{
    const std::string id = "song05_sugar_steps";
    TapCard(id);
    // Enough chunks to get the download going while the rest stays gated, so the song cannot
    // complete before the server is gone.
    server->Release(20);
    OneCardSong* card = Card(id);
    ASSERT_TRUE(RunUntilInTime([card] { return card->imgCirlceDownload->gameObject()->activeSelf(); }));
    server.reset(); // the server goes away mid-song
    // The button becoming tappable again marks the end of the attempt; the notice then gets its
    // frames to fade in.
    ASSERT_TRUE(RunUntilInTime([card] { return card->mainBtn->interactable(); }));
    Frames(20);
    EXPECT_FALSE(card->imgCirlceDownload->gameObject()->activeSelf());
    EXPECT_FALSE(Player().GetOnePlateTrackInfo(id)->isDownloadTrack);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(data) / (id + ".mp3")));
    EXPECT_TRUE(Logged(OneCardSong::kDownloadFailed));
    EXPECT_TRUE(Shown(GUIBadInternet::inst->FadeWindow));
    EXPECT_FALSE(MainLogic::inst->isPlayGame);
}

TEST_F(MenuCards, ANewBadgeGoesTheFirstTimeItsSongStartsFromTheCard)
{
    Player().GetOnePlateTrackInfo("song03_wasabi_wave")->typeHit = TypeHit::new1;
    GUIMainMenu::inst->StartFromController();
    TapCard("song03_wasabi_wave");
    // No chunk was released and no wait is needed, so this song starts straight from the tap
    // without a download.
    EXPECT_TRUE(Playing("song03_wasabi_wave"));
    // Looks at the stored catalogue, not the live entry, because the badge must stay gone after a
    // restart.
    EXPECT_EQ(StoredEntry("song03_wasabi_wave").typeHit, TypeHit::none);
}
