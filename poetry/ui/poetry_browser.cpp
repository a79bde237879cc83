#include "poetry/ui/poetry_browser.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "knowledge/name_workbook.h"
#include "knowledge/ui/qt_text.h"
#include "poetry/poem_text.h"

namespace nwb::ui {
namespace {

QTableWidget* makeList(const QString& objectName, const QStringList& columns, QWidget* parent) {
    auto* list = new QTableWidget(0, static_cast<int>(columns.size()), parent);
    list->setObjectName(objectName);
    list->setHorizontalHeaderLabels(columns);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 8);
    list->horizontalHeader()->setStretchLastSection(true);
    return list;
}

void appendRow(QTableWidget& list, const QStringList& cells) {
    const int row = list.rowCount();
    list.insertRow(row);
    for (int column = 0; column < cells.size(); ++column)
        list.setItem(row, column, new QTableWidgetItem(cells[column]));
}

// The text of a column of the selected (current) row; empty when no row is selected.
QString selectedText(const QTableWidget& list, int column) {
    const QList<QTableWidgetItem*> selected = list.selectedItems();
    if (selected.isEmpty()) return {};
    const QTableWidgetItem* item = list.item(selected.first()->row(), column);
    return item ? item->text() : QString();
}

QString fieldCaption(SearchField field) {
    switch (field) {
        case SearchField::Title:
            return QStringLiteral("标题");
        case SearchField::Poet:
            return QStringLiteral("诗人");
        case SearchField::Words:
            return QStringLiteral("诗句");
    }
    return {};
}

}  // namespace

PoetryBrowser::PoetryBrowser(PoemSource& source, const PoemLibrary* library, QMenu* listMenu,
                             PoetryBrowserOptions options, PoetryBrowserHooks hooks, QWidget* parent)
    : QWidget(parent),
      m_source(source),
      m_library(library),
      m_listMenu(listMenu),
      m_options(std::move(options)),
      m_hooks(std::move(hooks)) {
    m_poets =
        makeList(QStringLiteral("超级列表框诗人"), {QStringLiteral("编号"), QStringLiteral("诗人")}, this);
    m_titles = makeList(QStringLiteral("超级列表框诗词标题"),
                        {QStringLiteral("编号"), QStringLiteral("诗词标题")}, this);
    m_poets->setColumnWidth(0, 48);
    m_titles->setColumnWidth(0, 48);
    m_ownPoemBox = new QPlainTextEdit(this);
    m_ownPoemBox->setObjectName(QStringLiteral("编辑框诗内容"));
    m_poemBox = m_ownPoemBox;
    QFont poemFont = m_ownPoemBox->font();
    poemFont.setPointSizeF(poemFont.pointSizeF() * 1.4);
    m_ownPoemBox->setFont(poemFont);

    m_searchBox = new QLineEdit(this);
    m_searchBox->setObjectName(QStringLiteral("编辑框诗词搜索"));
    m_searchBox->setPlaceholderText(QStringLiteral("按标题、诗人或诗句搜索"));
    m_searchButton = new QPushButton(QStringLiteral("搜索"), this);
    m_searchButton->setObjectName(QStringLiteral("按钮诗词搜索"));
    m_searchResults = makeList(QStringLiteral("列表框诗词搜索结果"),
                               {QStringLiteral("朝代"), QStringLiteral("诗人"), QStringLiteral("诗词标题"),
                                QStringLiteral("找到于"), QStringLiteral("诗句")},
                               this);
    // Three columns fit beside the poem: poet, title and the line found. The dynasty and where the
    // text was found stay in the row (and its tool tip) without taking room.
    m_searchResults->setColumnHidden(0, true);
    m_searchResults->setColumnHidden(3, true);
    m_searchResults->setColumnWidth(1, 56);
    m_searchResults->setColumnWidth(2, 96);
    m_searchResults->horizontalHeader()->setMinimumSectionSize(40);
    m_searchResults->setWordWrap(false);
    m_searchResults->setTextElideMode(Qt::ElideRight);
    // Rows elide what does not fit, so the lists never scroll sideways and keep their height for rows.
    for (QTableWidget* list : {m_poets, m_titles, m_searchResults}) {
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setMinimumHeight(list->horizontalHeader()->sizeHint().height() +
                               list->verticalHeader()->defaultSectionSize() * 5 + 2 * list->frameWidth());
    }
    m_searchBox->setEnabled(m_library != nullptr);
    m_searchButton->setEnabled(m_library != nullptr);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(m_searchBox, 1);
    searchRow->addWidget(m_searchButton);
    auto* searchColumn = new QVBoxLayout;
    searchColumn->addLayout(searchRow);
    searchColumn->addWidget(m_searchResults, 1);

    m_browseRow = new QHBoxLayout;
    m_browseRow->addWidget(m_poets, 2);
    m_browseRow->addWidget(m_titles, 3);
    m_browseRow->addWidget(m_poemBox, 4);
    m_browseRow->addLayout(searchColumn, 4);

    auto* webSearch = new QPushButton(QStringLiteral("百度搜一下"), this);
    webSearch->setObjectName(QStringLiteral("按钮百度搜一下"));
    auto* keep = new QPushButton(QStringLiteral("收藏所选"), this);
    keep->setObjectName(QStringLiteral("按钮3"));
    auto* print = new QPushButton(QStringLiteral("打印"), this);
    print->setObjectName(QStringLiteral("按钮打印"));
    auto* exportButton = new QPushButton(QStringLiteral("导出"), this);
    exportButton->setObjectName(QStringLiteral("按钮导出1"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {webSearch, keep, print, exportButton}) buttons->addWidget(button);

    m_nameArea = new QWidget(this);
    auto* nameLayout = new QVBoxLayout(m_nameArea);
    nameLayout->setContentsMargins(0, 0, 0, 0);

    auto* page = new QVBoxLayout(this);
    page->addWidget(buildDynastyButtons());
    page->addLayout(m_browseRow, 3);
    page->addWidget(m_nameArea, 2);
    page->addLayout(buttons);

    connect(m_poets, &QTableWidget::cellDoubleClicked, this, [this] { showTitles(); });
    connect(m_titles, &QTableWidget::cellDoubleClicked, this, [this] { showPoem(); });
    connect(m_searchButton, &QPushButton::clicked, this, &PoetryBrowser::searchPoems);
    connect(m_searchBox, &QLineEdit::returnPressed, this, &PoetryBrowser::searchPoems);
    connect(m_searchResults, &QTableWidget::cellDoubleClicked, this, [this](int row) { showSearchHit(row); });
    connect(webSearch, &QPushButton::clicked, this, &PoetryBrowser::searchSelectedName);
    connect(keep, &QPushButton::clicked, this, &PoetryBrowser::saveSelectedName);
    connect(print, &QPushButton::clicked, this, &PoetryBrowser::printNames);
    connect(exportButton, &QPushButton::clicked, this, &PoetryBrowser::exportNamesToExcel);
}

QWidget* PoetryBrowser::buildDynastyButtons() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int code = kFirstDynasty; code <= kLastDynasty; ++code) {
        auto* button = new QPushButton(QString::fromStdString(dynastyCaption(code)), box);
        button->setObjectName(QString::fromStdString(dynastyButtonName(code)));
        grid->addWidget(button, (code - 1) / 7, (code - 1) % 7);
        connect(button, &QPushButton::clicked, this, [this, code] { showPoets(code); });
    }
    return box;
}

template <class Read>
auto PoetryBrowser::readFromSource(Read read) {
    const bool remote = m_source.readsRemotely();
    if (remote && m_hooks.beginRemoteRead) m_hooks.beginRemoteRead();
    auto result = read();
    if (remote && m_hooks.endRemoteRead) m_hooks.endRemoteRead();
    return result;
}

void PoetryBrowser::showPoets(int dynasty) {
    m_currentDynasty = QString::number(dynasty);
    m_poets->setRowCount(0);
    auto poets = readFromSource([&] { return m_source.poets(dynasty); });
    if (!poets) {
        tellFailure(QStringLiteral("诗人名单未能读出：") + QString::fromStdString(poets.error()));
        return;
    }
    for (const PoetRow& poet : poets.value())
        appendRow(*m_poets, {toQString(poet.number), toQString(poet.name)});
}

void PoetryBrowser::showTitles() {
    m_titles->setRowCount(0);
    const QString poet = selectedText(*m_poets, 0);
    if (poet.isEmpty() || m_currentDynasty.isEmpty()) return;
    m_titlesDynasty = m_currentDynasty.toInt();
    m_titlesPoet = fromQString(poet);
    auto titles = readFromSource([&] { return m_source.titles(m_titlesDynasty, m_titlesPoet); });
    if (!titles) {
        tellFailure(QStringLiteral("诗词标题未能读出：") + QString::fromStdString(titles.error()));
        return;
    }
    int number = 1;
    for (const std::string& title : titles.value())
        appendRow(*m_titles, {QString::number(number++), toQString(title)});
}

void PoetryBrowser::showPoem() {
    const QString title = selectedText(*m_titles, 1);
    if (title.isEmpty()) return;
    m_poemBox->clear();
    auto text =
        readFromSource([&] { return m_source.poemText(m_titlesDynasty, m_titlesPoet, fromQString(title)); });
    if (!text) {
        tellFailure(QStringLiteral("诗词内容未能读出：") + QString::fromStdString(text.error()));
        return;
    }
    QString shown = toQString(poemBoxText(text.value(), m_options.pageTrailer));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_poemBox->setPlainText(shown);
    emit poemShown(shown);
}

void PoetryBrowser::searchPoems() {
    m_searchResults->setRowCount(0);
    m_searchHits.clear();
    if (!m_library) return;
    for (const SearchHit& hit : m_library->search(fromQString(m_searchBox->text()))) {
        const QString dynasty = QString::fromStdString(dynastyCaption(hit.poem->dynasty));
        const QStringList cells = {dynasty.mid(dynasty.indexOf('.') + 1), toQString(hit.poem->poet),
                                   toQString(hit.poem->title), fieldCaption(hit.field), toQString(hit.line)};
        appendRow(*m_searchResults, cells);
        const QString tip = QStringLiteral("%1 %2《%3》（找到于%4）\n%5")
                                .arg(cells[0], cells[1], cells[2], cells[3], cells[4]);
        for (int column = 0; column < m_searchResults->columnCount(); ++column)
            m_searchResults->item(m_searchResults->rowCount() - 1, column)->setToolTip(tip);
        m_searchHits.push_back(hit.poem);
    }
}

void PoetryBrowser::showSearchHit(int row) {
    if (row < 0 || row >= static_cast<int>(m_searchHits.size())) return;
    QString shown = toQString(poemBoxText(m_searchHits[row]->content, m_options.pageTrailer));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_poemBox->setPlainText(shown);
    emit poemShown(shown);
}

void PoetryBrowser::setPoemBox(QPlainTextEdit* box) {
    if (!box || box == m_poemBox) return;
    // The box leaves wherever it stood (its layout lets it go) and may grow like the lists here.
    box->setMinimumHeight(0);
    box->setMaximumHeight(QWIDGETSIZE_MAX);
    box->setFont(m_poemBox->font());
    m_browseRow->replaceWidget(m_poemBox, box);
    box->show();
    // The browser's own box goes, so that one box of that name remains; a box given before stays
    // with its owner, hidden.
    if (m_poemBox == m_ownPoemBox) {
        delete m_ownPoemBox;
        m_ownPoemBox = nullptr;
    } else {
        m_poemBox->hide();
    }
    m_poemBox = box;
}

void PoetryBrowser::setNameList(QTableView* list) {
    m_nameList = list;
    m_nameArea->setVisible(list && !list->parent());
    if (!list || list->parent()) return;  // a list placed elsewhere keeps its place and its menu
    m_nameArea->layout()->addWidget(list);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (m_listMenu && m_nameList) m_listMenu->popup(m_nameList->viewport()->mapToGlobal(at));
    });
}

QString PoetryBrowser::selectedName() const {
    if (!m_nameList || !m_nameList->model() || !m_nameList->selectionModel()) return {};
    const QModelIndexList rows = m_nameList->selectionModel()->selectedRows(1);
    return rows.isEmpty() ? QString() : rows.first().data().toString();
}

void PoetryBrowser::tellFailure(const QString& text) const {
    if (m_hooks.tellFailure) m_hooks.tellFailure(text);
}

void PoetryBrowser::saveSelectedName() {
    const QString name = selectedName();
    if (name.isEmpty()) {
        tellFailure(QStringLiteral("请先在名字列表中选中要收藏的名字。"));
        return;
    }
    if (m_hooks.saveName) m_hooks.saveName(name);
}

void PoetryBrowser::searchSelectedName() {
    const QString name = selectedName();
    const QUrl address(QString::fromStdString(nameSearchAddress(m_options.searchPage, name.toStdString())),
                       QUrl::StrictMode);
    const QString scheme = address.scheme();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        tellFailure(QStringLiteral("搜索网址不是 http 或 https 地址"));
        return;
    }
    if (m_hooks.openAddress)
        m_hooks.openAddress(address);
    else
        QDesktopServices::openUrl(address);
}

void PoetryBrowser::exportNamesToExcel() {
    if (!m_hooks.askWorkbookPath) return;
    const std::optional<QString> path = m_hooks.askWorkbookPath();
    if (!path || path->isEmpty()) return;
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> rows;
    if (const QAbstractItemModel* model = m_nameList ? m_nameList->model() : nullptr) {
        for (int column = 0; column < model->columnCount(); ++column)
            titles.push_back(model->headerData(column, Qt::Horizontal).toString().toStdString());
        for (int row = 0; row < model->rowCount(); ++row) {
            std::vector<std::string> cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells.push_back(model->index(row, column).data().toString().toStdString());
            rows.push_back(std::move(cells));
        }
    }
    if (Status written = writeNameWorkbook(path->toStdString(), titles, rows); !written)
        tellFailure(QStringLiteral("导出失败：") + QString::fromStdString(written.error()));
}

void PoetryBrowser::printNames() {
    QPrinter printer;
    const bool chosen = m_hooks.choosePrinter ? m_hooks.choosePrinter(printer)
                                              : QPrintDialog(&printer, this).exec() == QDialog::Accepted;
    if (!chosen) return;
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
    const QAbstractItemModel* model = m_nameList ? m_nameList->model() : nullptr;
    if (model) {
        for (int column = 0; column < model->columnCount(); ++column)
            html += QStringLiteral("<th>") +
                    model->headerData(column, Qt::Horizontal).toString().toHtmlEscaped() +
                    QStringLiteral("</th>");
        html += QStringLiteral("</tr>");
        for (int row = 0; row < model->rowCount(); ++row) {
            html += QStringLiteral("<tr>");
            for (int column = 0; column < model->columnCount(); ++column)
                html += QStringLiteral("<td>") + model->index(row, column).data().toString().toHtmlEscaped() +
                        QStringLiteral("</td>");
            html += QStringLiteral("</tr>");
        }
    }
    html += QStringLiteral("</table>");
    QTextDocument document;
    document.setHtml(html);
    document.print(&printer);
}

}  // namespace nwb::ui
