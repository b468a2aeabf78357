#include "engine/storage/MappedFile.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using engine::MappedFile;

// A mapped file reads as its bytes, also once moved; a file that is missing or empty maps to
// nothing, with the reason.
TEST(MappedFile, ReadsAsItsBytesAndRefusesMissingOrEmptyFiles)
{
    const std::string dir = zs_test::ScratchDir();
    const std::string bytes = std::string("font\0data", 9) + std::string(10000, 'x');
    std::ofstream(dir + "/font.ttf", std::ios::binary) << bytes;
    std::ofstream(dir + "/empty.ttf", std::ios::binary).flush();

    MappedFile file = MappedFile::Open(dir + "/font.ttf");
    ASSERT_EQ(file.size(), bytes.size());
    EXPECT_EQ(std::string(file.data(), file.size()), bytes);
    MappedFile moved = std::move(file);
    EXPECT_TRUE(file.empty());
    EXPECT_EQ(std::string(moved.data(), moved.size()), bytes);

    for (const char* name : {"/missing.ttf", "/empty.ttf"}) {
        std::string error;
        EXPECT_TRUE(MappedFile::Open(dir + name, &error).empty()) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}
