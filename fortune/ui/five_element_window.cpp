// The five-element analysis window.
#include "fortune/ui/five_element_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "fortune/ui/element_bar_chart.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::fortune_ui {
namespace {

// The core's CR LF line ends as the edit boxes want them.
QString boxText(const std::string& text) {
    return toQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

FiveElementWindow::FiveElementWindow(const Result<BirthMoment>& birth, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_analysis(new QPlainTextEdit),
      m_elements(new QListWidget),
      m_missing(new QLabel),
      m_favourable(new QLabel),
      m_chart(new ElementBarChart),
      m_radicals(new QPlainTextEdit) {
    setWindowTitle(QStringLiteral("五行分析"));
    setObjectName(QStringLiteral("五行分析窗口"));
    m_analysis->setObjectName(QStringLiteral("编辑框_分析"));
    m_elements->setObjectName(QStringLiteral("列表框_五行"));
    m_missing->setObjectName(QStringLiteral("标签_五行"));
    m_favourable->setObjectName(QStringLiteral("标签_喜用神"));
    m_chart->setObjectName(QStringLiteral("五行柱状图"));
    m_radicals->setObjectName(QStringLiteral("编辑框_姓"));
    m_analysis->setReadOnly(true);
    m_radicals->setReadOnly(true);
    // Every missing element stays marked, not only the last one.
    m_elements->setSelectionMode(QAbstractItemView::MultiSelection);
    m_elements->setMaximumWidth(120);
    m_missing->setStyleSheet(QStringLiteral("color: #C02020; font-weight: bold;"));
    m_missing->hide();
    m_favourable->setWordWrap(true);
    m_analysis->setPlainText(QStringLiteral("\n正在排八字……"));

    auto* analysisBox = new QGroupBox(QStringLiteral("五行分析"));
    auto* analysisLayout = new QHBoxLayout(analysisBox);
    analysisLayout->addWidget(m_analysis, 3);
    analysisLayout->addWidget(m_elements, 1);
    auto* chartColumn = new QVBoxLayout;
    chartColumn->addWidget(m_chart, 1);
    chartColumn->addWidget(m_favourable);
    analysisLayout->addLayout(chartColumn, 2);

    auto* nameBox = new QGroupBox(QStringLiteral("姓名分析"));
    auto* nameLayout = new QVBoxLayout(nameBox);
    nameLayout->addWidget(m_missing);
    nameLayout->addWidget(m_radicals);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(analysisBox, 3);
    layout->addWidget(nameBox, 2);
    resize(760, 520);

    connect(&m_watcher, &QFutureWatcher<FiveElementAnalysis>::finished, this,
            [this] { showAnalysis(m_watcher.result()); });
    if (!birth) {
        m_watcher.setFuture(
            QtConcurrent::run([reason = birth.error()] { return analysisWithoutChart(reason); }));
        return;
    }
    m_watcher.setFuture(QtConcurrent::run([moment = birth.value()] { return analyseFiveElements(moment); }));
}

void FiveElementWindow::showAnalysis(const FiveElementAnalysis& analysis) {
    m_analysis->setPlainText(boxText(analysis.analysisText));
    if (analysis.charted) m_radicals->setPlainText(boxText(analysis.radicalText));
    m_elements->clear();
    for (const std::string& item : analysis.items) m_elements->addItem(toQString(item));
    // The element items sit between the two dashed lines, in the order 金 木 水 火 土.
    for (int e = 0; e < 5 && analysis.charted; ++e)
        if (analysis.missing[e]) m_elements->item(e + 1)->setSelected(true);
    m_missing->setText(toQString(analysis.missingCaption));
    m_missing->setVisible(analysis.labelShown);
    if (analysis.charted) {
        m_chart->setCounts(analysis.counts);
        m_favourable->setText(toQString(analysis.favourableLine));
    } else {
        m_chart->clear();
        m_favourable->setText(QStringLiteral("请在上方资料中填写正确的出生日期和时辰。"));
    }
    m_filled = true;
    emit fillFinished();
}

}  // namespace nwb::fortune_ui
