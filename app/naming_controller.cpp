// Page 0 and the generator's buttons, menu and double click.
#include "app/naming_controller.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/main_window.h"
#include "app/profile_panel.h"
#include "app/qt_text.h"
#include "generation/ui/generator_filters.h"
#include "generation/ui/generator_run.h"
#include "generation/ui/keep_box.h"
#include "generation/ui/naming_page.h"
#include "generation/ui/result_list_view.h"
#include "knowledge/settings_file.h"

namespace nwb::app {
namespace {

QAction* menuItem(QMenu& menu, const char* name) { return menu.findChild<QAction*>(QString::fromUtf8(name)); }

}  // namespace

NamingController::NamingController(AppContext& context, MainWindow& window)
    : QObject(&window), m_context(context), m_window(window) {
    m_generator = std::make_unique<NameGenerator>(CharacterPools::builtIn(), context.sancai,
                                                  context.elementPools, context.seenNames, *context.random);

    m_filters = new ui::GeneratorFilters;
    window.profile().generatorFilterRow().addWidget(m_filters);

    QWidget& namingPage = window.page(Page::Naming);
    m_page = new ui::NamingPage(context.seenNames, &namingPage);
    auto* layout = new QVBoxLayout(&namingPage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);

    m_run = new ui::GeneratorRun(
        *m_generator, [this] { return currentOptions(); }, m_page->results(), m_page);

    ProfilePanel& profile = window.profile();
    connect(&profile.generateButton(), &QPushButton::clicked, this, &NamingController::generate);
    connect(&profile.stopButton(), &QPushButton::clicked, this, &NamingController::stop);
    connect(&profile.exportButton(), &QPushButton::clicked, this, &NamingController::exportKeepBox);
    connect(m_page, &ui::NamingPage::menuRequested, this,
            [this](const QPoint& at) { m_window.resultMenu().popup(at); });
    connect(m_page, &ui::NamingPage::entryDoubleClicked, this,
            [this](const std::string& entry) { openReport(entry, true); });
    connectResultMenu();
}

NamingController::~NamingController() = default;

void NamingController::setModeGenerator(Page page, std::function<void()> generate) {
    m_modes[static_cast<int>(page)] = std::move(generate);
}

GeneratorOptions NamingController::currentOptions() const {
    GeneratorOptions options = m_filters->filterOptions();
    options.surname = m_context.currentSurname;
    options.gender = m_window.profile().isMale() ? Gender::Male : Gender::Female;
    if (auto length = m_filters->length()) options.length = *length;
    return options;
}

void NamingController::generate() {
    // The introduction leaves for good; from it, the natural place to generate is page 0.
    QTabWidget& pages = m_window.pages();
    const int intro = static_cast<int>(Page::Intro);
    if (pages.currentIndex() == intro) m_window.showPage(Page::Naming);
    pages.setTabVisible(intro, false);

    // A failed write only means the poem mode reads an older surname; generating goes on.
    (void)m_context.settings.write(kSurnameKey, toGbk(m_window.profile().surname()));

    const Page current = m_window.currentPage();
    if (current == Page::Naming) {
        generateOnNamingPage();
    } else if (auto mode = m_modes.find(static_cast<int>(current)); mode != m_modes.end() && mode->second) {
        mode->second();
    }
}

void NamingController::generateOnNamingPage() {
    ProfilePanel& profile = m_window.profile();
    m_page->resultView().setVisible(true);
    m_context.currentSurname = toGbk(profile.surname());
    if (m_context.currentSurname.empty()) {
        profile.surnameBox().setFocus();
        return;
    }
    const GeneratorOptions options = currentOptions();
    // Done on every click on this page, also the ones that pause or resume (the pools only grow).
    distributeForRestrictions(options, CharacterPools::builtIn(), m_context.elementPools);

    QPushButton& button = profile.generateButton();
    button.setText(m_run->press(button.text(), options.gender, m_filters->length()));
    button.setEnabled(true);
}

void NamingController::stop() {
    m_run->stopAll();
    m_window.profile().generateButton().setText(QStringLiteral("生成"));
}

void NamingController::exportKeepBox() {
    auto path = m_context.saveDialogs.askSavePath(&m_window, QStringLiteral("导出自选列表"),
                                                  QStringLiteral("文本文件 (*.txt)"), QStringLiteral("txt"));
    if (!path) return;
    const Status written = writeFileAtomically(path->toStdString(), m_page->keepBox().exportText());
    if (written) return;
    // The user must not believe the names are saved when they are not.
    m_context.messages.tell(&m_window, QMessageBox::Warning, QStringLiteral("导出失败"),
                            QStringLiteral("自选列表没有导出，文件未能写入：\n%1\n\n%2")
                                .arg(*path, QString::fromStdString(written.error())));
}

void NamingController::openReport(const std::string& subject, bool modal) {
    if (subject.empty()) return;
    m_context.reportSubject = subject;
    if (m_openReport) m_openReport(modal);
}

void NamingController::connectResultMenu() {
    QMenu& menu = m_window.resultMenu();
    // The first three commands act on page 0's list here; the other pages' lists bring their own.
    auto onNamingPage = [this] { return m_window.currentPage() == Page::Naming; };

    connect(menuItem(menu, "名字评分"), &QAction::triggered, this, [this, onNamingPage] {
        if (onNamingPage()) openReport(m_page->selectedEntry(), false);
    });
    connect(menuItem(menu, "复制此名"), &QAction::triggered, this, [this, onNamingPage] {
        const QString entry = fromGbk(m_page->selectedEntry());
        if (!onNamingPage() || entry.isEmpty()) return;
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(entry);
        if (clipboard->text() == entry)
            m_context.messages.tell(&m_window, QMessageBox::NoIcon, QStringLiteral("提示"),
                                    QStringLiteral("复制成功"));
    });
    connect(menuItem(menu, "加入列表"), &QAction::triggered, this, [this, onNamingPage] {
        const std::string entry = m_page->selectedEntry();
        if (onNamingPage() && !entry.empty()) m_page->keepBox().keepInBox(entry);
    });
    connect(menuItem(menu, "查看自选"), &QAction::triggered, this, [this] {
        m_window.showPage(Page::SavedList);
        emit m_window.savedListReloadRequested();
    });
}

}  // namespace nwb::app
