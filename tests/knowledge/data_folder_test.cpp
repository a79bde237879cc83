#include "knowledge/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/test_support.h"

namespace nwb {
namespace {

TEST(DataFolder, ExplicitFolderIsCreated) {
    test::TemporaryFolder root;
    auto folder = resolveDataFolder(root.path() / "a" / "b", root.path());
    ASSERT_TRUE(folder.ok()) << folder.error();
    EXPECT_TRUE(std::filesystem::is_directory(root.path() / "a" / "b"));
}

TEST(DataFolder, BesideTheProgramWhenWritable) {
    test::TemporaryFolder root;
    ::unsetenv("NWB_DATA_DIR");
    auto folder = resolveDataFolder(std::nullopt, root.path());
    ASSERT_TRUE(folder.ok());
    EXPECT_EQ(folder.value(), root.path() / "data");
}

TEST(DataFolder, AnInstalledProgramIsOneInABinFolder) {
    const std::pair<const char*, bool> cases[] = {
        {"/usr/bin", true},           {"/usr/local/bin/", true},
        {"/tmp/stage/usr/bin", true}, {"/home/a/naming/build", false},
        {"/opt/nwb", false},          {"/usr/binaries", false},
    };
    for (const auto& [folder, installed] : cases)
        EXPECT_EQ(isInstalledProgramFolder(folder), installed) << folder;
}

TEST(DataFolder, UnwritableExplicitFolderIsAnError) {
    if (::geteuid() == 0) GTEST_SKIP() << "root can write everywhere";
    test::TemporaryFolder root;
    std::filesystem::permissions(root.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    auto folder = resolveDataFolder(root.path() / "data", root.path());
    EXPECT_FALSE(folder.ok());
}

TEST(DataFolder, AFileInTheWayIsAnError) {
    test::TemporaryFolder root;
    std::ofstream(root.path() / "file") << "x";
    auto folder = resolveDataFolder(root.path() / "file", root.path());
    ASSERT_FALSE(folder.ok());
    EXPECT_NE(folder.error().find("file"), std::string::npos);
}

TEST(DataFolder, ABlankFolderFromTheEnvironmentIsRefusedAndATildeIsTheHomeFolder) {
    test::TemporaryFolder root;
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", root.path().c_str(), 1);
    ::setenv("NWB_DATA_DIR", " ", 1);
    auto blank = resolveDataFolder(std::nullopt, root.path());
    ::setenv("NWB_DATA_DIR", "~/kept/data", 1);
    auto tilde = resolveDataFolder(std::nullopt, root.path());
    ::unsetenv("NWB_DATA_DIR");
    auto explicitTilde = resolveDataFolder(std::filesystem::path("~"), root.path());
    ::setenv("HOME", home.c_str(), 1);

    ASSERT_FALSE(blank.ok());
    EXPECT_NE(blank.error().find("NWB_DATA_DIR is blank"), std::string::npos) << blank.error();
    ASSERT_TRUE(tilde.ok()) << tilde.error();
    EXPECT_EQ(tilde.value(), root.path() / "kept" / "data");
    EXPECT_TRUE(std::filesystem::is_directory(root.path() / "kept" / "data"));
    ASSERT_TRUE(explicitTilde.ok());
    EXPECT_EQ(explicitTilde.value(), root.path() / "");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "~"));
}

TEST(DataFolder, AReadOnlyFolderIsEnoughForReadingWhenItHoldsTheDatabase) {
    test::TemporaryFolder root;
    const auto folder = root.path() / "data";
    std::filesystem::create_directory(folder);
    std::ofstream(localDatabaseFile(folder)) << "";
    test::ReadOnlyFolder readOnly(folder);
    if (!readOnly.ok()) GTEST_SKIP() << "no way to make a folder read-only here";
    EXPECT_FALSE(resolveDataFolder(folder, root.path()).ok());
    EXPECT_TRUE(resolveDataFolder(folder, root.path(), FolderUse::ReadOnlyIsEnough).ok());
}

}  // namespace
}  // namespace nwb
