#pragma once
// A folder of the test's own under the system's temporary folder, removed at the end, and the
// UTF-8 names of the files in it, as the layer passes them.

#include "platform/rtl/String.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string_view>

class OsTestFolder : public testing::Test {
protected:
    void SetUp() override {
        const String test = testing::UnitTest::GetInstance()->current_test_info()->name();
        Folder = std::filesystem::temp_directory_path() / PathOf("wz-os-日本語-" + test);
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
    }
    void TearDown() override {
        std::error_code error;
        std::filesystem::remove_all(Folder, error);
    }

    // The path of a UTF-8 name, whatever the system's own encoding of names.
    static std::filesystem::path PathOf(std::string_view Name) {
        return std::filesystem::path(std::u8string(Name.begin(), Name.end()));
    }
    String NameOf(std::string_view Name) const {
        const std::u8string text = (Folder / PathOf(Name)).u8string();
        return String(text.begin(), text.end());
    }
    String Write(std::string_view Name, std::string_view Bytes) const {
        std::ofstream(Folder / PathOf(Name), std::ios::binary | std::ios::trunc) << Bytes;
        return NameOf(Name);
    }

    std::filesystem::path Folder;
};
