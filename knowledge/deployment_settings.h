// Deployment settings: the hosts of the remote data service and of the outside sites, the request
// scrambling key and the contact details shown in the about window.
//
// They live in one documented UTF-8 INI file in the data folder, deployment.ini, which the
// program writes with its defaults when it is missing. Every key can be overridden by an
// environment variable named NWB_ followed by the key in capitals (NWB_HOME_PAGE for home_page),
// which is how tests point the program at their own servers. An empty host means the feature runs
// on its built-in default or offline, without messages at start-up.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "knowledge/result.h"
#include "knowledge/system_access.h"

namespace nwb {

// All texts are UTF-8.
struct DeploymentSettings {
    // [remote]
    std::string serviceHost;                         // host[:port] of the remote data service; empty: offline
    std::string serviceScript = "namedata.asp";      // script of the service in its folder /shujuku/
    std::string scramblerKey = "07,23,61,88,14,39";  // key the requests are scrambled with (the built-in key)
    std::string poemLibrary;  // poem library file answering selects offline; empty: the one shipped
    std::string pageTrailer;  // link element a poem service appends after a line feed to every poem

    // [sites]
    std::string pairingSite;        // host of the blood-type and constellation pairing site
    std::string forecastSite;       // host of the number-luck and fingerprint forecast site
    std::string zodiacPairingSite;  // host of the zodiac pairing site
    std::string nameAnalysisSite;   // host of the online name analysis site
    std::string acrosticSite;       // host of the acrostic poem service
    std::string contentSite;        // host of the content site shown in the browser boxes
    // Identifiers the pairing site issued, carried in the blood-type address.
    std::string bloodAppId;      // app_qid: 16 hexadecimal digits
    std::string bloodAppSerial;  // app_sid: 4 digits
    std::string bloodUser;       // bd_user: 10 digits
    std::string bloodSignature;  // bd_sig: 32 hexadecimal digits
    std::string searchPage;      // address of the web search page; the query is appended

    // [contact]
    std::string maker = "星禾起名软件开发组";  // credit line of the about window
    std::string messengerNumber;               // customer-service instant-messenger (QQ) number
    std::string mailAddress;                   // customer-service mail address
    std::string homePage;                      // the product's home page
};

// One key of the file, for documentation and for the environment overrides.
struct DeploymentKey {
    std::string_view section;
    std::string_view key;
    std::string DeploymentSettings::*field;
    std::string_view comment;  // one line, written above the key in a new file
};
const std::vector<DeploymentKey>& deploymentKeys();

// The environment variable that overrides a key: "NWB_" + the key in capitals.
std::string deploymentVariable(std::string_view key);

// A larger deployment file is not read.
inline constexpr std::size_t kMaxDeploymentFileBytes = 1 << 20;

// The settings from `file` (missing file or keys keep the defaults), then the environment
// overrides. Never fails: an unreadable file, one that is no regular file (a FIFO, a device) and
// one larger than kMaxDeploymentFileBytes count as missing.
DeploymentSettings loadDeploymentSettings(const std::filesystem::path& file,
                                          const EnvironmentLookup& environment = processEnvironment);

// The documented file with the default values.
std::string deploymentTemplate();

// Writes the documented file when `file` does not exist yet (atomically); an existing file (also a
// link) is left alone. Fails, naming the file, when it cannot be written or its state cannot be
// found out.
Status writeDeploymentTemplateIfMissing(const std::filesystem::path& file);

// The file inside the data folder.
inline std::filesystem::path deploymentSettingsFile(const std::filesystem::path& folder) {
    return folder / "deployment.ini";
}

}  // namespace nwb
