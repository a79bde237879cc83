// Deployment settings: the key table, the file and the environment overrides.
#include "knowledge/deployment_settings.h"

#include "knowledge/file_access.h"
#include "knowledge/settings_file.h"

namespace nwb {

const std::vector<DeploymentKey>& deploymentKeys() {
    using S = DeploymentSettings;
    static const std::vector<DeploymentKey> keys = {
        {"remote", "service_host", &S::serviceHost,
         "Host (and :port) of the remote data service, whose folder /shujuku/ holds the script. Empty: work "
         "offline with the built-in poem library."},
        {"remote", "service_script", &S::serviceScript, "Script name of the remote data service."},
        {"remote", "scrambler_key", &S::scramblerKey,
         "Key the remote requests are scrambled with: six numbers 0..99 separated by commas. The service "
         "must use "
         "the same key."},
        {"remote", "poem_library", &S::poemLibrary,
         "Poem library file that answers poetry mode without a service host. Empty: the one shipped with the "
         "program."},
        {"remote", "page_trailer", &S::pageTrailer,
         "Page trailer of a poem service: the link element it appends after a line feed to every poem. "
         "Poetry mode removes the line feed and this element from each poem it shows. Empty: nothing is "
         "removed."},
        {"sites", "pairing_site", &S::pairingSite, "Host of the blood-type and constellation pairing site."},
        {"sites", "forecast_site", &S::forecastSite,
         "Host of the number-luck and fingerprint forecast site."},
        {"sites", "zodiac_pairing_site", &S::zodiacPairingSite, "Host of the zodiac pairing site."},
        {"sites", "name_analysis_site", &S::nameAnalysisSite, "Host of the online name analysis site."},
        {"sites", "acrostic_site", &S::acrosticSite, "Host of the acrostic poem service."},
        {"sites", "content_site", &S::contentSite, "Host of the content site shown inside the program."},
        {"sites", "blood_app_id", &S::bloodAppId, "app_qid the pairing site issued (16 hexadecimal digits)."},
        {"sites", "blood_app_serial", &S::bloodAppSerial, "app_sid the pairing site issued (4 digits)."},
        {"sites", "blood_user", &S::bloodUser, "bd_user the pairing site issued (10 digits)."},
        {"sites", "blood_signature", &S::bloodSignature,
         "bd_sig the pairing site issued (32 hexadecimal digits)."},
        {"sites", "search_page", &S::searchPage,
         "Address of the web search page; the query is appended to it."},
        {"contact", "maker", &S::maker, "Credit line of the about window."},
        {"contact", "messenger_number", &S::messengerNumber,
         "Customer-service QQ number. Empty: no chat link."},
        {"contact", "mail_address", &S::mailAddress, "Customer-service mail address."},
        {"contact", "home_page", &S::homePage,
         "The product's home page. Empty: the home page button does nothing."},
    };
    return keys;
}

std::string deploymentVariable(std::string_view key) {
    std::string name = "NWB_";
    for (char c : key) name += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return name;
}

DeploymentSettings loadDeploymentSettings(const std::filesystem::path& file,
                                          const EnvironmentLookup& environment) {
    DeploymentSettings settings;
    // Only a regular file of sensible size is read: a huge file, a device or a FIFO would stall or
    // exhaust the program at start-up.
    SmallFile found = readSmallFile(file, kMaxDeploymentFileBytes);
    const std::string content = found.state == FileState::Readable ? std::move(found.bytes) : std::string();
    for (const DeploymentKey& entry : deploymentKeys()) {
        std::string& field = settings.*entry.field;
        // A key line that is present, even with an empty value, replaces the default.
        if (auto stored = iniLookup(content, entry.section, entry.key)) field = *stored;
        if (auto value = environment(deploymentVariable(entry.key))) field = *value;
    }
    return settings;
}

std::string deploymentTemplate() {
    const DeploymentSettings defaults;
    std::string text =
        "# Deployment settings of the Naming Workbench (UTF-8).\n"
        "# Each key can be overridden by the environment variable NWB_<KEY IN CAPITALS>.\n";
    std::string_view section;
    for (const DeploymentKey& entry : deploymentKeys()) {
        if (entry.section != section) {
            section = entry.section;
            text += "\n[" + std::string(section) + "]\n";
        }
        text += "# " + std::string(entry.comment) + "\n";
        text += std::string(entry.key) + " = " + defaults.*entry.field + "\n";
    }
    return text;
}

Status writeDeploymentTemplateIfMissing(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(file, error);
    if (error && error != std::errc::no_such_file_or_directory)
        return Error{"cannot look at " + file.string() + ": " + error.message()};
    if (std::filesystem::exists(status)) return {};
    return writeFileAtomically(file, deploymentTemplate());
}

}  // namespace nwb
