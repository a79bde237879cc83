// The small-names page.
#include "generation/ui/small_names_page.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "knowledge/ui/qt_text.h"

namespace nwb::ui {
namespace {

constexpr std::array<const char*, 7> kTitles = {"序号",           "小名", "读音", "五行", "康熙笔画(姓+名)",
                                                "评价(双击复制)", "吉凶"};
constexpr std::array<int, 7> kWidths = {50, 70, 110, 70, 130, 420, 60};
constexpr int kVerdictColumn = 5;

}  // namespace

SmallNamesPage::SmallNamesPage(RandomSource& random, const SmallNameVerdicts& verdicts, QWidget* parent)
    : QWidget(parent),
      m_random(random),
      m_verdicts(verdicts),
      m_judgeButton(new QPushButton(QStringLiteral("自定义测算"))),
      m_judgeBox(new QLineEdit),
      m_list(new QTableWidget(0, static_cast<int>(kTitles.size()))) {
    auto* explanation =
        new QLabel(QStringLiteral("“小名”一般只在家庭和亲朋好友之间使用。但“小名”却是我们“尊姓大名”的前身。同"
                                  "一小名，不同人使用，数理评价不同"));
    explanation->setWordWrap(true);

    auto* patterns = new QHBoxLayout;
    for (auto [name, caption, example] : {std::tuple{"单选框AA型", "【AA型】", "如(贝贝)"},
                                          std::tuple{"单选框小A型", "【小A型】", "如(小宇)"},
                                          std::tuple{"单选框A儿型", "【A儿型】", "如(花儿)"}}) {
        QRadioButton* button = addPattern(name, caption);
        patterns->addWidget(button);
        patterns->addWidget(new QLabel(QString::fromUtf8(example)));
        patterns->addSpacing(12);
    }
    m_judgeButton->setObjectName(QStringLiteral("按钮自定义测算"));
    m_judgeBox->setObjectName(QStringLiteral("编辑框自定义测算"));
    m_judgeBox->setPlaceholderText(QStringLiteral("输入小名"));
    m_judgeBox->setMaximumWidth(140);
    m_judgeBox->setVisible(false);
    patterns->addStretch(1);
    patterns->addWidget(m_judgeBox);
    patterns->addWidget(m_judgeButton);

    m_list->setObjectName(QStringLiteral("超级列表框取小名"));
    QStringList titles;
    for (const char* title : kTitles) titles << QString::fromUtf8(title);
    m_list->setHorizontalHeaderLabels(titles);
    for (std::size_t column = 0; column < kWidths.size(); ++column)
        m_list->setColumnWidth(static_cast<int>(column), kWidths[column]);
    m_list->horizontalHeader()->setSectionResizeMode(kVerdictColumn, QHeaderView::Stretch);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 6);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setAlternatingRowColors(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(explanation);
    layout->addLayout(patterns);
    layout->addWidget(m_list, 1);

    connect(m_judgeButton, &QPushButton::clicked, this, &SmallNamesPage::judgeRequested);
    connect(m_judgeBox, &QLineEdit::returnPressed, this, &SmallNamesPage::judgeRequested);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        PetNameRow cells;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            const QTableWidgetItem* item = m_list->item(row, static_cast<int>(column));
            cells[column] = item ? fromQString(item->text()) : std::string();
        }
        const QString summary = toQString(petNameSummary(cells));
        QApplication::clipboard()->setText(summary);
        emit rowCopied(summary);
    });
}

SmallNamesPage::~SmallNamesPage() {
    if (m_worker.joinable()) m_worker.join();
}

QRadioButton* SmallNamesPage::addPattern(const char* name, const char* caption) {
    auto* button = new QRadioButton(QString::fromUtf8(caption));
    button->setObjectName(QString::fromUtf8(name));
    m_patterns.push_back(button);
    return button;
}

std::optional<PetPattern> SmallNamesPage::pattern() const {
    constexpr std::array<PetPattern, 3> kPatterns = {PetPattern::Doubled, PetPattern::Little,
                                                     PetPattern::Diminutive};
    for (std::size_t i = 0; i < m_patterns.size(); ++i)
        if (m_patterns[i]->isChecked()) return kPatterns[i];
    return std::nullopt;
}

void SmallNamesPage::appendRow(const PetNameRow& row) {
    const int at = m_list->rowCount();
    m_list->insertRow(at);
    for (std::size_t column = 0; column < row.size(); ++column)
        m_list->setItem(at, static_cast<int>(column), new QTableWidgetItem(toQString(row[column])));
}

void SmallNamesPage::generate(const std::string& surname) {
    if (m_worker.joinable()) m_worker.join();
    m_list->setRowCount(0);
    const std::optional<PetPattern> chosen = pattern();  // read once, when the worker starts
    m_judgeButton->setEnabled(false);
    m_worker = std::thread([this, surname, chosen] {
        std::vector<PetNameRow> rows;
        if (chosen) rows = generatePetNames(surname, *chosen, m_random, m_verdicts);
        QMetaObject::invokeMethod(
            this,
            [this, rows = std::move(rows)] {
                m_list->setUpdatesEnabled(false);
                for (const PetNameRow& row : rows) appendRow(row);
                m_list->setUpdatesEnabled(true);
                if (m_worker.joinable()) m_worker.join();
                m_judgeButton->setEnabled(true);
                emit finished();
            },
            Qt::QueuedConnection);
    });
}

Status SmallNamesPage::judge(const std::string& surname) {
    m_judgeBox->setVisible(true);
    m_judgeBox->setFocus();
    m_list->setRowCount(0);
    const std::string petName = fromQString(m_judgeBox->text());
    if (petName.empty()) return {};
    auto row = judgedPetNameRow(surname, petName, m_verdicts);
    if (!row) return Error{row.error()};
    appendRow(row.value());
    return {};
}

}  // namespace nwb::ui
