// The update check's questions and the download page.
#include "remote/ui/update_check.h"

#include "knowledge/ui/qt_text.h"

namespace nwb::remote_ui {
namespace {

const QString kTitle = QStringLiteral("提示");

bool isWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

}  // namespace

void runUpdateCheck(remote::RemoteService& service, const UpdatePrompts& prompts, UpdateMoment moment) {
    const bool toldEverything = moment == UpdateMoment::FromMenu;
    if (!service.hasServiceAddress()) {
        if (toldEverything) prompts.tell(kTitle, QStringLiteral("没有设置软件更新服务，无法检查更新。"));
        return;
    }
    const remote::UpdateCheck check = service.checkForUpdate();
    if (check.state == remote::UpdateState::NoAnswer) {
        if (toldEverything) prompts.tell(kTitle, QStringLiteral("软件更新服务没有回答，暂时无法检查更新。"));
        return;
    }
    if (check.state == remote::UpdateState::UpToDate) {
        if (toldEverything) prompts.tell(kTitle, QStringLiteral("当前已是最新版本。"));
        return;
    }
    if (!prompts.askToUpdate(kTitle, QStringLiteral("版本不是最新版本，是否要更新"))) return;
    const auto named = service.downloadPage();
    const QString page = named ? toQString(named.value()).trimmed() : QString();
    const QUrl url(page, QUrl::StrictMode);
    if (!isWebAddress(url)) {
        prompts.tell(kTitle, page.isEmpty()
                                 ? QStringLiteral("软件更新服务没有给出下载页面，无法更新。")
                                 : QStringLiteral("下载页面的地址“%1”不是网页地址，不会被打开。").arg(page));
        return;
    }
    prompts.openUrl(url);
    prompts.endProgram();
}

}  // namespace nwb::remote_ui
