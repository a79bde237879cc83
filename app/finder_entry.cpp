// The finder's entries on the main window and its links to the report and the saved list.
#include "app/finder_entry.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>

#include "app/glyph_picture.h"
#include "app/main_window.h"
#include "app/report_and_saved_list.h"
#include "finder/poem_origins.h"
#include "finder/ui/name_finder_window.h"
#include "generation/ui/profile_panel.h"
#include "generation/ui/saved_list_page.h"
#include "knowledge/data_folder.h"
#include "knowledge/ui/qt_text.h"
#include "poetry/poem_library.h"

namespace nwb::app {

// Parented to the main window, which therefore owns and destroys the opener; the finder window
// itself is only built by open().
NameFinderOpener::NameFinderOpener(AppContext& context, MainWindow& mainWindow)
    : QObject(&mainWindow), m_context(context), m_mainWindow(mainWindow) {}

// The finder has no Qt parent, so the opener deletes it; if it already closed and deleted itself
// through WA_DeleteOnClose, the QPointer is null and this delete does nothing.
NameFinderOpener::~NameFinderOpener() { delete m_window; }

ui::NameFinderWindow* NameFinderOpener::window() const { return m_window; }

// Kept so a finder built later receives it in open(), and passed at once to a finder already open.
void NameFinderOpener::setOriginLookup(OriginLookup lookup) {
    m_origin = std::move(lookup);
    if (m_window) m_window->setOriginLookup(m_origin);
}

void NameFinderOpener::open() {
    // Built when none exists: on the first call, or after closing deleted the last one and cleared
    // the QPointer.
    if (!m_window) {
        AppContext& context = m_context;
        // Turns saveNameOnce's three outcomes into a status sentence; Failed breaks out of the
        // switch to the failure sentence below it.
        auto save = [&context](const std::string& name) {
            switch (ui::saveNameOnce(context.database.get(), name)) {
                case ui::SaveOnce::Saved:
                    return QStringLiteral("已加入自选列表：%1").arg(toQString(name));
                case ui::SaveOnce::AlreadySaved:
                    return QStringLiteral("“%1”已在自选列表中").arg(toQString(name));
                case ui::SaveOnce::Failed:
                    break;
            }
            return QStringLiteral("“%1”未能存入自选列表（本地数据库无法使用）").arg(toQString(name));
        };
        m_window = new ui::NameFinderWindow(context.sancai, save, {});
        ui::NameFinderWindow* finder = m_window;
        // Asked through the program's save dialogs, so tests can answer.
        finder->setExportPathAsker([&context, finder] {
            return context.saveDialogs.askSavePath(finder, QStringLiteral("导出名字"),
                                                   QStringLiteral("EXCEL文件 (*.xlsx);;CSV 表格 (*.csv)"),
                                                   QStringLiteral("xlsx"), QStringLiteral("精选名字.xlsx"));
        });
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->setOriginLookup(m_origin);
        MainWindow& window = m_mainWindow;
        // A report request opens the score report for that name, not modal, passing the finder's
        // extra names along.
        connect(m_window, &ui::NameFinderWindow::reportRequested, this,
                [&context, &window](const std::string& subject, const std::vector<std::string>& extra) {
                    openScoreReport(context, window, subject, false, extra);
                });
        // Placed 40 px right and down from the main window's corner, so it does not cover it
        // exactly.
        m_window->move(m_mainWindow.geometry().topLeft() + QPoint(40, 40));
    }
    // Read on every call, so pressing again refreshes an open finder with the surname, gender and
    // birth as they stand now; the third field is true unless the date kind is 未知.
    const ui::ProfilePanel& profile = m_mainWindow.profile();
    m_window->setProfile({profile.surname(), profile.isMale(), profile.dateKind() != QStringLiteral("未知"),
                          profile.year(), profile.month(), profile.day(), profile.hour(), profile.minute()});
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

// The returned reference stays valid as long as the main window, its parent.
NameFinderOpener& attachNameFinder(AppContext& context, MainWindow& window, const SharedPoemLibrary& poems) {
    auto* opener = new NameFinderOpener(context, window);
    // Without a library the 出处 column stays empty.
    opener->setOriginLookup(originsInLibrary(poems ? poems.value() : nullptr));
    // Each entry is added only if its place is found: the toolbar by object name, and a box layout
    // on the naming page; a missing one is skipped silently.
    if (auto* toolbar = window.findChild<QToolBar*>(QStringLiteral("工具条1"))) {
        QAction* action = toolbar->addAction(glyphIcon(QStringLiteral("精"), QColor(0xc0, 0x39, 0x2b)),
                                             QStringLiteral("精选名字"));
        action->setObjectName(QStringLiteral("工具条1_精选名字"));
        action->setToolTip(QStringLiteral("按评分、八字补益从整个字库中精选名字"));
        QObject::connect(action, &QAction::triggered, opener, &NameFinderOpener::open);
    }
    if (auto* layout = qobject_cast<QBoxLayout*>(window.page(Page::Naming).layout())) {
        auto* button = new QPushButton(QStringLiteral("精选名字：一次看全最好的名字"));
        button->setObjectName(QStringLiteral("按钮精选名字"));
        button->setToolTip(QStringLiteral("不必等随机生成：按评分、八字补益列出整个字库中最好的名字"));
        // Kept off the window's edge, in line with the keep box above it.
        auto* row = new QHBoxLayout;
        row->setContentsMargins(4, 0, 6, 6);
        row->addStretch(1);
        row->addWidget(button);
        layout->addLayout(row);
        QObject::connect(button, &QPushButton::clicked, opener, &NameFinderOpener::open);
    }
    return *opener;
}

}  // namespace nwb::app
