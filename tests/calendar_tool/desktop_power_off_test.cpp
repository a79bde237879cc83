// Powering off through the login manager, against a stand-in login manager on a private message
// bus that this test starts: the real D-Bus call is made, and nothing is switched off.
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <atomic>

#include "calendar_tool/ui/desktop_system_control.h"

namespace {

// Answers org.freedesktop.login1.Manager.PowerOff like logind: records the call, or refuses it.
class FakeLoginManager final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    std::atomic<int> calls{0};
    std::atomic<bool> lastInteractive{true};
    std::atomic<bool> refuse{false};

public slots:
    void PowerOff(bool interactive) {
        ++calls;
        lastInteractive = interactive;
        if (refuse)
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Interactive authentication required."));
    }
};

}  // namespace

class DesktopPowerOffTest final : public QObject {
    Q_OBJECT

private:
    QProcess m_bus;
    QThread m_serviceThread;
    FakeLoginManager* m_login = nullptr;
    QString m_address;

    // The program's "system bus" in this test: the private bus started below.
    nwb::calendar_tool_ui::DesktopSystemControl::BusConnector privateBus() const {
        return [address = m_address] {
            return QDBusConnection::connectToBus(address, QStringLiteral("system"));
        };
    }

private slots:
    void initTestCase() {
        m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                    QStringLiteral("--print-address=1")});
        QVERIFY2(m_bus.waitForStarted(), "dbus-daemon is needed (package dbus-daemon)");
        QTRY_VERIFY(m_bus.canReadLine());
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
        m_serviceThread.start();
        m_login = new FakeLoginManager;
        m_login->moveToThread(&m_serviceThread);
        QDBusConnection service = QDBusConnection::connectToBus(m_address, QStringLiteral("login-manager"));
        QVERIFY(service.isConnected());
        QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/login1"), m_login,
                                       QDBusConnection::ExportAllSlots));
    }

    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus(QStringLiteral("login-manager"));
        m_serviceThread.quit();
        m_serviceThread.wait();
        delete m_login;
        m_bus.terminate();
        m_bus.waitForFinished();
    }

    void asksTheLoginManagerWithoutQuestions() {
        QDBusConnection service = QDBusConnection::connectToBus(m_address, QStringLiteral("login-manager"));
        QVERIFY(service.registerService(QStringLiteral("org.freedesktop.login1")));
        nwb::calendar_tool_ui::DesktopSystemControl machine(privateBus());
        const nwb::Status off = machine.powerOff();
        QVERIFY2(off.ok(), off.error().c_str());
        QCOMPARE(m_login->calls.load(), 1);
        QCOMPARE(m_login->lastInteractive.load(), false);
    }

    void aRefusalIsReportedWithTheReason() {
        m_login->refuse = true;
        nwb::calendar_tool_ui::DesktopSystemControl machine(privateBus());
        const nwb::Status off = machine.powerOff();
        QVERIFY(!off.ok());
        const QString message = QString::fromStdString(off.error());
        QVERIFY2(message.startsWith(QStringLiteral("系统拒绝关闭计算机：")), qPrintable(message));
        QVERIFY(message.contains(QStringLiteral("Interactive authentication required.")));
        m_login->refuse = false;
    }

    void noLoginManagerIsReported() {
        QDBusConnection service = QDBusConnection::connectToBus(m_address, QStringLiteral("login-manager"));
        QVERIFY(service.unregisterService(QStringLiteral("org.freedesktop.login1")));
        const int before = m_login->calls;
        nwb::calendar_tool_ui::DesktopSystemControl machine(privateBus());
        QVERIFY(!machine.powerOff().ok());
        QCOMPARE(m_login->calls.load(), before);
    }
};

QTEST_GUILESS_MAIN(DesktopPowerOffTest)
#include "desktop_power_off_test.moc"
