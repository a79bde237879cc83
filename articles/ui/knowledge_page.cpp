// The knowledge page.
#include "articles/ui/knowledge_page.h"

#include <QHBoxLayout>
#include <QPromise>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtConcurrent/QtConcurrentRun>

#include "articles/knowledge_articles.h"
#include "articles/ui/outside_page_view.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::articles_ui {

KnowledgePage::KnowledgePage(std::shared_ptr<const ContentSite> contentSite, QWidget* parent)
    : QWidget(parent),
      m_contentSite(contentSite && contentSite->configured() ? std::move(contentSite) : nullptr),
      m_tree(new QTreeWidget),
      m_browser(m_contentSite ? new OutsidePageView(m_contentSite) : new QTextBrowser) {
    m_tree->setObjectName(QStringLiteral("树型框1"));
    m_browser->setObjectName(QStringLiteral("超文本浏览框3"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setMinimumWidth(300);
    // Articles are shown as text: no link is followed and nothing in them runs.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    m_browser->setPlainText(QStringLiteral("请在左侧选择一篇取名知识。"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_tree, 2);
    layout->addWidget(m_browser, 3);

    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { showItem(item); });
    connect(&m_watcher, &QFutureWatcher<QString>::resultsReadyAt, this, [this](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            auto* item = new QTreeWidgetItem(m_tree, QStringList{m_watcher.resultAt(i)});
            item->setData(0, Qt::UserRole, m_tree->topLevelItemCount());  // item n has the value n
        }
    });
    connect(&m_watcher, &QFutureWatcher<QString>::finished, this, &KnowledgePage::titlesFilled);
}

KnowledgePage::~KnowledgePage() { m_watcher.waitForFinished(); }

void KnowledgePage::fillTitles() {
    if (m_tree->topLevelItemCount() >= 10 || m_watcher.isRunning()) return;
    m_tree->clear();
    m_watcher.setFuture(QtConcurrent::run([](QPromise<QString>& promise) {
        for (const std::string& title : knowledgeTitles()) promise.addResult(toQString(title));
    }));
}

void KnowledgePage::showItem(QTreeWidgetItem* item) {
    if (!item) return;
    const int n = item->data(0, Qt::UserRole).toInt();
    if (m_contentSite) {
        static_cast<OutsidePageView*>(m_browser)->open(
            QString::fromStdString(m_contentSite->address(knowledgePagePath(n))));
        return;
    }
    if (const auto article = builtInArticle(n)) {
        m_browser->setMarkdown(QString::fromStdString(*article));
        return;
    }
    // Said in a parent's words: the text lives on a content site this copy has not been set up
    // with (deployment.ini, content_site).
    const QString text = QStringLiteral("《") + item->text(0) + QStringLiteral("》\n\n") +
                         QStringLiteral(
                             "本软件没有自带这篇文章。它的全文放在配套的取名知识网站上，"
                             "而这台电脑上的本软件还没有设置该网站，所以暂时无法阅读。"
                             "左侧的大多数常用话题都有自带的文章，可以直接点开阅读。");
    m_browser->setPlainText(text);
}

}  // namespace nwb::articles_ui
