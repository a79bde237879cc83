// A read-only view of the content site's pages. The page is fetched with the program's HTTP client
// and shown as inert HTML: nothing in it runs, no image or other resource is loaded, and a link is
// only followed when the user clicks it.
#pragma once

#include <QTextBrowser>

#include <memory>

#include "articles/content_site.h"

namespace nwb::articles_ui {

class OutsidePageView final : public QTextBrowser {
    Q_OBJECT

public:
    // `site` must be configured.
    explicit OutsidePageView(std::shared_ptr<const ContentSite> site, QWidget* parent = nullptr);

    // Fetches and shows the page at `address`; a failure is shown as "打开失败：" and the reason.
    void open(const QString& address);
    const QString& address() const { return m_address; }

protected:
    // Pages may name images, style sheets and the like; none of them is fetched or read.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    std::shared_ptr<const ContentSite> m_site;
    QString m_address;
};

}  // namespace nwb::articles_ui
