#include "tests/fuzz/FuzzTarget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

// Every input kept under corpus/<target>/ once broke that target; each must now pass
// through it cleanly (a crash fails the whole test program under the sanitizers).
TEST(FuzzCorpus, EveryKeptInputPassesItsTarget)
{
    const fs::path corpus = ZS_FUZZ_CORPUS;
    ASSERT_TRUE(fs::is_directory(corpus)) << corpus;
    int replayed = 0;
    for (const auto& folder : fs::directory_iterator(corpus)) {
        if (!folder.is_directory()) continue;
        const auto target = zs_fuzz::Targets().find(folder.path().filename().string());
        ASSERT_NE(target, zs_fuzz::Targets().end()) << "no fuzz target for " << folder.path();
        for (const auto& input : fs::directory_iterator(folder.path())) {
            std::ifstream in(input.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
            SCOPED_TRACE(input.path().string());
            EXPECT_EQ(target->second(bytes.data(), bytes.size()), 0);
            ++replayed;
        }
    }
    RecordProperty("replayed", replayed);
}
