#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace zs_test {

// A fresh, empty folder for the running test under $ZS_TEST_TMP (or the system temp
// folder), named after the test and the process, so neither parallel tests nor two
// builds running the same test at once ever share one.
inline std::string ScratchDir(const std::string& tag = "")
{
    const char* root = std::getenv("ZS_TEST_TMP");
    std::filesystem::path base = (root && *root) ? root : std::filesystem::temp_directory_path().string();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name() + tag + "-" + std::to_string(::getpid());
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    const std::filesystem::path dir = base / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

} // namespace zs_test
