// The main window's regions and its window-level behaviour.
#include "app/main_window.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/about_window.h"
#include "app/coming_soon.h"
#include "app/glyph_picture.h"
#include "app/intro_page.h"
#include "app/naming_controller.h"
#include "app/product_name.h"
#include "app/score_page.h"
#include "generation/ui/profile_panel.h"
#include "knowledge/link_address.h"
#include "knowledge/ui/enter_key.h"
#include "knowledge/ui/named_menu.h"

namespace nwb::app {
namespace {

using ui::menuItem;
using ui::namedMenu;

// Tab captions in tab order; Page values are cast straight to tab indexes throughout this file, so
// this order and Page must agree, e.g. Page::Intro must be 10 for the intro page to get 介绍.
constexpr std::array<const char*, 11> kPageCaptions = {"宝宝取名", "生辰八字", "组合模式", "名字评分",
                                                       "自选列表", "取名知识", "趣味工具", "取英文名",
                                                       "诗词模式", "取小名",   "介绍"};

}  // namespace

// Order matters: the profile panel exists before buildPages hands it to the score page, buildMenus
// creates the tray menu before the tray icon takes it, and NamingController is made once pages,
// toolbar and menus exist.
MainWindow::MainWindow(AppContext& context, std::function<bool()> trayAvailable, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_trayAvailable(std::move(trayAvailable)) {
    setObjectName(QStringLiteral("主窗口"));
    ui::installEnterKeys();
    setWindowTitle(mainWindowCaption());
    setWindowIcon(programIcon());
    move(50, 50);
    resize(887, 655);

    m_profile = new ui::ProfilePanel(context.settings);
    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("高级选择夹1"));
    m_pages->setMinimumSize(600, 300);
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(4);
    layout->addWidget(m_profile);
    layout->addWidget(m_pages, 1);
    setCentralWidget(central);

    buildToolbar();
    buildPages();
    buildMenus();
    m_naming = new NamingController(context, *this);

    m_tray = new QSystemTrayIcon(programIcon(), this);
    m_tray->setObjectName(QStringLiteral("托盘图标1"));
    m_tray->setToolTip(productName());
    m_tray->setContextMenu(m_trayMenu);  // shown where the icon reports the right-button release
    // Only a double click restores the window; the right button shows the tray menu.
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick) openMainWindow();
    });

    // The generate button keeps showing the state of the naming page's run on every page.
    connect(m_pages, &QTabWidget::currentChanged, this, &MainWindow::pageChanged);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildToolbar() {
    auto* toolbar = addToolBar(QStringLiteral("工具条"));
    toolbar->setObjectName(QStringLiteral("工具条1"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar->setIconSize(QSize(28, 28));
    // Disabled so the toolbar cannot be hidden from the window's context menu.
    toolbar->toggleViewAction()->setEnabled(false);
    for (const ToolbarButton& button : kToolbarButtons) {
        QAction* action =
            toolbar->addAction(glyphIcon(QString::fromUtf8(button.glyph), QColor::fromRgb(button.colour)),
                               QString::fromUtf8(button.caption));
        action->setObjectName(QString::fromUtf8(button.objectName));
        action->setToolTip(QString::fromUtf8(button.toolTip));
        ToolbarAction what = button.action;
        // The kind is captured by value, so each action dispatches its own case.
        connect(action, &QAction::triggered, this, [this, what] { runToolbarAction(what); });
        if (what == ToolbarAction::OpenFiveElements) m_fiveElementAction = action;
    }
    // kToolbarButtons must hold an OpenFiveElements entry, since the pointer is used here
    // unchecked; setFiveElementWindowOpener enables the action later.
    m_fiveElementAction->setEnabled(false);  // until the five-element window exists
}

// One tab per caption: the score and intro pages get their widgets here; every other tab is an
// empty page with the coming-soon line, which leaves once a widget is added to it.
void MainWindow::buildPages() {
    for (std::size_t number = 0; number < kPageCaptions.size(); ++number) {
        QWidget* page = nullptr;
        if (number == static_cast<std::size_t>(Page::Score)) {
            page = m_scorePage = new ScorePage(m_context.messages, m_context.sancai, *m_profile);
        } else if (number == static_cast<std::size_t>(Page::Intro)) {
            page = new IntroPage;
        } else {
            page = new QWidget;  // filled by the window that owns this page
            showComingSoon(*page);
        }
        // The object name carries the tab index, e.g. the first tab is 高级选择夹1_页0.
        page->setObjectName(QStringLiteral("高级选择夹1_页%1").arg(number));
        m_pages->addTab(page, QString::fromUtf8(kPageCaptions[number]));
    }
}

void MainWindow::buildMenus() {
    // Of the items made here, only 打开主窗口, 退出 and 关于本软件 are connected in this file.
    m_trayMenu = namedMenu("托盘菜单", {"打开主窗口", "软件更新", "退出"}, this);
    m_resultMenu = namedMenu("右键菜单", {"名字评分", "复制此名", "加入列表", "查看自选"}, this);
    m_savedMenu = namedMenu("右键菜单1", {"查看评分", "删除此名", "删除全部"}, this);
    connect(menuItem(*m_trayMenu, "打开主窗口"), &QAction::triggered, this, &MainWindow::openMainWindow);
    connect(menuItem(*m_trayMenu, "退出"), &QAction::triggered, this, &MainWindow::requestExit);
    // The update check and the version are found here too, not only in the tray.
    m_helpMenu = namedMenu("帮助", {"检查更新", "关于本软件"}, this);
    menuBar()->addMenu(m_helpMenu);
    connect(menuItem(*m_helpMenu, "关于本软件"), &QAction::triggered, this, &MainWindow::openAboutWindow);
}

// No range check: `page` must be one of the eleven tabs, or a null widget is dereferenced.
QWidget& MainWindow::page(Page page) const { return *m_pages->widget(static_cast<int>(page)); }

void MainWindow::showPage(Page page) { m_pages->setCurrentIndex(static_cast<int>(page)); }

Page MainWindow::currentPage() const { return static_cast<Page>(m_pages->currentIndex()); }

void MainWindow::setScoreReportOpener(std::function<void(const std::string& subject, bool modal)> opener) {
    m_naming->setScoreReportOpener(std::move(opener));
}

// Passing an empty function disables the toolbar action again, so it is enabled exactly while
// there is something to call.
void MainWindow::setFiveElementWindowOpener(std::function<void()> opener) {
    m_openFiveElementWindow = std::move(opener);
    m_fiveElementAction->setEnabled(static_cast<bool>(m_openFiveElementWindow));
}

void MainWindow::runToolbarAction(ToolbarAction action) {
    // haveSurname reads the context's current surname, not the profile box; the poetry, English
    // and small-name pages also need the generate button enabled.
    const bool haveSurname = !m_context.currentSurname.empty();
    const bool canStartMode = haveSurname && m_profile->generateButton().isEnabled();
    // A condition that does not hold makes the button do nothing, silently.
    switch (action) {
        case ToolbarAction::ShowNaming:
            showPage(Page::Naming);
            break;
        case ToolbarAction::ShowBirthChart:
            showPage(Page::BirthChart);
            break;
        case ToolbarAction::ShowScore:
            showPage(Page::Score);
            break;
        // Emitted before the switch, so a directly connected receiver reloads the list before the
        // page appears.
        case ToolbarAction::ShowSavedList:
            emit savedListReloadRequested();
            showPage(Page::SavedList);
            break;
        case ToolbarAction::ShowKnowledge:
            emit knowledgePageRequested();
            showPage(Page::Knowledge);
            break;
        case ToolbarAction::ShowTools:
            showPage(Page::Tools);
            break;
        case ToolbarAction::ShowCombination:
            if (haveSurname) showPage(Page::Combination);
            break;
        case ToolbarAction::ShowPoetry:
            if (canStartMode) showPage(Page::Poetry);
            break;
        case ToolbarAction::ShowEnglishNames:
            if (canStartMode) showPage(Page::EnglishNames);
            break;
        case ToolbarAction::ShowSmallNames:
            if (canStartMode) showPage(Page::SmallNames);
            break;
        case ToolbarAction::OpenFiveElements:
            if (m_openFiveElementWindow) m_openFiveElementWindow();
            break;
        case ToolbarAction::OpenAbout:
            openAboutWindow();
            break;
        // Made visible first in case the tab is hidden, so the switch lands on it.
        case ToolbarAction::ShowIntro:
            m_pages->setTabVisible(static_cast<int>(Page::Intro), true);
            showPage(Page::Intro);
            break;
        case ToolbarAction::OpenHomePage:
            openHomePage();
            break;
    }
}

AboutWindow* MainWindow::aboutWindow() const { return m_about.data(); }

// An empty address gets an information box and one isAllowedLinkAddress rejects gets a warning;
// only then is it parsed in strict mode and opened through the context's opener.
void MainWindow::openHomePage() {
    const std::string& home = m_context.deployment.homePage;
    if (home.empty()) {
        m_context.messages.tell(this, QMessageBox::Information, QStringLiteral("官方主页"),
                                QStringLiteral("尚未设置官方主页的地址。"));
        return;
    }
    if (!isAllowedLinkAddress(home)) {
        m_context.messages.tell(
            this, QMessageBox::Warning, QStringLiteral("出错"),
            QStringLiteral("官方主页的地址“%1”不会被打开：只允许 http、https 或 mailto 地址。")
                .arg(QString::fromStdString(home)));
        return;
    }
    m_context.openUrl(QUrl(QString::fromStdString(home), QUrl::StrictMode));
}
void MainWindow::showStatus(const QString& text) { statusBar()->showMessage(text, kStatusShownMs); }

// One about window at a time: WA_DeleteOnClose deletes it on close and clears the QPointer, so the
// next call builds a fresh one; otherwise the open one is brought forward.
void MainWindow::openAboutWindow() {
    if (!m_about) {
        m_about = new AboutWindow(m_context.deployment, m_context.openUrl, this);
        m_about->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

// Clearing the minimized and maximized flags before showNormal brings back a window that
// changeEvent hid to the tray, at its normal size.
void MainWindow::openMainWindow() {
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    showNormal();
    raise();
    activateWindow();
}

bool MainWindow::confirmExit() {
    return m_context.messages.ask(this, QStringLiteral("询问"), QStringLiteral("您确定要退出程序吗？"));
}

// Setting the flag before close() keeps closeEvent from asking a second time.
void MainWindow::requestExit() {
    if (!confirmExit()) return;
    m_exitConfirmed = true;
    close();
}

// Skips the question but still goes through closeEvent and so endProgram.
void MainWindow::endWithoutAsking() {
    m_exitConfirmed = true;
    close();
}

// Stores the pending surname and drops the database before emitting programEnded; main connects
// that signal to quit through a queued connection, so these steps finish before the loop ends.
void MainWindow::endProgram() {
    m_exitConfirmed = true;
    m_tray->hide();
    m_profile->storePendingSurname();
    m_context.database.reset();  // closes the connection before the program ends
    emit programEnded();
}

// A close not yet confirmed, such as the title-bar button, asks first; after requestExit or
// endWithoutAsking the flag skips the question.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!m_exitConfirmed && !confirmExit()) {
        event->ignore();  // No: the window and everything in it stay as they are
        return;
    }
    endProgram();
    event->accept();
}

// The base handler runs first; only a change into the minimized state goes on.
void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized()) return;
    // Only a desktop with a tray can bring a hidden window back; elsewhere it stays on the task bar.
    if (!m_trayAvailable || !m_trayAvailable()) return;
    m_tray->show();
    // Hidden once the state change has been handled, so the window system sees a consistent window.
    QTimer::singleShot(0, this, [this] {
        if (isMinimized()) hide();
    });
}

}  // namespace nwb::app
