// The program-wide values of the workbench, owned by the start-up code and handed to every window
// by reference.
#pragma once

#include <QUrl>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/clock.h"
#include "app/message_boxes.h"
#include "app/save_dialogs.h"
#include "evaluation/sancai.h"
#include "generation/element_pools.h"
#include "generation/random_source.h"
#include "generation/seen_names.h"
#include "knowledge/data_folder.h"
#include "knowledge/deployment_settings.h"
#include "knowledge/local_database.h"
#include "knowledge/settings_file.h"

namespace nwb::app {

// Hands an address to the desktop's default handler (browser, messenger); false when none took it.
using UrlOpener = std::function<bool(const QUrl&)>;

struct AppContext {
    AppContext(std::filesystem::path folder, const SystemAccess& system, MessageBoxes& messageBoxes,
               const Clock& clockSource, UrlOpener opener)
        : dataFolder(std::move(folder)),
          settings(settingsFile(dataFolder), system),
          messages(messageBoxes),
          clock(clockSource),
          openUrl(std::move(opener)) {}

    std::filesystem::path dataFolder;
    SettingsFile settings;                    // setsoft.ini
    DeploymentSettings deployment;            // deployment.ini with its environment overrides
    std::unique_ptr<LocalDatabase> database;  // data.dll; null when it could not be opened
    SancaiTable sancai;                       // the three-talent rows of the database

    std::string currentSurname;  // UTF-8; set at start-up from the settings file, later by the naming runs

    SeenNames seenNames;                         // three-character names the generator listed
    ElementPools elementPools;                   // the generator's characters by element, only growing
    std::unique_ptr<SeededRandomSource> random;  // seeded once at start-up; never null after it
    SaveDialogs saveDialogs;                     // "save as" questions, answerable by tests

    MessageBoxes& messages;
    const Clock& clock;
    UrlOpener openUrl;
};

}  // namespace nwb::app
