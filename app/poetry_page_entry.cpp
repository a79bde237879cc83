#include "app/poetry_page_entry.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/progress_window.h"
#include "generation/ui/paired_name_list.h"
#include "generation/ui/poem_names_panel.h"
#include "poetry/library_poem_source.h"
#include "poetry/ui/poetry_browser.h"

namespace nwb::app {
namespace {

// Keeps the library and its source alive as long as the page.
class PoetryPageParts final : public QObject {
public:
    PoetryPageParts(std::unique_ptr<PoemLibrary> library, QObject* page)
        : QObject(page), m_library(std::move(library)), m_source(*m_library) {}
    const PoemLibrary& library() const { return *m_library; }
    LibraryPoemSource& source() { return m_source; }

private:
    std::unique_ptr<PoemLibrary> m_library;
    LibraryPoemSource m_source;
};

}  // namespace

void attachPoetryPage(AppContext& context, MainWindow& window) {
    QWidget& page = window.page(Page::Poetry);
    auto* layout = page.layout() ? page.layout() : new QVBoxLayout(&page);
    auto library = PoemLibrary::open(defaultPoemLibraryFile(executableFolder()));
    if (!library) {
        auto* note =
            new QLabel(QStringLiteral("诗词库无法打开：") + QString::fromStdString(library.error()), &page);
        note->setObjectName(QStringLiteral("标签诗词库"));
        note->setWordWrap(true);
        layout->addWidget(note);
        return;
    }
    auto* parts = new PoetryPageParts(std::move(library).value(), &page);

    ui::PoetryBrowserHooks hooks;
    auto* progress = new ProgressWindow(&window);
    progress->setWindowFlag(Qt::Window);
    hooks.beginRemoteRead = [progress, &window] {
        progress->show();
        if (!progress->isVisible()) return false;
        window.hide();
        return true;
    };
    hooks.endRemoteRead = [progress, &window] {
        progress->close();
        window.show();
    };
    hooks.askWorkbookPath = [&context, &window] {
        return context.saveDialogs.askSavePath(&window, QStringLiteral("导出为EXCEL文件"),
                                               QStringLiteral("EXCEL文件 (*.xlsx)"), QStringLiteral("xlsx"));
    };
    hooks.tellFailure = [&context, &window](const QString& text) {
        context.messages.tell(&window, QMessageBox::Warning, QStringLiteral("提示"), text);
    };
    hooks.openAddress = [&context](const QUrl& address) { context.openUrl(address); };
    ui::PoetryBrowserOptions options;
    options.searchPage = context.deployment.searchPage;

    auto* browser = new ui::PoetryBrowser(parts->source(), &parts->library(), &window.resultMenu(), options,
                                          std::move(hooks), &page);
    // The poem-name panel of the page (its poem box and its list) takes the browser beside its
    // poem box: a poem shown goes into that box, and printing and exporting read that list.
    if (auto* names = page.findChild<ui::PoemNamesPanel*>()) {
        browser->setPoemBox(&names->poemBox());
        browser->setNameList(&names->list().view());
        names->browserArea().insertWidget(0, browser, 3);
        return;
    }
    layout->addWidget(browser);
}

}  // namespace nwb::app
