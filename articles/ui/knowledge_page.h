// The page 取名知识: the tree 树型框1 of the 366 article titles, filled on a worker the first time
// the page is asked for, and the browser box 超文本浏览框3 that shows the chosen article.
#pragma once

#include <QFutureWatcher>
#include <QString>
#include <QWidget>

#include <memory>

#include "articles/content_site.h"

class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace nwb::articles_ui {

class KnowledgePage final : public QWidget {
    Q_OBJECT

public:
    // `contentSite`: where an item's page is fetched from; null or not configured: the built-in
    // articles.
    explicit KnowledgePage(std::shared_ptr<const ContentSite> contentSite, QWidget* parent = nullptr);
    ~KnowledgePage() override;

    // Fills the tree in the background when it holds fewer than 10 items and no fill runs; the
    // items appear while the worker reads them. Later calls add nothing.
    void fillTitles();
    bool filling() const { return m_watcher.isRunning(); }

    QTreeWidget& tree() const { return *m_tree; }
    QTextBrowser& browser() const { return *m_browser; }

signals:
    void titlesFilled();

private:
    void showItem(QTreeWidgetItem* item);

    std::shared_ptr<const ContentSite> m_contentSite;  // null without a configured site
    QTreeWidget* m_tree;
    QTextBrowser* m_browser;
    QFutureWatcher<QString> m_watcher;
};

}  // namespace nwb::articles_ui
