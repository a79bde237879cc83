// The local socket between a running copy and a second start.
#include "app/running_copy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace nwb::app {
namespace {

constexpr int kConnectMilliseconds = 1000;

}  // namespace

QString runningCopySocket(const std::filesystem::path& dataFolder) {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(dataFolder, error);
    const QByteArray key = QByteArray::fromStdString((error ? dataFolder : canonical).string());
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder + QStringLiteral("/naming-workbench-") + digest;
}

bool askRunningCopyToShow(const std::filesystem::path& dataFolder) {
    QLocalSocket socket;
    socket.connectToServer(runningCopySocket(dataFolder));
    // A connection is the whole request; the running copy needs no bytes to act on it.
    return socket.waitForConnected(kConnectMilliseconds);
}

RunningCopyListener::RunningCopyListener(const std::filesystem::path& dataFolder, QObject* parent)
    : QObject(parent) {
    const QString name = runningCopySocket(dataFolder);
    QLocalServer::removeServer(name);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    // Without the socket a second start only says the program is running; nothing else is lost.
    (void)m_server.listen(name);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* connection = m_server.nextPendingConnection()) {
            connection->close();
            connection->deleteLater();
            emit showRequested();
        }
    });
}

}  // namespace nwb::app
