// The naming page's layout and its list's behaviour.
#include "generation/ui/naming_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include "generation/ui/keep_box.h"
#include "generation/ui/result_list_model.h"
#include "generation/ui/result_list_view.h"

namespace nwb::ui {

NamingPage::NamingPage(QWidget* parent) : QWidget(parent) {
    m_results = new ResultListModel(this);

    auto* listGroup = new QGroupBox(QStringLiteral("生成结果（右键可评分、复制、加入自选列表）"), this);
    listGroup->setObjectName(QStringLiteral("分组框15"));
    m_view = new ResultListView(listGroup);
    m_view->setObjectName(QStringLiteral("超级列表框1"));
    m_view->setModel(m_results);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* listLayout = new QVBoxLayout(listGroup);
    listLayout->setContentsMargins(4, 4, 4, 4);
    listLayout->addWidget(m_view);

    m_keepBox = new KeepBox(this);
    m_keepBox->setFixedWidth(160);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(listGroup, 1);
    layout->addWidget(m_keepBox);

    // The newest entry stays in view while entries arrive. A user who scrolls away from the end or
    // clicks an entry is reading it: the list then holds still under the mouse until they scroll
    // back to the end.
    QScrollBar* bar = m_view->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this,
            [this, bar](int value) { m_following = value >= bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this](int, int) {
        if (m_following) m_view->scrollToBottom();
    });
    connect(m_view, &QAbstractItemView::pressed, this, [this] { m_following = false; });
    connect(m_view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit entryDoubleClicked(m_results->entry(index.row())); });
    connect(m_view, &QAbstractItemView::customContextMenuRequested, this,
            [this](const QPoint& pos) { emit menuRequested(m_view->viewport()->mapToGlobal(pos)); });
    connect(m_results, &ResultListModel::modelReset, this, [this] { m_following = true; });
}

std::string NamingPage::selectedEntry() const {
    const QModelIndexList rows = m_view->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? std::string() : m_results->entry(rows.first().row());
}

}  // namespace nwb::ui
