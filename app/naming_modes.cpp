// Wiring of the naming modes into the main window.
#include "app/naming_modes.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/main_window.h"
#include "app/naming_controller.h"
#include "app/report_and_saved_list.h"
#include "evaluation/name_score.h"
#include "evaluation/score_tag.h"
#include "generation/english_names.h"
#include "generation/small_names.h"
#include "generation/ui/combination_page.h"
#include "generation/ui/english_names_page.h"
#include "generation/ui/paired_name_list.h"
#include "generation/ui/poem_names_panel.h"
#include "generation/ui/profile_panel.h"
#include "generation/ui/saved_list_page.h"
#include "generation/ui/small_names_page.h"
#include "knowledge/name_input.h"
#include "knowledge/ui/named_menu.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::app {
namespace {

// Puts `content` on a page of the main window as its only widget.
template <class Widget>
Widget* place(MainWindow& window, Page page, Widget* content) {
    QWidget& holder = window.page(page);
    auto* layout = holder.layout() ? holder.layout() : new QVBoxLayout(&holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return content;
}

// The list of the current page when it is one of the paired-name lists.
ui::PairedNameList* currentPairedList(NamingModes& modes, MainWindow& window) {
    switch (window.currentPage()) {
        case Page::Combination:
            return &modes.combination().list();
        case Page::Poetry:
            return &modes.poem().list();
        default:
            return nullptr;
    }
}

QPushButton& generateButton(MainWindow& window) { return window.profile().generateButton(); }

}  // namespace

NamingModes::NamingModes(AppContext& context, MainWindow& window)
    : QObject(&window),
      m_context(context),
      m_window(window),
      m_petRandom(std::make_unique<ReseedingRandomSource>(&ReseedingRandomSource::clockMillis)) {
    m_combination = place(window, Page::Combination, new ui::CombinationPage(context.sancai));
    m_english = place(window, Page::EnglishNames, new ui::EnglishNamesPage);
    m_poem = place(window, Page::Poetry, new ui::PoemNamesPanel(context.sancai));
    m_smallNames =
        place(window, Page::SmallNames, new ui::SmallNamesPage(*m_petRandom, SmallNameVerdicts::builtIn()));
}

NamingModes& NamingModes::attach(AppContext& context, MainWindow& window) {
    auto* modes = new NamingModes(context, window);
    modes->connectAll();
    return *modes;
}

// The surname box's text, checked by the generate button already.
std::string NamingModes::surnameBox() const { return fromQString(m_window.profile().surname()); }

void NamingModes::tellProblem(const std::string& message) {
    m_context.messages.tell(&m_window, QMessageBox::Warning, QStringLiteral("提示"),
                            QString::fromStdString(message));
}

void NamingModes::connectAll() {
    NamingController& naming = m_window.naming();
    naming.setModeGenerator(Page::Combination, [this] { generateCombination(); });
    naming.setModeGenerator(Page::EnglishNames, [this] { generateEnglish(); });
    naming.setModeGenerator(Page::Poetry, [this] { generatePoemNames(); });
    naming.setModeGenerator(Page::SmallNames, [this] { generateSmallNames(); });
    auto enable = [this] { generateButton(m_window).setEnabled(true); };
    QObject::connect(&m_combination->list(), &ui::PairedNameList::finished, &m_window, enable);
    QObject::connect(&m_poem->list(), &ui::PairedNameList::finished, &m_window, enable);
    QObject::connect(m_smallNames, &ui::SmallNamesPage::finished, &m_window, enable);
    QObject::connect(m_smallNames, &ui::SmallNamesPage::judgeRequested, &m_window,
                     [this] { judgeSmallName(); });
    QObject::connect(m_smallNames, &ui::SmallNamesPage::rowCopied, &m_window, [this](const QString& summary) {
        m_window.showStatus(QStringLiteral("已复制：%1").arg(summary));
    });
    connectList(m_combination->list());
    connectList(m_poem->list());
    connectMenu();
}

void NamingModes::generateCombination() {
    m_context.currentSurname = surnameBox();
    generateButton(m_window).setEnabled(false);
    if (Status started = m_combination->generate(m_context.currentSurname); !started) {
        generateButton(m_window).setEnabled(true);
        tellProblem(started.error());
    }
}

void NamingModes::generateEnglish() {
    ui::ProfilePanel& profile = m_window.profile();
    const auto* female = profile.findChild<QRadioButton*>(QStringLiteral("单选框选择女"));
    if (profile.isMale()) {
        m_english->showEntries(englishNames(Gender::Male));
    } else if (female && female->isChecked()) {
        m_english->showEntries(englishNames(Gender::Female));
    }
}

void NamingModes::generatePoemNames() {
    if (m_poem->poemText().isEmpty()) return;
    // The button has just stored the surname box; the poem names take the stored surname.
    m_context.currentSurname = m_context.settings.read(kSurnameKey);
    generateButton(m_window).setEnabled(false);
    if (Status started = m_poem->generate(m_context.currentSurname); !started)
        tellProblem(started.error());  // the emptied list's `finished` enables the button again
}

void NamingModes::generateSmallNames() {
    m_context.currentSurname = surnameBox();
    generateButton(m_window).setEnabled(false);
    m_smallNames->generate(m_context.currentSurname);
}

void NamingModes::judgeSmallName() {
    const std::string surname = surnameBox();
    if (Status checked = checkSurname(surname); !checked) {
        tellProblem(checked.error());
        m_window.profile().surnameBox().setFocus();
        return;
    }
    m_context.currentSurname = surname;
    if (Status judged = m_smallNames->judge(surname); !judged) {
        tellProblem(judged.error());
        m_smallNames->judgeBox().setFocus();
    }
}

void NamingModes::connectList(ui::PairedNameList& list) {
    QObject::connect(&list, &ui::PairedNameList::menuRequested, &m_window,
                     [this](const QPoint& at) { m_window.resultMenu().popup(at); });
    QObject::connect(&list, &ui::PairedNameList::nameDoubleClicked, &m_window,
                     [this](const std::string& name) { openReport(name); });
}

// The score report of a name, scored again now, as an ordinary window.
void NamingModes::openReport(const std::string& name) {
    if (name.empty()) return;
    openScoreReport(m_context, m_window, name + scoreTag(scoreName(name, m_context.sancai)), false);
}

void NamingModes::saveSelected(const std::string& name) { saveNameAndTell(m_context, m_window, name); }

void NamingModes::connectMenu() {
    QMenu& menu = m_window.resultMenu();
    auto item = [&menu](const char* name) { return ui::menuItem(menu, name); };
    QObject::connect(item("名字评分"), &QAction::triggered, &m_window, [this] {
        if (ui::PairedNameList* list = currentPairedList(*this, m_window)) openReport(list->selectedName());
    });
    QObject::connect(item("复制此名"), &QAction::triggered, &m_window, [this] {
        ui::PairedNameList* list = currentPairedList(*this, m_window);
        const QString name = list ? toQString(list->selectedName()) : QString();
        if (name.isEmpty()) return;
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(name);
        if (clipboard->text() == name) m_window.showStatus(QStringLiteral("复制成功：%1").arg(name));
    });
    QObject::connect(item("加入列表"), &QAction::triggered, &m_window, [this] {
        if (ui::PairedNameList* list = currentPairedList(*this, m_window)) saveSelected(list->selectedName());
    });
}

}  // namespace nwb::app
