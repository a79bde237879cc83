// Shared pieces of the window tests: a fixed clock, a private data folder and a started workbench.
#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/workbench.h"
#include "knowledge/text.h"

namespace nwb::app::test {

class FixedClock final : public Clock {
public:
    QDateTime moment{QDate(2024, 2, 29), QTime(7, 5)};
    QDateTime now() const override { return moment; }
};

inline QByteArray fileBytes(const std::filesystem::path& file) {
    QFile in(QString::fromStdString(file.string()));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    QFile out(QString::fromStdString(file.string()));
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Types `text` into the widget key by key, as a person would (also Chinese characters, which
// QTest::keyClicks cannot send).
inline void typeText(QWidget* widget, const QString& text) {
    for (QChar ch : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// A workbench started on its own data folder, with message boxes a test answers and the addresses
// handed to the desktop recorded instead of opened.
struct StartedWorkbench {
    QTemporaryDir folder;
    FixedClock clock;
    MessageBoxes messages;
    std::vector<QUrl> openedUrls;
    std::optional<std::chrono::milliseconds> generatorPeriod;  // none: the program's own
    std::optional<std::uint64_t> seed;                         // none: a fresh seed
    std::map<std::string, std::string> environment;            // all the program sees of it
    remote::HttpTimeouts httpTimeouts;                         // the program's own unless changed
    StartedWorkbench() { messages.setUnattended(true); }
    std::unique_ptr<Workbench> workbench;

    std::filesystem::path dataFolder() const { return folder.path().toStdString(); }

    bool start(bool trayAvailable = false) {
        StartupOptions options;
        options.dataFolder = dataFolder();
        options.trayAvailable = [trayAvailable] { return trayAvailable; };
        if (generatorPeriod) options.generatorPeriod = *generatorPeriod;
        options.seed = seed;
        options.httpTimeouts = httpTimeouts;
        options.system.environment = [this](const std::string& name) -> std::optional<std::string> {
            auto found = environment.find(name);
            if (found == environment.end()) return std::nullopt;
            return found->second;
        };
        workbench = Workbench::start(options, messages, clock, [this](const QUrl& url) {
            openedUrls.push_back(url);
            return true;
        });
        return workbench != nullptr;
    }

    // Ends this copy and starts a new one on the same data folder, as a user restarting the program.
    bool restart(bool trayAvailable = false) {
        workbench.reset();
        return start(trayAvailable);
    }

    MainWindow& window() { return workbench->window(); }
    AppContext& context() { return workbench->context(); }

    template <class T>
    T* find(const char* objectName) {
        return window().findChild<T*>(QString::fromUtf8(objectName));
    }
};

}  // namespace nwb::app::test
