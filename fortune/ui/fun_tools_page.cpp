// The fun-tools page and its fixed-text sub-pages.
#include "fortune/ui/fun_tools_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <array>

#include "almanac/ui/almanac_pages.h"
#include "articles/reference_pages.h"
#include "articles/ui/outside_page_view.h"
#include "birthchart/chinese_calendar.h"

namespace nwb::fortune_ui {
namespace {

constexpr std::array<const char*, FunToolsPage::kPageCount> kMenuItems = {
    "黄道吉日", "节日大全", "生男生女",     "血型配对",     "2012年生肖运程", "生肖纪年对照表",
    "指纹预测", "星座配对", "新华字典拼音", "新华字典笔画", "分析号码",       "生肖配对",
    "姓氏起源", "百家姓",   "藏头诗",       "万年历"};

// A browser box that shows the program's own page: no links are followed and nothing runs.
QTextBrowser* referenceBox(const char* name) {
    auto* box = new QTextBrowser;
    box->setObjectName(QString::fromUtf8(name));
    box->setOpenLinks(false);
    box->setOpenExternalLinks(false);
    return box;
}

}  // namespace

FunToolsPage::FunToolsPage(std::shared_ptr<const FortuneSource> lookups,
                           std::function<void()> openCalendarTool,
                           std::shared_ptr<const ContentSite> contentSite, QWidget* parent)
    : QWidget(parent),
      m_lookups(std::move(lookups)),
      m_contentSite(std::move(contentSite)),
      m_openCalendarTool(std::move(openCalendarTool)),
      m_menu(new QListWidget),
      m_pages(new QTabWidget) {
    m_menu->setObjectName(QStringLiteral("卷帘式菜单1"));
    m_pages->setObjectName(QStringLiteral("高级选择夹2"));
    for (const char* item : kMenuItems) m_menu->addItem(QString::fromUtf8(item));
    m_menu->setFixedWidth(150);
    m_menu->setStyleSheet(QStringLiteral("QListWidget::item { padding: 4px; }"));
    for (int i = 0; i < kPageCount; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("高级选择夹2_页%1").arg(i));
        m_pages->addTab(page, QString::fromUtf8(kMenuItems[i]));
    }
    m_pages->tabBar()->hide();  // the roll menu chooses the page
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_menu);
    layout->addWidget(m_pages, 1);
    buildFixedPages();
    buildLookupPages();
    connect(m_menu, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) m_pages->setCurrentIndex(row);
    });
    // Choosing the calendar item again opens the tool again.
    connect(m_menu, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (m_menu->row(item) == kCalendarToolPage && m_pages->currentIndex() == kCalendarToolPage &&
            m_openCalendarTool)
            m_openCalendarTool();
    });
    connect(m_pages, &QTabWidget::currentChanged, this, &FunToolsPage::pageShown);
    m_menu->setCurrentRow(0);
}

void FunToolsPage::choose(int index) { m_menu->setCurrentRow(index); }

QWidget* FunToolsPage::pageAt(int index) const { return m_pages->widget(index); }

void FunToolsPage::pageShown(int index) {
    if (index == kCalendarToolPage && m_openCalendarTool) m_openCalendarTool();
    if (index == 2 && !m_boyGirlListsFilled) {
        // The lists are filled the first time the page shows, and only once.
        m_boyGirlListsFilled = true;
        QStringList ages, months;
        for (int age = 18; age <= 45; ++age) ages << QString::number(age);
        for (int month = 1; month <= 12; ++month) months << QString::number(month);
        for (const char* name : {"组合框生男生女岁数", "组合框生男生女岁数1"}) {
            auto* box = pageAt(2)->findChild<QComboBox*>(QString::fromUtf8(name));
            box->addItems(ages);
            box->setCurrentText(QStringLiteral("22"));
        }
        pageAt(2)->findChild<QComboBox*>(QStringLiteral("组合框生男生女月"))->addItems(months);
    }
    // The reference pages are made when first shown: the dictionaries hold thousands of characters.
    static const std::array<std::pair<int, ReferencePage>, 4> kReferencePages = {
        {{8, ReferencePage::ByPinyin},
         {9, ReferencePage::ByStrokes},
         {12, ReferencePage::SurnameReadings},
         {13, ReferencePage::HundredSurnames}}};
    for (const auto& [page, which] : kReferencePages) {
        if (page != index) continue;
        if (auto* outside = pageAt(page)->findChild<articles_ui::OutsidePageView*>()) {
            if (outside->address().isEmpty())
                outside->open(QString::fromStdString(m_contentSite->address(contentSitePath(which))));
            continue;
        }
        auto* box = pageAt(page)->findChild<QTextBrowser*>();
        if (box->document()->isEmpty()) box->setHtml(QString::fromStdString(referencePageHtml(which)));
    }
}

void FunToolsPage::setToday(const CivilDate& today) {
    almanac_ui::showAlmanacYear(*pageAt(0), today.year);
    m_currentLunarMonth = ChineseCalendar::lunarDateOf(today).month;
}

void FunToolsPage::buildFixedPages() {
    // 0, 1, 4, 5: the almanac's pages.
    almanac_ui::buildAuspiciousDaysPage(*pageAt(0));
    almanac_ui::buildFestivalPage(*pageAt(1));
    almanac_ui::buildZodiacFortunePage(*pageAt(4));
    almanac_ui::buildZodiacYearPage(*pageAt(5));
    // 8, 9, 12, 13: reference pages, filled when first shown: the content site's pages when one is
    // configured, else the program's own.
    const std::array<std::pair<int, const char*>, 4> browsers = {
        {{8, "超文本浏览框2"}, {9, "超文本浏览框4"}, {12, "超文本浏览框6"}, {13, "超文本浏览框百家姓"}}};
    for (const auto& [page, name] : browsers) {
        QTextBrowser* box = nullptr;
        if (m_contentSite && m_contentSite->configured()) {
            box = new articles_ui::OutsidePageView(m_contentSite);
            box->setObjectName(QString::fromUtf8(name));
        } else {
            box = referenceBox(name);
        }
        (new QVBoxLayout(pageAt(page)))->addWidget(box);
    }
    // 15: the calendar tool opens in its own window.
    {
        auto* layout = new QVBoxLayout(pageAt(kCalendarToolPage));
        auto* line = new QLabel(QStringLiteral("万年历在单独的“农历时钟工具”窗口中打开。"));
        auto* again = new QPushButton(QStringLiteral("农历时钟工具"));
        again->setObjectName(QStringLiteral("按钮农历时钟工具"));
        connect(again, &QPushButton::clicked, this, [this] {
            if (m_openCalendarTool) m_openCalendarTool();
        });
        layout->addStretch(1);
        layout->addWidget(line, 0, Qt::AlignCenter);
        layout->addWidget(again, 0, Qt::AlignCenter);
        layout->addStretch(1);
    }
}

}  // namespace nwb::fortune_ui
