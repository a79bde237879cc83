// The naming page and the generator's buttons, menu and double click.
#include "app/naming_controller.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

#include "app/main_window.h"
#include "evaluation/name_score.h"
#include "evaluation/score_tag.h"
#include "generation/ui/generator_filters.h"
#include "generation/ui/generator_run.h"
#include "generation/ui/keep_box.h"
#include "generation/ui/naming_page.h"
#include "generation/ui/profile_panel.h"
#include "generation/ui/result_list_view.h"
#include "generation/ui/saved_list_page.h"
#include "knowledge/name_input.h"
#include "knowledge/settings_file.h"
#include "knowledge/text.h"
#include "knowledge/ui/named_menu.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::app {
namespace {

using ui::menuItem;

// The pages whose naming run puts the surname in front of its names.
bool takesSurname(Page page) {
    return page == Page::Naming || page == Page::Combination || page == Page::Poetry ||
           page == Page::SmallNames;
}

// How many characters a surname has for the filters: 2 for two known characters, else 1.
int surnameCharacters(const std::string& surname) { return countKnownNameCharacters(surname) == 2 ? 2 : 1; }

// The name part of a result entry, before its score tag.
std::string nameOfEntry(const std::string& entry) { return std::string(splitTaggedName(entry).name); }

}  // namespace

NamingController::NamingController(AppContext& context, MainWindow& window)
    : QObject(&window), m_context(context), m_window(window) {
    m_generator = std::make_unique<NameGenerator>(CharacterPools::builtIn(), context.sancai,
                                                  context.elementPools, context.seenNames, *context.random);

    m_filters = new ui::GeneratorFilters;
    window.profile().generatorFilterRow().addWidget(m_filters);
    // Tab goes from the profile's first row through the filters to the buttons at the row's end.
    QList<QWidget*> tabs = {window.profile().findChild<QComboBox*>(QStringLiteral("组合框分1"))};
    tabs << m_filters->tabOrder() << &window.profile().generateButton() << &window.profile().stopButton()
         << &window.profile().exportButton();
    for (qsizetype i = 0; i + 1 < tabs.size(); ++i) QWidget::setTabOrder(tabs[i], tabs[i + 1]);

    QWidget& namingPage = window.page(Page::Naming);
    m_page = new ui::NamingPage(&namingPage);
    auto* layout = new QVBoxLayout(&namingPage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);

    m_run = new ui::GeneratorRun(
        *m_generator, [this] { return currentOptions(); }, m_page->results(), m_page);

    ui::ProfilePanel& profile = window.profile();
    // The button shows the state of the naming page's run, whatever page is current.
    connect(m_run, &ui::GeneratorRun::stateChanged, this, [&profile](ui::GeneratorRun::State state) {
        profile.generateButton().setText(ui::GeneratorRun::caption(state));
    });
    // The filters count characters of the full name, so they follow the surname being typed.
    auto followSurname = [this] {
        m_filters->setSurnameLength(surnameCharacters(fromQString(m_window.profile().surname())));
    };
    connect(&profile.surnameBox(), &QLineEdit::textChanged, this, followSurname);
    followSurname();
    // A run that finds no new name ends and says how many it found.
    connect(m_run, &ui::GeneratorRun::exhausted, this, [this](int listed) {
        m_context.messages.tell(&m_window, QMessageBox::Information, QStringLiteral("生成结束"),
                                QStringLiteral("按现在的条件已找不到新的名字，生成已结束：共有 %1 个名字。\n"
                                               "放宽分数、五行限定或限定字后可再生成。")
                                    .arg(listed));
    });
    connect(&profile.generateButton(), &QPushButton::clicked, this, &NamingController::generate);
    connect(&profile.stopButton(), &QPushButton::clicked, this, &NamingController::stop);
    connect(&profile.exportButton(), &QPushButton::clicked, this, &NamingController::exportKeepBox);
    connect(m_page, &ui::NamingPage::menuRequested, this,
            [this](const QPoint& at) { m_window.resultMenu().popup(at); });
    connect(m_page, &ui::NamingPage::entryDoubleClicked, this,
            [this](const std::string& entry) { openReport(entry, true); });
    connectResultMenu();
    connect(&window, &MainWindow::pageChanged, this, [this](int page) {
        if (page == static_cast<int>(Page::Naming)) showSavedNamesInKeepBox();
    });
    showSavedNamesInKeepBox();
}

NamingController::~NamingController() = default;

void NamingController::setModeGenerator(Page page, std::function<void()> generate) {
    m_modes[page] = std::move(generate);
}

GeneratorOptions NamingController::currentOptions() const {
    GeneratorOptions options = m_filters->filterOptions(surnameCharacters(m_context.currentSurname));
    options.surname = m_context.currentSurname;
    options.gender = m_window.profile().isMale() ? Gender::Male : Gender::Female;
    if (auto length = m_filters->length()) options.length = *length;
    return options;
}

void NamingController::generate() {
    ui::ProfilePanel& profile = m_window.profile();
    const ui::GeneratorRun::State state = m_run->state();
    // While the naming page's run goes or is paused the button acts on that run, from whatever page.
    const bool runGoing = state != ui::GeneratorRun::State::Idle;
    const Page current = m_window.currentPage();
    const Page target = runGoing || current == Page::Intro ? Page::Naming : current;
    if (state != ui::GeneratorRun::State::Running && takesSurname(target)) {
        const Status surname = checkSurname(fromQString(profile.surname()));
        if (!surname) {
            m_context.messages.tell(&m_window, QMessageBox::Warning, QStringLiteral("提示"),
                                    QString::fromStdString(surname.error()));
            profile.surnameBox().setFocus();
            return;
        }
    }

    // The introduction steps aside (the toolbar's 软件介绍 brings it back); from it, the natural
    // place to generate is the naming page.
    QTabWidget& pages = m_window.pages();
    const int intro = static_cast<int>(Page::Intro);
    if (current == Page::Intro) m_window.showPage(Page::Naming);
    pages.setTabVisible(intro, false);

    // A failed write only means the poem mode reads an older surname; generating goes on.
    profile.storeSurnameNow();

    if (target == Page::Naming) {
        generateOnNamingPage();
    } else if (auto mode = m_modes.find(target); mode != m_modes.end() && mode->second) {
        mode->second();
    }
}

void NamingController::generateOnNamingPage() {
    ui::ProfilePanel& profile = m_window.profile();
    m_page->resultView().setVisible(true);
    // A pause keeps the surname the run was started with; starting and resuming take the box's.
    if (m_run->state() != ui::GeneratorRun::State::Running) {
        if (Status threshold = m_filters->checkThreshold(); !threshold) {
            m_context.messages.tell(&m_window, QMessageBox::Warning, QStringLiteral("提示"),
                                    QString::fromStdString(threshold.error()));
            m_filters->thresholdBox().setFocus();
            return;
        }
        m_context.currentSurname = fromQString(profile.surname());
    }
    const GeneratorOptions options = currentOptions();
    // Done on every click on this page, also the ones that pause or resume (the pools only grow),
    // and for a ticked element box even before an element is chosen.
    if (m_filters->elementBoxTicked(surnameCharacters(m_context.currentSurname)))
        distributeByElement(CharacterPools::builtIn().of(options.gender), m_context.elementPools);

    m_run->press(options.gender, m_filters->length());
    profile.generateButton().setEnabled(true);
}

void NamingController::stop() { m_run->stopAll(); }

void NamingController::exportKeepBox() {
    auto path = m_context.saveDialogs.askSavePath(&m_window, QStringLiteral("导出自选列表"),
                                                  QStringLiteral("文本文件 (*.txt)"), QStringLiteral("txt"),
                                                  QStringLiteral("自选名字.txt"));
    if (!path) return;
    // The user must not believe the names are saved when they are not.
    const auto text = m_page->keepBox().exportText();
    if (!text) {
        m_context.messages.tell(&m_window, QMessageBox::Warning, QStringLiteral("导出失败"),
                                QString::fromStdString(text.error()));
        return;
    }
    const Status written = writeFileAtomically(path->toStdString(), text.value());
    if (written) return;
    m_context.messages.tell(&m_window, QMessageBox::Warning, QStringLiteral("导出失败"),
                            QStringLiteral("自选列表没有导出，文件未能写入：\n%1\n\n%2")
                                .arg(*path, QString::fromStdString(written.error())));
}

void NamingController::showSavedNamesInKeepBox() {
    LocalDatabase* database = m_context.database.get();
    if (!database) return;
    auto saved = database->savedNames();
    if (!saved) return;
    std::set<std::string> names;
    for (const SavedName& name : saved.value()) names.insert(name.name);
    ui::KeepBox& box = m_page->keepBox();
    for (const std::string& kept : box.keptNames())
        if (!names.contains(kept)) box.forget(kept);
    const std::vector<std::string> shown = box.keptNames();
    for (const SavedName& name : saved.value())
        if (std::ranges::find(shown, name.name) == shown.end())
            box.keepInBox(name.name + scoreTag(scoreNameValue(name.name, m_context.sancai)));
}

void NamingController::openReport(const std::string& subject, bool modal) {
    if (subject.empty()) return;
    if (m_openReport) m_openReport(subject, modal);
}

void NamingController::keepEntry(const std::string& entry) {
    m_page->keepBox().keepInBox(entry);
    const std::string name = nameOfEntry(entry);
    switch (ui::saveNameOnce(m_context.database.get(), name)) {
        case ui::SaveOnce::Saved:
            m_window.showStatus(QStringLiteral("已加入自选列表：%1").arg(toQString(name)));
            break;
        case ui::SaveOnce::AlreadySaved:
            m_window.showStatus(QStringLiteral("“%1”已在自选列表中").arg(toQString(name)));
            break;
        case ui::SaveOnce::Failed:
            // The box still shows it, but the user must know it is gone after the program ends.
            m_context.messages.tell(&m_window, QMessageBox::Warning, QStringLiteral("增加失败"),
                                    QStringLiteral("“%1”未能存入自选列表（本地数据库无法使用），"
                                                   "退出程序后不会保留。可用“导出”把右侧列表存为文本文件。")
                                        .arg(toQString(name)));
            break;
    }
}

void NamingController::connectResultMenu() {
    QMenu& menu = m_window.resultMenu();
    // The first three commands act on the naming page's list here; the other pages' lists bring
    // their own.
    auto onNamingPage = [this] { return m_window.currentPage() == Page::Naming; };

    connect(menuItem(menu, "名字评分"), &QAction::triggered, this, [this, onNamingPage] {
        if (onNamingPage()) openReport(m_page->selectedEntry(), false);
    });
    connect(menuItem(menu, "复制此名"), &QAction::triggered, this, [this, onNamingPage] {
        const QString name = toQString(nameOfEntry(m_page->selectedEntry()));
        if (!onNamingPage() || name.isEmpty()) return;
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(name);
        if (clipboard->text() == name) m_window.showStatus(QStringLiteral("已复制：%1").arg(name));
    });
    connect(menuItem(menu, "加入列表"), &QAction::triggered, this, [this, onNamingPage] {
        const std::string entry = m_page->selectedEntry();
        if (onNamingPage() && !entry.empty()) keepEntry(entry);
    });
    connect(menuItem(menu, "查看自选"), &QAction::triggered, this, [this] {
        m_window.showPage(Page::SavedList);
        emit m_window.savedListReloadRequested();
    });
}

}  // namespace nwb::app
