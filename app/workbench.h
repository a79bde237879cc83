// Start-up of the desktop program: the data folder, the single-instance rule, the settings, the
// local database and the main window, in that order. The object owns all of them.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/app_context.h"
#include "app/main_window.h"
#include "app/running_copy.h"
#include "app/single_instance_lock.h"
#include "generation/ui/generator_run.h"
#include "knowledge/system_access.h"
#include "remote/http_client.h"
#include "remote/ui/remote_session.h"

namespace nwb::app {

struct StartupOptions {
    std::optional<std::filesystem::path> dataFolder;  // --data-dir; otherwise NWB_DATA_DIR or the default
    std::function<bool()> trayAvailable;              // whether the desktop shows tray icons now
    std::optional<std::uint64_t> seed;                // --seed; otherwise NWB_SEED or a fresh seed
    // How often each running generator timer draws a name (tests run faster).
    std::chrono::milliseconds generatorPeriod = ui::GeneratorRun::kDefaultPeriod;
    DatabaseOptions database;           // how long data.dll is waited for while locked
    remote::HttpTimeouts httpTimeouts;  // how long the remote data service is waited for
    SystemAccess system;                // files and environment (tests replace parts of it)
};

class Workbench final {
public:
    // Runs the start-up sequence and shows the main window on the introduction ("介绍"):
    //   1. choose the data folder; 2. refuse a second copy ("该程序已经运行" / "出错") before
    //   anything else is touched; 3. read the surname from setsoft.ini; 4. load the deployment
    //   settings and connect the remote data service (a configured host that does not answer is
    //   told; without a host poetry mode reads the built-in library); 5. open the local database (a failure
    //   is told and the program works on without it; while another program holds it the user may retry); 6.
    //   build the window, fill the profile panel (the stored birth moment when it is valid, otherwise the
    //   clock's now), show the introduction and the window.
    // Nothing when the program must end: a second copy, no usable data folder, or a lock file that
    // cannot be opened (all told).
    static std::unique_ptr<Workbench> start(const StartupOptions& options, MessageBoxes& messages,
                                            const Clock& clock, UrlOpener openUrl);

    ~Workbench();

    AppContext& context() { return *m_context; }
    MainWindow& window() { return *m_window; }
    // The session with the remote data service.
    remote_ui::RemoteSession& remote() { return *m_remote; }

private:
    Workbench(SingleInstanceLock lock, std::unique_ptr<AppContext> context);

    SingleInstanceLock m_lock;  // released last
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<remote_ui::RemoteSession> m_remote;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<RunningCopyListener> m_runningCopy;  // later starts bring m_window to the front
};

}  // namespace nwb::app
