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
        {"/usr/bin", true},           {"/usr/local/bin/", true},  {"/tmp/stage/usr/bin", true},
        {"/home/a/naming/build", false}, {"/opt/nwb", false},     {"/usr/binaries", false},
    };
    for (const auto& [folder, installed] : cases) EXPECT_EQ(isInstalledProgramFolder(folder), installed) << folder;
}

TEST(DataFolder, UnwritableExplicitFolderIsAnError) {
    if (::geteuid() == 0) GTEST_SKIP() << "root can write everywhere";
    test::TemporaryFolder root;
    std::filesystem::permissions(root.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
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

}  // namespace
}  // namespace nwb
