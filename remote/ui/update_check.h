// The update check of the desktop program: at start-up and from the tray's "软件更新". GUI thread.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

#include "remote/remote_service.h"

namespace nwb::remote_ui {

// How the check talks to the user and ends the program; the main window supplies them.
struct UpdatePrompts {
    // "提示" / "版本不是最新版本，是否要更新" with Yes and No; true for Yes.
    std::function<bool(const QString& title, const QString& text)> askToUpdate;
    // A message with an OK button.
    std::function<void(const QString& title, const QString& text)> tell;
    // Hands a web address to the browser.
    std::function<bool(const QUrl&)> openUrl;
    // Ends the program without the exit question.
    std::function<void()> endProgram;
};

enum class UpdateMoment {
    AtStartup,  // silent unless a newer version is named
    FromMenu,   // the user asked: every outcome is told
};

// Asks the service for the latest version. Only when it names a version other than this
// program's does the user get the question; on Yes the download page opens (only an http or
// https address) and the program ends. No answer is never taken for an outdated version.
void runUpdateCheck(remote::RemoteService& service, const UpdatePrompts& prompts, UpdateMoment moment);

}  // namespace nwb::remote_ui
