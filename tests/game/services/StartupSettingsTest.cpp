/*
 * Checks how a settings text becomes InitialSettingData and how Development::Log filters and
 * labels its lines. Keys from the environment are laid over the text. The settings tests need no
 * engine, while the log tests use the engine fixture for the lines it captures.
 */
#include "engine/log/Secrets.h"
#include "game/core/Development.h"
#include "game/services/InitialSettingData.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/WithoutEnvironment.h"

namespace {

using Quorvex::Utils::InitialSettingData;

TEST(InitialSettingDataTest, MissingKeysKeepTheirDefaults)
{
    zs_test::WithoutEnvironment noKey("ZS_MEDIATION_KEY");
    const auto d = InitialSettingData::FromJson(R"({"enable_gm_tool": true})");
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->enable_gm_tool);
    EXPECT_TRUE(d->enable_log_analytics);
    EXPECT_TRUE(d->is_banner_active);
    EXPECT_TRUE(d->is_intertitial_reward_active);
    EXPECT_EQ(d->mediation_android_key, "");
    EXPECT_EQ(d->android_project_android_name, "BuildGame");
    EXPECT_EQ(d->ios_build_version, "1.0.0");
}

TEST(InitialSettingDataTest, TextThatIsNotAnObjectIsRefused)
{
    EXPECT_THROW(InitialSettingData::FromJson("enable_gm_tool = true"), nlohmann::json::exception);
    EXPECT_THROW(InitialSettingData::FromJson(R"({"enable_gm_tool": "yes"})"), nlohmann::json::exception);
    // Valid JSON of the wrong shape gives an empty result, whereas broken text or a value of the
    // wrong type throws, so a caller has to handle both.
    EXPECT_FALSE(InitialSettingData::FromJson("[1, 2]"));
}

TEST(InitialSettingDataTest, KeysFromTheEnvironmentWinAndBecomeSecrets)
{
    // Comes before setenv; created after it, the guard would hide the value under test.
    zs_test::WithoutEnvironment suiteKey("ZS_ATTRIBUTION_DEV_KEY");
    setenv("ZS_ATTRIBUTION_DEV_KEY", "env-dev-key-123", 1);
    const auto d = InitialSettingData::FromJson(R"({"attribution_dev_key": "file-key-456"})");
    EXPECT_EQ(d->attribution_dev_key, "env-dev-key-123");
    const auto kept = engine::Secrets::All();
    // Being registered is what gets a key masked in log lines, as the test at the end shows.
    EXPECT_NE(std::find(kept.begin(), kept.end(), "env-dev-key-123"), kept.end());
}

class DevelopmentLogTest : public EngineFixture {
protected:
    void TearDown() override
    {
        Development::isActiveLog = true;
        EngineFixture::TearDown();
    }
};

TEST_F(DevelopmentLogTest, LevelsMapToLogKindsAndTheSwitchSilencesAll)
{
    struct Case {
        int level;
        bool written;
        engine::LogLevel kind;
    };
    // Level 1 is dropped even with the switch on, so its kind is never compared. Levels 0, 4 and 9
    // all come out as errors.
    const Case cases[] = {{0, true, engine::LogLevel::Error},   {1, false, engine::LogLevel::Info},
                          {2, true, engine::LogLevel::Warning}, {3, true, engine::LogLevel::Info},
                          {4, true, engine::LogLevel::Error},   {9, true, engine::LogLevel::Error}};
    for (const auto& c : cases) {
        logs.clear();
        Development::Log("line", c.level);
        // Must stop on a mismatch, because logs[0] is read next.
        ASSERT_EQ(logs.size(), c.written ? 1u : 0u) << "level " << c.level;
        if (c.written) {
            EXPECT_EQ(logs[0].level, c.kind) << "level " << c.level;
        }
    }
    Development::isActiveLog = false;
    logs.clear();
    // The switch outranks the level: even the levels written as errors stay silent.
    for (const auto& c : cases) Development::Log("line", c.level);
    EXPECT_TRUE(logs.empty());
}

TEST_F(DevelopmentLogTest, RegisteredSecretsNeverReachALogLine)
{
    engine::Secrets::Register("s3cr3t-value");
    logs.clear();
    // Holds the value twice to show that each occurrence is masked and the text around it is kept.
    engine::Debug::LogWarning("key is s3cr3t-value, twice s3cr3t-value");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].text, "key is ***, twice ***");
}

} // namespace
