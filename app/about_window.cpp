// The about window's layout and links.
#include "app/about_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/clickable_label.h"
#include "app/glyph_picture.h"
#include "app/product_name.h"
#include "knowledge/link_address.h"
#include "knowledge/ui/qt_text.h"
#include "remote/remote_service.h"

namespace nwb::app {
namespace {

QString orNotSet(const std::string& value) {
    return value.empty() ? QStringLiteral("（未设置）") : QString::fromStdString(value);
}

// Deployment values are shown as they are written, never as markup.
QLabel* namedLabel(const char* objectName, const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(QString::fromUtf8(objectName));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

AboutWindow::AboutWindow(const DeploymentSettings& contact, UrlOpener openUrl, QWidget* parent)
    : QDialog(parent),
      m_messengerNumber(QString::fromStdString(contact.messengerNumber)),
      m_openUrl(std::move(openUrl)) {
    setObjectName(QStringLiteral("联系我们"));
    setWindowTitle(QStringLiteral("联系我们"));
    setFixedSize(585, 394);

    auto* banner = new QLabel(this);
    banner->setPixmap(glyphPixmap(QStringLiteral("名"), QColor(0x3a, 0x9a, 0x5b), 96));
    auto* title = new QLabel(productName(), this);
    title->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: bold; color: #2e7d32;"));
    auto* version =
        namedLabel("版本标签", QStringLiteral("版本 ") + toQString(remote::ownFileVersion()), this);
    auto* credit = namedLabel("标签1", QString::fromStdString(contact.maker), this);
    credit->setWordWrap(true);

    auto* messenger =
        namedLabel("标签3", QStringLiteral("客服QQ：") + orNotSet(contact.messengerNumber), this);
    auto* mail = namedLabel("标签2", QStringLiteral("客服邮箱：") + orNotSet(contact.mailAddress), this);
    auto* homeCaption = namedLabel("标签4", QStringLiteral("官方主页："), this);
    QString home = QString::fromStdString(contact.homePage);
    auto* homeLink = new QLabel(this);
    homeLink->setObjectName(QStringLiteral("超级链接框1"));
    if (home.isEmpty()) {
        homeLink->setText(QStringLiteral("（未设置）"));
    } else if (!isAllowedLinkAddress(contact.homePage)) {
        homeLink->setTextFormat(Qt::PlainText);
        homeLink->setWordWrap(true);
        homeLink->setText(home + QStringLiteral("（不会打开：只允许 http、https 或 mailto 地址）"));
    } else {
        homeLink->setTextFormat(Qt::RichText);
        homeLink->setText(
            QStringLiteral("<a href=\"%1\">%2</a>").arg(home.toHtmlEscaped(), home.toHtmlEscaped()));
        homeLink->setToolTip(home);
        homeLink->setCursor(Qt::PointingHandCursor);
    }
    connect(homeLink, &QLabel::linkActivated, this, [this](const QString& link) {
        if (isAllowedLinkAddress(link.toStdString())) m_openUrl(QUrl(link, QUrl::StrictMode));
    });

    auto* chat = new ClickableLabel(this);
    chat->setObjectName(QStringLiteral("图片框4"));
    chat->setPixmap(glyphPixmap(QStringLiteral("在线\n咨询"), QColor(0x1e, 0x88, 0xe5), 64));
    chat->setToolTip(QStringLiteral("点击与客服交谈"));
    chat->setCursor(Qt::PointingHandCursor);
    chat->setVisible(!contact.messengerNumber.empty());  // with no number there is no one to talk to
    connect(chat, &ClickableLabel::clicked, this, &AboutWindow::openMessenger);

    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    close->setObjectName(QStringLiteral("按钮1"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* details = new QGridLayout;
    details->setHorizontalSpacing(8);
    details->setVerticalSpacing(14);
    details->addWidget(messenger, 0, 0, 1, 2);
    details->addWidget(chat, 0, 2, 2, 1, Qt::AlignRight | Qt::AlignTop);
    details->addWidget(mail, 1, 0, 1, 2);
    details->addWidget(homeCaption, 2, 0);
    details->addWidget(homeLink, 2, 1, 1, 2);
    details->setColumnStretch(1, 1);

    auto* heading = new QVBoxLayout;
    heading->addWidget(title);
    heading->addWidget(version);
    heading->addWidget(credit);
    heading->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(banner, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(heading, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 20);
    layout->addLayout(top);
    layout->addSpacing(18);
    layout->addLayout(details);
    layout->addStretch();
    layout->addLayout(buttons);
}

QString AboutWindow::messengerAddress(const QString& number) {
    if (number.isEmpty()) return {};
    // Encoded, so the number cannot add parameters of its own to the address.
    return QStringLiteral("tencent://message/?uin=") +
           QString::fromStdString(percentEncode(number.toStdString())) + QStringLiteral("&site=qq&menu=yes");
}

void AboutWindow::openMessenger() {
    QString address = messengerAddress(m_messengerNumber);
    // Without a messenger installed the desktop simply has no handler; nothing more happens.
    if (!address.isEmpty()) m_openUrl(QUrl(address, QUrl::StrictMode));
}

}  // namespace nwb::app
