#include "knowledge/data_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <map>

#include "tests/test_support.h"

namespace nwb {
namespace {

TEST(DataFolder, ExplicitFolderIsCreated) {
    test::TemporaryFolder root;
    auto folder = resolveDataFolder(root.path() / "a" / "b", root.path());
    ASSERT_TRUE(folder.ok()) << folder.error();
    EXPECT_TRUE(std::filesystem::is_directory(root.path() / "a" / "b"));
}

// The system as it is, with only the given environment variables set.
SystemAccess withEnvironment(std::map<std::string, std::string> variables) {
    SystemAccess access;
    access.environment = [variables =
                              std::move(variables)](const std::string& name) -> std::optional<std::string> {
        auto found = variables.find(name);
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
    return access;
}

TEST(DataFolder, BesideTheProgramWhenWritable) {
    test::TemporaryFolder root;
    auto folder = resolveDataFolder(std::nullopt, root.path(), FolderUse::ReadWrite, withEnvironment({}));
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

TEST(DataFolder, AnUnwritableFolderIsAnErrorUnlessReadingIsEnough) {
    test::TemporaryFolder root;
    SystemAccess readOnly = withEnvironment({});
    readOnly.canWriteIn = [](const std::filesystem::path&) { return Status(systemError(EACCES)); };
    const auto folder = root.path() / "data";

    auto refused = resolveDataFolder(folder, root.path(), FolderUse::ReadWrite, readOnly);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("cannot be written"), std::string::npos) << refused.error();
    EXPECT_FALSE(resolveDataFolder(folder, root.path(), FolderUse::ReadOnlyIsEnough, readOnly).ok());

    std::ofstream(localDatabaseFile(folder)) << "";
    EXPECT_TRUE(resolveDataFolder(folder, root.path(), FolderUse::ReadOnlyIsEnough, readOnly).ok());
}

TEST(DataFolder, AnUnwritableProgramFolderFallsBackToTheUserDataFolder) {
    test::TemporaryFolder root;
    const auto program = root.path() / "program";
    SystemAccess access = withEnvironment({{"XDG_DATA_HOME", (root.path() / "xdg").string()}});
    access.canWriteIn = [program](const std::filesystem::path& folder) {
        return folder == program / "data" ? Status(systemError(EACCES)) : Status();
    };
    auto folder = resolveDataFolder(std::nullopt, program, FolderUse::ReadWrite, access);
    ASSERT_TRUE(folder.ok()) << folder.error();
    EXPECT_EQ(folder.value(), root.path() / "xdg" / "naming-workbench" / "data");
}

TEST(DataFolder, AFileInTheWayIsAnError) {
    test::TemporaryFolder root;
    std::ofstream(root.path() / "file") << "x";
    auto folder = resolveDataFolder(root.path() / "file", root.path());
    ASSERT_FALSE(folder.ok());
    EXPECT_NE(folder.error().find("file"), std::string::npos);
}

TEST(DataFolder, ALinkLoopOrTooLongANameIsAnErrorNotACrash) {
    test::TemporaryFolder root;
    std::filesystem::create_symlink("loopb", root.path() / "loopa");
    std::filesystem::create_symlink("loopa", root.path() / "loopb");
    for (const std::filesystem::path& chosen : {root.path() / "loopa", root.path() / std::string(300, 'x')}) {
        auto folder = resolveDataFolder(chosen, root.path());
        ASSERT_FALSE(folder.ok()) << chosen;
        EXPECT_NE(folder.error().find(chosen.string()), std::string::npos) << folder.error();
    }
}

TEST(DataFolder, ABlankFolderFromTheEnvironmentIsRefusedAndATildeIsTheHomeFolder) {
    test::TemporaryFolder root;
    const std::string home = root.path().string();
    auto blank = resolveDataFolder(std::nullopt, root.path(), FolderUse::ReadWrite,
                                   withEnvironment({{"HOME", home}, {"NWB_DATA_DIR", " "}}));
    auto tilde = resolveDataFolder(std::nullopt, root.path(), FolderUse::ReadWrite,
                                   withEnvironment({{"HOME", home}, {"NWB_DATA_DIR", "~/kept/data"}}));
    auto explicitTilde = resolveDataFolder(std::filesystem::path("~"), root.path(), FolderUse::ReadWrite,
                                           withEnvironment({{"HOME", home}}));
    auto noHome = resolveDataFolder(std::filesystem::path("~/x"), root.path(), FolderUse::ReadWrite,
                                    withEnvironment({}));

    ASSERT_FALSE(blank.ok());
    EXPECT_NE(blank.error().find("NWB_DATA_DIR is blank"), std::string::npos) << blank.error();
    ASSERT_TRUE(tilde.ok()) << tilde.error();
    EXPECT_EQ(tilde.value(), root.path() / "kept" / "data");
    EXPECT_TRUE(std::filesystem::is_directory(root.path() / "kept" / "data"));
    ASSERT_TRUE(explicitTilde.ok());
    EXPECT_EQ(explicitTilde.value(), root.path() / "");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "~"));
    ASSERT_FALSE(noHome.ok());
    EXPECT_NE(noHome.error().find("HOME is not set"), std::string::npos);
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
