// The entry of every test suite: the settings every test runs with, also when a
// test binary is started by hand rather than through ctest.
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0); // no sound device in tests
    setenv("ZS_TEST_TMP", ZS_TEST_TMP_DEFAULT, 0);
    // A test that sets no data folder of its own (and every game it starts) keeps the
    // player's real one untouched.
    const std::string shared = std::string(std::getenv("ZS_TEST_TMP")) + "/shared-data";
    setenv("XDG_DATA_HOME", shared.c_str(), 1);
    // Every test (and every game it starts) runs with keys in the environment, so that a
    // key that reaches a log anywhere in the suite would show there (the log masks them).
    setenv("ZS_MEDIATION_KEY", "suite-mediation-key-7f3a", 0);
    setenv("ZS_ATTRIBUTION_DEV_KEY", "suite-attribution-key-91c4", 0);
    setenv("ZS_HOUSE_ADS_SECRET", "suite-house-ads-3c08", 0);
    setenv("ZS_HOUSE_ADS_ANDROID_SECRET", "suite-house-android-52be", 0);
    setenv("ZS_HOUSE_ADS_IOS_SECRET", "suite-house-ios-0d6e", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
