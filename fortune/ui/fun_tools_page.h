// The page 趣味工具: the roll menu 卷帘式菜单1 on the left chooses one of the sixteen sub-pages of
// 高级选择夹2 (auspicious days, festivals, boy or girl, blood types, zodiac fortunes, the
// zodiac-year table, fingerprints, constellations, the two dictionaries, number luck, zodiac
// pairing, surnames, the hundred family surnames, acrostic poems, the calendar tool).
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

#include "articles/content_site.h"
#include "birthchart/julian_day.h"
#include "fortune/fortune_source.h"

class QListWidget;
class QTabWidget;

namespace nwb::fortune_ui {

class FunToolsPage final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPageCount = 16;
    static constexpr int kCalendarToolPage = 15;

    // `lookups` answers the questions of the sub-pages; `openCalendarTool` opens the calendar and
    // clock tool when its sub-page is chosen; `contentSite` (null or not configured: none) gives
    // the outside pages of the dictionaries and surname pages in place of the program's own.
    FunToolsPage(std::shared_ptr<const FortuneSource> lookups, std::function<void()> openCalendarTool,
                 std::shared_ptr<const ContentSite> contentSite = nullptr, QWidget* parent = nullptr);

    QListWidget& menu() const { return *m_menu; }
    QTabWidget& pages() const { return *m_pages; }
    // Chooses the roll-menu item `index`, which turns 高级选择夹2 to the same page.
    void choose(int index);
    // Today's date: the auspicious days show its year (kept within the years the almanac covers;
    // the page starts on 2012 until told), and the boy-or-girl advice offers only the lunar months
    // still ahead of it.
    void setToday(const CivilDate& today);

private:
    void buildFixedPages();
    void buildLookupPages();
    void pageShown(int index);
    QWidget* pageAt(int index) const;

    std::shared_ptr<const FortuneSource> m_lookups;
    std::shared_ptr<const ContentSite> m_contentSite;
    std::function<void()> m_openCalendarTool;
    QListWidget* m_menu;
    QTabWidget* m_pages;
    bool m_boyGirlListsFilled = false;
    int m_currentLunarMonth = 1;  // of today, once told
};

}  // namespace nwb::fortune_ui
