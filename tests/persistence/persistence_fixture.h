// A temporary folder per test, removed afterwards, with small file helpers.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/lxfiles.h"

namespace lx {

// Gives each test its own folder, made by mkdtemp under /tmp, so no two tests share files;
// TearDown removes the folder.
class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/lxpersist-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    Root = std::string(pattern) + "/";
  }
  void TearDown() override {
    std::error_code ec;
    // Owner permissions are restored first so remove_all can enter folders a test made unreadable;
    // the error_code overloads keep TearDown from throwing.
    std::filesystem::permissions(Root, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(Root, ec);
  }

  void Write(const std::string& relative, const std::string& bytes) {
    const std::string path = Root + relative;
    const size_t slash = path.find_last_of('/');
    // Creates every parent folder the relative path names before the file is written.
    ASSERT_TRUE(ForceDirectories(path.substr(0, slash + 1)));
    ASSERT_TRUE(WriteFileAtomic(path, bytes));
  }
  std::string Read(const std::string& relative) {
    // A missing file reads as "<missing>", so a failed comparison shows a visible value.
    return ReadWholeFile(Root + relative).value_or("<missing>");
  }
  bool Exists(const std::string& relative) { return FileExists(Root + relative); }

  std::string Root;  // ends in '/'
};

}  // namespace lx
