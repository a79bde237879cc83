// The about window 联系我们: who made the program and how to reach customer service.
#pragma once

#include <QDialog>

#include "app/app_context.h"
#include "knowledge/deployment_settings.h"

namespace nwb::app {

class AboutWindow final : public QDialog {
    Q_OBJECT

public:
    // Contact details come from the deployment settings; links open through `openUrl`.
    AboutWindow(const DeploymentSettings& contact, UrlOpener openUrl, QWidget* parent = nullptr);

    // "tencent://message/?uin=" + number + "&site=qq&menu=yes"; empty when there is no number.
    static QString messengerAddress(const QString& number);

    // Opens the chat with customer service (a left click on the messenger picture).
    void openMessenger();

private:
    QString m_messengerNumber;
    UrlOpener m_openUrl;
};

}  // namespace nwb::app
