#pragma once
// ctest runs every test case as its own process, side by side: each needs a
// data folder of its own, or one case's saves and settings leak into another's.
#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace testsupport {

// A fresh, empty folder named after the running test and this process; a
// random part too, as every wasm process has the same id.
inline std::filesystem::path freshDataFolder(const std::string& prefix) {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = prefix + "-" + (info ? std::string(info->test_suite_name()) + "." + info->name() : "") + "-" +
                       std::to_string(::getpid()) + "-" + std::to_string(std::random_device()());
    std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace testsupport
