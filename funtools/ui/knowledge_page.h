// The page 取名知识: the tree 树型框1 of the 366 article titles, filled on a worker the first time
// the page is asked for, and the browser box 超文本浏览框3 that shows the chosen article.
#pragma once

#include <QFutureWatcher>
#include <QString>
#include <QWidget>

#include <string>

class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace nwb::funtools_ui {

class KnowledgePage final : public QWidget {
    Q_OBJECT

public:
    // `contentSite`: the host of the content site (UTF-8), empty when none is configured.
    explicit KnowledgePage(std::string contentSite, QWidget* parent = nullptr);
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

    std::string m_contentSite;
    QTreeWidget* m_tree;
    QTextBrowser* m_browser;
    QFutureWatcher<QString> m_watcher;
};

}  // namespace nwb::funtools_ui
