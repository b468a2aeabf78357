// The entry of every test suite: the settings every test runs with, also when a
// test binary is started by hand rather than through ctest.
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0); // no sound device in tests
    setenv("ZS_TEST_TMP", ZS_TEST_TMP_DEFAULT, 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
