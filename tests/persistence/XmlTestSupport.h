// Shared pieces of the XML engines' tests: a fresh file root and the
// library's start-up initialisation.
#pragma once

#include <gtest/gtest.h>

#include <libxml/parser.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Files.h"
#include "SimMachine.h"

// libxml2 is initialised once, as the library's load does, before any test
// uses it (from any thread).
inline void InitXmlLibraryOnce() {
    static const bool initialised = [] {
        xmlInitParser();
        return true;
    }();
    (void)initialised;
}

class XmlFiles : public ::testing::Test {
protected:
    void SetUp() override {
        InitXmlLibraryOnce();
        host::ResetMachine();
        root_ = host::files::UseFreshRoot();
        ASSERT_FALSE(root_.empty());
        ASSERT_TRUE(host::files::MakeDirectories(u"C:\\profiles"));
    }
    void TearDown() override {
        host::ResetMachine();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // Bytes of a file under C:\profiles, written or read directly.
    void PutBytes(const std::u16string& name, const std::string& bytes) {
        ASSERT_TRUE(host::files::WriteWholeFile(u"C:\\profiles\\" + name, bytes));
    }
    std::string GetBytes(const std::u16string& name) {
        std::string bytes;
        host::files::ReadWholeFile(u"C:\\profiles\\" + name, bytes);
        return bytes;
    }
    std::string HostPath(const std::u16string& name) {
        bool ok = false;
        return host::files::ToHostPath(u"C:\\profiles\\" + name, &ok);
    }
    std::string root_;
};
