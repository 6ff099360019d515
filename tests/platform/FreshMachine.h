// A reset machine over an empty file root of its own, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Files.h"
#include "SimMachine.h"

class FreshMachine : public ::testing::Test {
protected:
    void SetUp() override {
        host::ResetMachine();
        root_ = host::files::UseFreshRoot();
        ASSERT_FALSE(root_.empty());
    }
    void TearDown() override {
        host::ResetMachine();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // Writes a Linux file under the root (parents made).
    void Put(const std::string& relative, const std::string& bytes) {
        std::filesystem::path p = root_ + "/" + relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string root_;
};

inline std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }
