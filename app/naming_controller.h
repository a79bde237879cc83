// The name generator in the main window: builds the naming page ("宝宝取名") and the generator's controls on
// the profile panel, and handles the generate, stop and export buttons and the result list's
// pop-up menu and double click.
#pragma once

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/app_context.h"
#include "generation/name_generator.h"

namespace nwb::ui {
class GeneratorFilters;
class GeneratorRun;
class NamingPage;
}  // namespace nwb::ui

namespace nwb::app {

class MainWindow;
enum class Page;

class NamingController final : public QObject {
    Q_OBJECT

public:
    // Fills the naming page and the profile panel's filter row of `window`, and connects its buttons and the
    // result-list menu "右键菜单".
    NamingController(AppContext& context, MainWindow& window);
    ~NamingController() override;

    ui::NamingPage& page() const { return *m_page; }
    ui::GeneratorFilters& filters() const { return *m_filters; }
    ui::GeneratorRun& run() const { return *m_run; }

    // Opens the score report of a subject (a full name followed by its score tag), as a modal
    // dialog or an ordinary window. Until one is set, the report commands do nothing.
    using ReportOpener = std::function<void(const std::string& subject, bool modal)>;
    void setScoreReportOpener(ReportOpener opener) { m_openReport = std::move(opener); }

    // What 按钮生成 does on another page than the naming page (组合模式, 取英文名, 诗词模式, 取小名); until a
    // mode is set for a page, the button does nothing more there.
    void setModeGenerator(Page page, std::function<void()> generate);

    // 按钮生成. While the naming page's run goes or is paused it pauses or resumes that run from any
    // page; otherwise it runs the generator on the naming page or hands over to the current page's
    // mode. Before starting or resuming a run that takes the surname, the surname box must hold
    // one or two Chinese characters: otherwise "请输入一到两个汉字的姓氏" is told and nothing else
    // happens. Then it hides the introduction (going to the naming page when it was current) and
    // writes the surname to setsoft.ini.
    void generate();
    // 按钮停止: stops all four timers; the run becomes idle ("生成"); the list keeps its entries.
    void stop();
    // 按钮导出: asks for a file and writes the keep box there (GBK, CR LF), replacing it atomically;
    // a box holding a character GBK cannot hold, or a failed write, is told and nothing is written.
    // Cancelling changes nothing.
    void exportKeepBox();

    // Makes the keep box show the saved names of mz: an entry whose name is no longer saved
    // leaves it, a saved name it does not show is added with its score tag; lines that are no
    // entries stay. Without a readable database the box stays as it is. Done at start-up, when the
    // naming page is shown, and when names are deleted from the saved list.
    void showSavedNamesInKeepBox();

private:
    void generateOnNamingPage();
    // "加入列表": shows the entry in the keep box and saves its name (without the tag) in mz unless
    // it is there already; a failed save is told.
    void keepEntry(const std::string& entry);
    GeneratorOptions currentOptions() const;
    void openReport(const std::string& subject, bool modal);
    void connectResultMenu();

    AppContext& m_context;
    MainWindow& m_window;
    std::unique_ptr<NameGenerator> m_generator;
    ui::NamingPage* m_page = nullptr;
    ui::GeneratorFilters* m_filters = nullptr;
    ui::GeneratorRun* m_run = nullptr;
    ReportOpener m_openReport;
    std::map<Page, std::function<void()>> m_modes;  // page -> its generate step
};

}  // namespace nwb::app
