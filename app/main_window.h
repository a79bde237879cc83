// The main window: toolbar, profile panel, the eleven pages of 高级选择夹1, the tray icon and the
// window's three pop-up menus; minimising to the tray and the close confirmation.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>

#include "app/app_context.h"
#include "app/toolbar_buttons.h"

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTabWidget;

namespace nwb::ui {
class ProfilePanel;
}  // namespace nwb::ui

namespace nwb::app {

class AboutWindow;
class NamingController;
class ScorePage;

// The pages of 高级选择夹1 by number.
enum class Page {
    Naming = 0,        // 宝宝取名
    BirthChart = 1,    // 生辰八字
    Combination = 2,   // 组合模式
    Score = 3,         // 名字评分
    SavedList = 4,     // 自选列表
    Knowledge = 5,     // 取名知识
    Tools = 6,         // 趣味工具
    EnglishNames = 7,  // 取英文名
    Poetry = 8,        // 诗词模式
    SmallNames = 9,    // 取小名
    Intro = 10,        // 介绍
};

class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    // `trayAvailable` tells, each time the window is minimised, whether the desktop shows tray icons
    // now; without one, minimising keeps the window on the task bar instead of hiding it.
    MainWindow(AppContext& context, std::function<bool()> trayAvailable, QWidget* parent = nullptr);
    ~MainWindow() override;

    ui::ProfilePanel& profile() const { return *m_profile; }
    QTabWidget& pages() const { return *m_pages; }
    ScorePage& scorePage() const { return *m_scorePage; }
    QWidget& page(Page page) const;
    void showPage(Page page);
    Page currentPage() const;

    // The pop-up menus defined with the window: 托盘菜单, 右键菜单 (result list), 右键菜单1 (saved list).
    QMenu& trayMenu() const { return *m_trayMenu; }
    // The menu bar's 帮助: "检查更新" (connected by the update check) and "关于本软件".
    QMenu& helpMenu() const { return *m_helpMenu; }
    QMenu& resultMenu() const { return *m_resultMenu; }
    QMenu& savedMenu() const { return *m_savedMenu; }
    QSystemTrayIcon& trayIcon() const { return *m_tray; }

    // The naming page's generator: its page, filters, timers and buttons.
    NamingController& naming() const { return *m_naming; }
    // Opens the score report of a result entry (modal or not) from the result list's "名字评分" and
    // double click; until it is set they do nothing.
    void setScoreReportOpener(std::function<void(const std::string& subject, bool modal)> opener);

    // The five-element analysis window, once it exists; its toolbar button does nothing until then.
    void setFiveElementWindowOpener(std::function<void()> opener);

    // The toolbar's action for a button; the table in toolbar_buttons.h lists them.
    void runToolbarAction(ToolbarAction action);

    // "打开主窗口": shows the window in its normal state.
    void openMainWindow();

    // "退出": asks first; on Yes hides the tray icon and closes the window, which ends the program.
    void requestExit();
    // Ends the program without the exit question (an accepted update).
    void endWithoutAsking();

    AboutWindow* aboutWindow() const;  // the open about window, if any

    // A short note in the status bar that goes away by itself (copied, saved): no box to close.
    void showStatus(const QString& text);
    static constexpr int kStatusShownMs = 6000;

signals:
    // The current page changed (after the window reset the generate button's caption).
    void pageChanged(int page);
    // "自选列表" wants the saved list reloaded from the database before its page shows.
    void savedListReloadRequested();
    // "取名知识" was pressed; the knowledge page fills its topic tree.
    void knowledgePageRequested();
    // The user confirmed the exit; the program ends.
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildToolbar();
    void buildPages();
    void buildMenus();
    bool confirmExit();
    void endProgram();
    void openAboutWindow();
    // The home page from the deployment settings, when it is a web or mail address (else told).
    void openHomePage();

    AppContext& m_context;
    const std::function<bool()> m_trayAvailable;
    bool m_exitConfirmed = false;
    std::function<void()> m_openFiveElementWindow;

    ui::ProfilePanel* m_profile = nullptr;
    QTabWidget* m_pages = nullptr;
    ScorePage* m_scorePage = nullptr;
    NamingController* m_naming = nullptr;
    QSystemTrayIcon* m_tray = nullptr;
    QMenu* m_trayMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QMenu* m_resultMenu = nullptr;
    QMenu* m_savedMenu = nullptr;
    QAction* m_fiveElementAction = nullptr;
    QPointer<AboutWindow> m_about;
};

}  // namespace nwb::app
