/*
 * Follows a translated text from a semicolon-separated file, through LocalizationGrid's rows and
 * cells and LocalText's table of keys, to a label filled by UILocalization. The LocalText tests
 * write their own language files into a scratch content folder and save the chosen language in
 * PlayerPrefs, both before Make creates the component that uses them. The grid and locale tests
 * need neither files nor scene objects, and the last test reads the game's own language files.
 */
#include "engine/device/SystemLanguage.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Application.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/screens/LocalText.h"
#include "game/screens/LocalizationGrid.h"
#include "game/screens/UILocalization.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScratchDir.h"
#include <filesystem>

namespace {

TEST(LocalizationGridTest, QuotesSeparatorsAndEmptyCells)
{
    // The two kinds of line end are mixed on purpose. Inside quotes a semicolon is plain text and
    // a doubled quote stands for one quote mark.
    auto grid = LocalizationGrid::Parse("Key;English\r\n"
                                        "a;\"one; two\"\r\n"
                                        "b;\"say \"\"hi\"\"\"\n"
                                        "c;;third\n"
                                        "d\n",
                                        "test");
    // The header counts as row 0, which makes five rows. The width is that of the widest row, the
    // one for c with three cells, not that of the header.
    ASSERT_EQ(grid.rows().size(), 5u);
    EXPECT_EQ(grid.columns(), 3u);
    EXPECT_EQ(grid.Cell(1, 1), "one; two");
    EXPECT_EQ(grid.Cell(2, 1), "say \"hi\"");
    EXPECT_EQ(grid.Cell(3, 1), "");
    EXPECT_EQ(grid.Cell(3, 2), "third");
    EXPECT_EQ(grid.Cell(4, 1), "") << "a short row reads empty beyond its end";
}

class LocalTextTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        dir = zs_test::ScratchDir();
        engine::Application::SetPersistentDataPath(dir + "/data");
        // LocalText looks in this subfolder of the content path. A test that writes no file leaves
        // it empty, which is how a missing English is staged.
        std::filesystem::create_directories(dir + "/content/Localization");
        engine::Application::SetContentPath(dir + "/content");
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        // The preferences and the content path outlive the fixture, so they are reset here for
        // whatever test runs next.
        engine::PlayerPrefs::Close();
        engine::Application::SetContentPath("");
    }
    // A failed ASSERT leaves only this helper, not the test that called it, though the test is
    // still marked as failed.
    void Write(const std::string& language, const std::string& text)
    {
        ASSERT_TRUE(engine::File::WriteAllText(dir + "/content/Localization/" + language + ".csv", text));
    }
    LocalText* Make() { return engine::GameObject::Create("LocalText")->AddComponent<LocalText>(); }
    std::string dir;
};

TEST_F(LocalTextTest, EmptyCellsAddNothingAndARepeatedKeyKeepsItsFirstText)
{
    // The doubled backslash puts a backslash and an n into the file, which LocalText turns into a
    // line break. Hello is repeated in a later row, while Twice is repeated within its own row:
    // "second" sits in another column but falls under the same key.
    Write("English", "Key;English;Other\nHello;Hi\\nthere\nBlank;\nTwice;first;second\nHello;again\n");
    engine::PlayerPrefs::SetString(LocalText::keyLocalization, "English");
    LocalText* text = Make();
    EXPECT_EQ(text->GetTextByKey("Hello"), "Hi\nthere");
    EXPECT_EQ(text->GetTextByKey("Twice"), "first");
    // A key whose cells are all empty has no text, so the lookup gives the same marker as for a
    // key that isn't there.
    EXPECT_EQ(text->GetTextByKey("Blank"), "[ERROR KEY Blank]");
    EXPECT_EQ(text->GetTextByKey(""), "[EMPTY]");
    EXPECT_TRUE(Logged("Key Twice already exist"));
    EXPECT_TRUE(Logged("Key Hello already exist"));
    // The keys are listed row by row as they stand in the file, so Blank is present and Hello
    // appears twice, although its second text was dropped.
    EXPECT_EQ(text->GetLocalizationKeys(), (std::vector<std::string>{"Hello", "Blank", "Twice", "Hello"}));
}

TEST_F(LocalTextTest, BrokenQuotingLosesOnlyItsRowWithALogLine)
{
    // Two kinds of damage: a quote that never closes, and text following a closing quote. The open
    // quote must not run on into the next line, or the row for After would be lost with it.
    Write("English", "Key;English\nGood;yes\nBad;\"never closed\nAfter;still read\nTail;\"x\"y\n");
    engine::PlayerPrefs::SetString(LocalText::keyLocalization, "English");
    LocalText* text = Make();
    EXPECT_EQ(text->GetTextByKey("Good"), "yes");
    EXPECT_EQ(text->GetTextByKey("After"), "still read");
    EXPECT_EQ(text->GetTextByKey("Bad"), "[ERROR KEY Bad]");
    EXPECT_EQ(text->GetTextByKey("Tail"), "[ERROR KEY Tail]");
    // Rows are counted from 1 with the header included, so Bad is row 3 and Tail is row 5.
    EXPECT_TRUE(Logged("row 3 has broken quoting"));
    EXPECT_TRUE(Logged("row 5 has broken quoting"));
}

// A file of broken rows names its first few and counts the rest in one line; its good rows
// are still read.
TEST_F(LocalTextTest, ManyBrokenRowsAreNamedOnlyAtFirstAndTheRestCounted)
{
    std::string file = "Key;English\n";
    // The broken rows are 2 to 41, so the five that are named end at row 6 and 40 - 5 = 35 are
    // left for the summary line.
    for (int i = 0; i < 40; ++i) file += "Bad" + std::to_string(i) + ";\"open\n";
    file += "Good;yes\n";
    Write("English", file);
    engine::PlayerPrefs::SetString(LocalText::keyLocalization, "English");
    LocalText* text = Make();
    EXPECT_EQ(text->GetTextByKey("Good"), "yes");
    size_t named = 0;
    for (const auto& line : logs) named += line.text.find("has broken quoting") != std::string::npos ? 1 : 0;
    EXPECT_EQ(named, 5u);
    EXPECT_TRUE(Logged("row 6 has broken quoting"));
    EXPECT_FALSE(Logged("row 7 has broken quoting"));
    EXPECT_TRUE(Logged("English has 35 more rows with broken quoting"));
}

TEST_F(LocalTextTest, ALanguageWithoutAFileShowsEnglishAndIsAskedForAgainNextTime)
{
    Write("English", "Key;English\nPlay;PLAY\n");
    Write("Spanish", "Key;Spanish\nPlay;JUGAR\n");
    engine::PlayerPrefs::SetString(LocalText::keyLocalization, "Klingon");
    LocalText* text = Make();
    // Localization() gives the language in use and GetLocalization() the one that was chosen. The
    // fallback must not overwrite the choice, or a file for it added later would never be picked
    // up.
    EXPECT_EQ(text->Localization(), "English");
    EXPECT_EQ(text->GetTextByKey("Play"), "PLAY");
    EXPECT_EQ(text->GetLocalization(), "Klingon");
    // The change takes effect at once, without a new component, and is saved as the new choice.
    text->SetLocalizationName("Spanish");
    EXPECT_EQ(text->GetTextByKey("Play"), "JUGAR");
    EXPECT_EQ(engine::PlayerPrefs::GetString(LocalText::keyLocalization), "Spanish");
}

TEST_F(LocalTextTest, WithoutEvenEnglishEveryLookupIsAnErrorAndALabelTurnsRed)
{
    engine::PlayerPrefs::SetString(LocalText::keyLocalization, "English");
    // The result isn't needed: the label finds the LocalText without being given it.
    Make();
    auto* go = engine::GameObject::Create("Label");
    auto* label = go->AddComponent<engine::Text>();
    auto* local = go->AddComponent<UILocalization>();
    local->SetKey("Play");
    // The label gets its text while a frame runs, not at the moment SetKey is called.
    Frames(1);
    EXPECT_EQ(label->text(), "[ERROR KEY Play]");
    EXPECT_EQ(label->color(), (engine::Color{1.f, 0.f, 0.f, 1.f}));
}

TEST_F(LocalTextTest, LabelsFollowALanguageChange)
{
    Write("English", "Key;English\nPlay;PLAY\n");
    Write("Russian", "Key;Russian\nPlay;ИГРАТЬ\n");
    engine::PlayerPrefs::SetString(LocalText::keyLocalization, "English");
    LocalText* text = Make();
    auto* go = engine::GameObject::Create("Label");
    auto* label = go->AddComponent<engine::Text>();
    go->AddComponent<UILocalization>()->SetKey("Play");
    Frames(1);
    EXPECT_EQ(label->text(), "PLAY");
    // No frame runs before the next check, so the new text must reach the label within this call.
    text->SetLocalizationName("Russian");
    EXPECT_EQ(label->text(), "ИГРАТЬ");
}

TEST(SystemLanguageTest, LocaleNames)
{
    // The region and encoding after the language code don't matter. "C" and an empty name carry no
    // known language and fall back to English.
    EXPECT_EQ(engine::SystemLanguage::FromLocale("ru_RU.UTF-8"), "Russian");
    EXPECT_EQ(engine::SystemLanguage::FromLocale("es"), "Spanish");
    EXPECT_EQ(engine::SystemLanguage::FromLocale("C"), "English");
    EXPECT_EQ(engine::SystemLanguage::FromLocale(""), "English");
}

// The shipped files: every key of English is in the other two, and each reads cleanly.
TEST(ShippedLocalizationTest, TheThreeLanguagesHaveTheSameKeys)
{
    std::vector<std::vector<std::string>> keys;
    for (const char* language : {"English", "Russian", "Spanish"}) {
        // The path is fixed when the tests are built and doesn't go through the content path,
        // which other tests redirect.
        auto text = engine::File::ReadAllText(std::string(ZS_CONTENT_DIR) + "/Localization/" + language + ".csv");
        ASSERT_TRUE(text) << language;
        auto grid = LocalizationGrid::Parse(*text, language);
        std::vector<std::string> list;
        // Row 0 is the header, so the keys start at row 1.
        for (size_t row = 1; row < grid.rows().size(); ++row) {
            ASSERT_FALSE(grid.Cell(row, 1).empty()) << language << " row " << row;
            list.push_back(grid.Cell(row, 0));
        }
        keys.push_back(list);
    }
    // The lists are compared in order, so the three files must keep their rows in the same
    // sequence; a row moved in one of them fails even when no key is missing.
    EXPECT_EQ(keys[0], keys[1]);
    EXPECT_EQ(keys[0], keys[2]);
}

} // namespace
