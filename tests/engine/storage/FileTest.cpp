/*
 * Checks that a file is written whole or not at all, and which names pass as plain file names.
 * Each file test works in a scratch folder and reads back both the content and the folder listing,
 * so a leftover temporary file fails the test just as wrong bytes do.
 */
#include "engine/storage/File.h"
#include "engine/storage/SafeFileName.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using engine::File;

namespace {

// Sorted, because a directory iterator gives its entries in no set order.
std::vector<std::string> FolderEntries(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(File, WriteCreatesThenReplacesAndLeavesNoTemporaryFile)
{
    const std::string dir = zs_test::ScratchDir();
    const std::string path = dir + "/song.mp3";
    std::vector<std::uint8_t> first(70000);
    // The cast keeps the low byte, so i = 9 gives 279 - 256 = 23. All 256 byte values occur, zero
    // included, which catches a write that treats the data as text.
    for (std::size_t i = 0; i < first.size(); ++i) first[i] = static_cast<std::uint8_t>(i * 31);
    ASSERT_TRUE(File::WriteAllBytes(path, first));
    EXPECT_TRUE(File::Exists(path));
    EXPECT_EQ(File::ReadAllBytes(path), first);

    // Much shorter than the first content, so any bytes left over from it would show.
    const std::vector<std::uint8_t> second{0, 1, 2};
    ASSERT_TRUE(File::WriteAllBytes(path, second));
    EXPECT_EQ(File::ReadAllBytes(path), second);
    ASSERT_TRUE(File::WriteAllText(dir + "/empty.txt", ""));
    // An empty file reads as an empty string, unlike a missing one, which gives no value.
    EXPECT_EQ(File::ReadAllText(dir + "/empty.txt"), "");
    EXPECT_EQ(FolderEntries(dir), (std::vector<std::string>{"empty.txt", "song.mp3"}));
}

TEST(File, FailedWriteKeepsTheOldFileAndSaysWhy)
{
    const std::string dir = zs_test::ScratchDir();
    std::string error;
    // Missing parent folders aren't created; the write stops at its first step.
    EXPECT_FALSE(File::WriteAllText(dir + "/no/such/folder/file", "x", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;

    // A folder in the way of the rename: the write fails, the folder and its file stay.
    const std::string blocked = dir + "/blocked";
    std::filesystem::create_directories(blocked + "/inside");
    ASSERT_TRUE(File::WriteAllText(blocked + "/inside/keep", "kept"));
    error.clear();
    EXPECT_FALSE(File::WriteAllText(blocked, "new", &error));
    EXPECT_NE(error.find("cannot rename"), std::string::npos) << error;
    EXPECT_EQ(File::ReadAllText(blocked + "/inside/keep"), "kept");
    // The temporary file of the failed rename is gone as well.
    EXPECT_EQ(FolderEntries(dir), (std::vector<std::string>{"blocked"}));
}

TEST(File, ReadingWhatIsNotAFileGivesNothing)
{
    const std::string dir = zs_test::ScratchDir();
    EXPECT_FALSE(File::Exists(dir + "/missing"));
    EXPECT_FALSE(File::Exists(dir));
    EXPECT_FALSE(File::ReadAllBytes(dir + "/missing").has_value());
    EXPECT_FALSE(File::ReadAllText(dir + "/missing").has_value());
}

TEST(SafeFileName, AcceptsOnlyPlainFileNames)
{
    const std::pair<const char*, bool> cases[] = {
        {"song_01", true},    {"Track-2.v1", true},   {"a", true},         {"9", true},         {"x..y", true},
        {"", false},          {".hidden", false},     {"..", false},       {"../prefs", false}, {"a/b", false},
        {"a\\b", false},      {"/etc/passwd", false}, {"song?x=1", false}, {"song#1", false},   {"with space", false},
        {"new\nline", false}, {"caf\xC3\xA9", false}, {"%2e%2e", false},
    };
    for (const auto& [name, safe] : cases) EXPECT_EQ(engine::SafeFileName::IsValid(name), safe) << '"' << name << '"';
    // The length is passed along, so the zero byte is part of the name. As a plain C string it
    // would end after "a", which is a valid name.
    EXPECT_FALSE(engine::SafeFileName::IsValid(std::string_view("a\0b", 3)));
}
