// Start-up's connection to the remote data service and the update check's prompts.
#include "app/remote_service_entry.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include "app/main_window.h"
#include "app/product_name.h"
#include "poetry/poem_library_file.h"
#include "remote/ui/update_check.h"

namespace nwb::app {

std::unique_ptr<remote_ui::RemoteSession> prepareRemoteService(AppContext& context,
                                                               const remote::HttpTimeouts& timeouts) {
    const DeploymentSettings& deployment = context.deployment;
    remote_ui::RemoteSettings settings;
    settings.host = deployment.serviceHost;
    settings.script = deployment.serviceScript;
    settings.scramblerKey = deployment.scramblerKey;
    settings.library = poemLibraryFile(deployment.poemLibrary, executableFolder());
    settings.timeouts = timeouts;
    auto session = std::make_unique<remote_ui::RemoteSession>(std::move(settings));
    if (session->prepare() == remote_ui::ConnectResult::BadKey)
        context.messages.tell(
            nullptr, QMessageBox::Warning, QStringLiteral("出错"),
            QStringLiteral("deployment.ini 中的 scrambler_key 无效，远程数据服务不会连接：%1")
                .arg(QString::fromStdString(deployment.scramblerKey)));
    return session;
}

void attachUpdateCheck(AppContext& context, MainWindow& window, remote_ui::RemoteSession& session) {
    remote_ui::UpdatePrompts prompts;
    prompts.askToUpdate = [&context, &window](const QString& title, const QString& text) {
        return context.messages.ask(&window, QMessageBox::Information, title, text);
    };
    prompts.tell = [&context, &window](const QString& title, const QString& text) {
        context.messages.tell(&window, QMessageBox::Information, title, text);
    };
    prompts.openUrl = [&context](const QUrl& url) { return context.openUrl(url); };
    prompts.endProgram = [&window] { window.endWithoutAsking(); };

    for (QAction* update : {window.trayMenu().findChild<QAction*>(QStringLiteral("软件更新")),
                            window.helpMenu().findChild<QAction*>(QStringLiteral("检查更新"))}) {
        QObject::connect(update, &QAction::triggered, &window, [&session, prompts] {
            remote_ui::runUpdateCheck(session.service(), prompts, remote_ui::UpdateMoment::FromMenu);
        });
    }
    if (session.result() != remote_ui::ConnectResult::Unreachable) return;  // offline, or a bad key
    // Once the window shows: it is usable while the service is asked, and ending the program
    // after an accepted update ends it cleanly.
    QTimer::singleShot(0, &window, [&context, &window, &session, prompts] {
        if (session.connect() == remote_ui::ConnectResult::Connected) {
            remote_ui::runUpdateCheck(session.service(), prompts, remote_ui::UpdateMoment::AtStartup);
        } else {
            context.messages.tell(&window, QMessageBox::NoIcon, productName(),
                                  QStringLiteral("网络连接失败，请检查网络是否链接"));
        }
    });
}

}  // namespace nwb::app
