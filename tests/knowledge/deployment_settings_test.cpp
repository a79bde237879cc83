#include "knowledge/deployment_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>

#include "tests/test_support.h"

namespace nwb {
namespace {

EnvironmentLookup environmentOf(std::map<std::string, std::string> variables) {
    return [variables](const std::string& name) -> std::optional<std::string> {
        auto found = variables.find(name);
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
}

TEST(DeploymentSettings, MissingFileGivesTheDefaultsAndTheTemplateReadsBackTheSame) {
    test::TemporaryFolder folder;
    auto file = deploymentSettingsFile(folder.path());
    DeploymentSettings missing = loadDeploymentSettings(file, environmentOf({}));
    EXPECT_EQ(missing.maker, DeploymentSettings{}.maker);
    EXPECT_EQ(missing.homePage, "");

    ASSERT_TRUE(writeDeploymentTemplateIfMissing(file).ok());
    DeploymentSettings fromTemplate = loadDeploymentSettings(file, environmentOf({}));
    for (const DeploymentKey& entry : deploymentKeys()) {
        EXPECT_EQ(fromTemplate.*entry.field, DeploymentSettings{}.*entry.field) << entry.key;
    }
}

TEST(DeploymentSettings, FileValuesThenEnvironmentOverridesWin) {
    test::TemporaryFolder folder;
    auto file = deploymentSettingsFile(folder.path());
    std::ofstream(file)
        << "[contact]\nmaker =\nhome_page = https://example.org/\nmail_address = a@example.org\n"
           "[remote]\nservice_host = 127.0.0.1:1\n"
           "page_trailer = <a href=\"http://dict.example/?a=1\"><font color=\"#000000\">免费</font></a>\n";
    DeploymentSettings settings = loadDeploymentSettings(
        file, environmentOf({{"NWB_MAIL_ADDRESS", "b@example.org"}, {"NWB_MESSENGER_NUMBER", "12345"}}));
    EXPECT_EQ(settings.maker, "");  // a present key replaces the default even when empty
    EXPECT_EQ(settings.homePage, "https://example.org/");
    EXPECT_EQ(settings.mailAddress, "b@example.org");
    EXPECT_EQ(settings.messengerNumber, "12345");
    EXPECT_EQ(settings.serviceHost, "127.0.0.1:1");
    // A value may hold "=", "#" and quotes inside.
    EXPECT_EQ(settings.pageTrailer,
              "<a href=\"http://dict.example/?a=1\"><font color=\"#000000\">免费</font></a>");
}

TEST(DeploymentSettings, AnExistingFileIsNeverOverwritten) {
    test::TemporaryFolder folder;
    auto file = deploymentSettingsFile(folder.path());
    std::ofstream(file) << "[contact]\nhome_page = mine\n";
    ASSERT_TRUE(writeDeploymentTemplateIfMissing(file).ok());
    EXPECT_EQ(loadDeploymentSettings(file, environmentOf({})).homePage, "mine");
}

TEST(DeploymentSettings, OnlyARegularFileOfAtMostOneMegabyteIsRead) {
    test::TemporaryFolder folder;
    auto file = deploymentSettingsFile(folder.path());
    const std::string homePage = "[contact]\nhome_page = https://example.org/\n";
    std::ofstream(file) << homePage << std::string(kMaxDeploymentFileBytes, '\n');
    EXPECT_EQ(loadDeploymentSettings(file, environmentOf({})).homePage, "");

    std::filesystem::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);  // would wait for a writer forever if opened plainly
    EXPECT_EQ(loadDeploymentSettings(file, environmentOf({})).maker, DeploymentSettings{}.maker);

    std::filesystem::remove(file);
    std::filesystem::create_symlink("/dev/zero", file);  // endless
    EXPECT_EQ(loadDeploymentSettings(file, environmentOf({})).maker, DeploymentSettings{}.maker);
    ASSERT_TRUE(writeDeploymentTemplateIfMissing(file).ok());
    EXPECT_TRUE(std::filesystem::is_symlink(file));
}

TEST(DeploymentSettings, AFileWhoseStateCannotBeFoundIsAnErrorNotSuccess) {
    test::TemporaryFolder folder;
    std::ofstream(folder.path() / "plain") << "a file where a folder should be";
    Status written = writeDeploymentTemplateIfMissing(deploymentSettingsFile(folder.path() / "plain"));
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.error().find("plain"), std::string::npos) << written.error();
}

TEST(DeploymentSettings, VariablesAreTheKeysInCapitals) {
    EXPECT_EQ(deploymentVariable("home_page"), "NWB_HOME_PAGE");
    EXPECT_EQ(deploymentVariable("service_host"), "NWB_SERVICE_HOST");
}

}  // namespace
}  // namespace nwb
