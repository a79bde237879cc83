// The read-only view of the content site's pages.
#include "articles/ui/outside_page_view.h"

#include <QUrl>

namespace nwb::articles_ui {

OutsidePageView::OutsidePageView(std::shared_ptr<const ContentSite> site, QWidget* parent)
    : QTextBrowser(parent), m_site(std::move(site)) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // A click on a link of the site opens it here through the program's own client.
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        const QUrl target = QUrl(m_address).resolved(link);
        if (target.scheme() == QLatin1String("http") || target.scheme() == QLatin1String("https"))
            open(target.toString());
    });
}

void OutsidePageView::open(const QString& address) {
    m_address = address;
    setPlainText(QStringLiteral("正在打开 ") + address + QStringLiteral(" ……"));
    const auto page = m_site->page(address.toStdString());
    // Another page may have been asked for while this one was awaited; the latest wins.
    if (address != m_address) return;
    if (page)
        setHtml(QString::fromStdString(page.value()));
    else
        setPlainText(QStringLiteral("打开失败：") + QString::fromStdString(page.error()) +
                     QStringLiteral("\n") + address);
}

QVariant OutsidePageView::loadResource(int, const QUrl&) { return {}; }

}  // namespace nwb::articles_ui
