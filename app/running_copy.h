// A second start brings the running copy to the front instead of starting again.
//
// The running copy listens on a local socket named for its data folder (in the user's runtime
// folder, reachable by this user only); a second start with the same data folder connects to it,
// and the running copy shows its main window, from the tray too. Both sides run on the window
// thread.
#pragma once

#include <QLocalServer>
#include <QObject>

#include <filesystem>

namespace nwb::app {

// The socket's name for a data folder: a path in the runtime folder, short enough for a socket.
QString runningCopySocket(const std::filesystem::path& dataFolder);

// Asks the copy that runs with `dataFolder` to come to the front. True when it was reached.
bool askRunningCopyToShow(const std::filesystem::path& dataFolder);

// Listens for later starts. Holding the data folder's lock, a copy is the only one that may listen,
// so a socket left by a copy that crashed is removed first.
class RunningCopyListener final : public QObject {
    Q_OBJECT

public:
    explicit RunningCopyListener(const std::filesystem::path& dataFolder, QObject* parent = nullptr);

signals:
    // Another start asked for the main window.
    void showRequested();

private:
    QLocalServer m_server;
};

}  // namespace nwb::app
