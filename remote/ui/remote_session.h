// The remote data service as the desktop program holds it: the HTTP client with the window's event
// pump and the service with its one-second clock timer. Without a service host the service stays
// without an address (offline): the program then reads its built-in poem library directly.
// Everything here runs on the GUI thread.
#pragma once

#include <QObject>

#include <filesystem>
#include <memory>
#include <string>

#include "remote/http_client.h"
#include "remote/remote_service.h"
#include "remote/ui/qt_event_pump.h"

namespace nwb::remote_ui {

// What start-up needs to know (UTF-8 settings).
struct RemoteSettings {
    std::string host;  // service host ("host" or "host:port"); empty: offline
    std::string script{remote::RemoteService::kScriptName};  // the service's script name
    std::string scramblerKey;                                // empty: the built-in key
    std::filesystem::path library;  // the built-in poem library file (read by the program itself)
    remote::HttpTimeouts timeouts;  // how long posts may take (tests shorten them)
};

// How connecting at start-up went.
enum class ConnectResult {
    Offline,      // no host configured: the service is not used, nothing is shown
    Connected,    // the service answered; its clock runs
    Unreachable,  // a host is configured and has not answered (prepare: not asked yet)
    BadKey,       // the configured scrambler key is malformed; nothing was sent
};

class RemoteSession final : public QObject {
    Q_OBJECT

public:
    explicit RemoteSession(RemoteSettings settings, QObject* parent = nullptr);
    ~RemoteSession() override;

    // Gives the service its key and its address (without a host: nothing); asks the service
    // nothing. Offline or BadKey are final; Unreachable means "not connected yet".
    ConnectResult prepare();

    // prepare(), then with a host (and a good key) connects the service (the clock timer lives in
    // this object). Runs on the window thread; the window stays responsive while it waits.
    ConnectResult connect();

    // Ends the latest request now waiting (the user cancelled it); it fails, and a request it
    // runs inside (the start-up connection) goes on waiting.
    void cancelLatestWait() { m_pump.cancelLatestWait(); }
    // What the last connect() found; Offline before it.
    ConnectResult result() const { return m_result; }

    remote::RemoteService& service() { return *m_service; }
    remote::HttpClient& http() { return *m_http; }
    const RemoteSettings& settings() const { return m_settings; }

private:
    RemoteSettings m_settings;
    ConnectResult m_result = ConnectResult::Offline;
    QtEventPump m_pump;
    std::unique_ptr<remote::HttpClient> m_http;
    std::unique_ptr<remote::RemoteService> m_service;
};

}  // namespace nwb::remote_ui
