/*
 * Checks where the application looks for its data and content, what it reports about the network,
 * which addresses it opens, and how resources are found under the content folder. The settings are
 * static and outlive a test, so tests that override the content folder, reachability, headless
 * mode or log capture put them back at their end.
 */
#include "engine/storage/Application.h"
#include "engine/log/Debug.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using engine::Application;
using engine::Resources;

TEST(Application, DataFolderOverrideIsCreatedOnFirstUse)
{
    const std::string dir = zs_test::ScratchDir() + "/deeper/data";
    Application::SetPersistentDataPath(dir);
    EXPECT_EQ(Application::persistentDataPath(), dir);
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

// Walks down the order of sources: a path set in code beats the environment variable, which beats
// the ZS_CONTENT_DIR constant compiled in.
TEST(Application, ContentFolderOverrideWinsOverTheEnvironment)
{
    const std::string dir = zs_test::ScratchDir();
    ::setenv("ZS_CONTENT_DIR", (dir + "/from-env").c_str(), 1);
    Application::SetContentPath("");
    EXPECT_EQ(Application::contentPath(), dir + "/from-env");
    Application::SetContentPath(dir + "/from-flag");
    EXPECT_EQ(Application::contentPath(), dir + "/from-flag");
    Application::SetContentPath("");
    ::unsetenv("ZS_CONTENT_DIR");
    EXPECT_EQ(Application::contentPath(), ZS_CONTENT_DIR);
}

TEST(Application, ReachabilityCanBePinnedByTests)
{
    Application::SetInternetReachabilityOverride(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Application::internetReachability(), engine::NetworkReachability::NotReachable);
    Application::SetInternetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Application::internetReachability(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // An empty optional takes the pin off, so later tests aren't held to the last value.
    Application::SetInternetReachabilityOverride(std::nullopt);
}

TEST(Application, OpenUrlTakesOnlyWebAddresses)
{
    std::vector<std::string> lines;
    engine::Debug::SetCapture([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    Application::SetHeadless(true);
    // The scheme may be in capitals but must come first, a host must follow it, and a space or
    // line break anywhere refuses the whole address.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/zestrolla/privacy", true},
        {"HTTP://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://a.org/x y", false},
        {"https://a.org/\n--x", false},
        {"-https://a.org", false},
        {"", false},
    };
    for (const auto& [url, opens] : cases) {
        lines.clear();
        EXPECT_EQ(Application::OpenURL(url), opens) << url;
        // Accepted or refused, each call logs exactly one line; only a refusal has the word in it.
        ASSERT_EQ(lines.size(), 1u) << url;
        EXPECT_EQ(lines[0].find("refused") != std::string::npos, !opens) << lines[0];
    }
    Application::SetHeadless(false);
    // The capture writes to a local list, so it comes off before that list is gone.
    engine::Debug::SetCapture(nullptr);
}

TEST(Resources, LoadsByPathWithOrWithoutExtensionAndNeverOutsideTheContent)
{
    const std::string dir = zs_test::ScratchDir();
    Application::SetContentPath(dir + "/content");
    std::filesystem::create_directories(dir + "/content/Localization");
    ASSERT_TRUE(engine::File::WriteAllText(dir + "/content/Localization/English.csv", "key;value"));
    // This file really exists one level above the content folder, so the refusals below can't be
    // explained by a missing file. "Localization/../../secret" climbs two levels from a folder
    // that does exist and would reach it once the extension is filled in.
    ASSERT_TRUE(engine::File::WriteAllText(dir + "/secret.txt", "outside"));

    EXPECT_EQ(Resources::LoadText("Localization/English.csv"), "key;value");
    EXPECT_EQ(Resources::LoadText("Localization/English"), "key;value");
    EXPECT_EQ(Resources::LoadBytes("Localization/English")->size(), 9u);
    EXPECT_FALSE(Resources::LoadText("Localization/French").has_value());
    EXPECT_FALSE(Resources::LoadText("../secret.txt").has_value());
    EXPECT_FALSE(Resources::LoadText("Localization/../../secret").has_value());
    EXPECT_FALSE(Resources::LoadText(dir + "/secret.txt").has_value());
    EXPECT_FALSE(Resources::LoadText("").has_value());
    Application::SetContentPath("");
}
