#include "app/poetry_page_entry.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/progress_window.h"
#include "app/report_and_saved_list.h"
#include "generation/ui/paired_name_list.h"
#include "generation/ui/poem_names_panel.h"
#include "knowledge/ui/qt_text.h"
#include "poetry/library_poem_source.h"
#include "poetry/select_poem_source.h"
#include "poetry/ui/poetry_browser.h"

namespace nwb::app {
namespace {

// Keeps the library (may be null) and the page's source alive as long as the page: select
// requests to the service when it has an address, else the library in memory (then not null).
class PoetryPageParts final : public QObject {
public:
    PoetryPageParts(std::shared_ptr<const PoemLibrary> library, remote::RemoteService& service, QObject* page)
        : QObject(page), m_library(std::move(library)) {
        if (service.hasServiceAddress()) {
            m_source = std::make_unique<SelectPoemSource>(
                [&service](const PoemSelect& request) {
                    return service.remoteRows(request.table, request.field, request.condition);
                },
                true);
        } else {
            m_source = std::make_unique<LibraryPoemSource>(*m_library);
        }
    }
    const PoemLibrary* library() const { return m_library.get(); }
    PoemSource& source() { return *m_source; }

private:
    std::shared_ptr<const PoemLibrary> m_library;
    std::unique_ptr<PoemSource> m_source;
};

ui::PoetryBrowserHooks browserHooks(AppContext& context, MainWindow& window,
                                    remote_ui::RemoteSession& remote) {
    ui::PoetryBrowserHooks hooks;
    auto* progress = new ProgressWindow(&window);
    progress->setWindowFlag(Qt::Window);
    // While it shows, the main window takes no input, so that no second read starts inside the first.
    progress->setWindowModality(Qt::ApplicationModal);
    // The user may give up on a slow service: the read then ends as a failed one.
    QObject::connect(progress, &ProgressWindow::cancelRequested, &window,
                     [&remote] { remote.cancelLatestWait(); });
    // The progress window shows over the main window, which stays where it is.
    hooks.beginRemoteRead = [progress] {
        progress->show();
        return progress->isVisible();
    };
    hooks.endRemoteRead = [progress] { progress->close(); };
    hooks.askWorkbookPath = [&context, &window] {
        return context.saveDialogs.askSavePath(&window, QStringLiteral("导出为EXCEL文件"),
                                               QStringLiteral("EXCEL文件 (*.xlsx)"), QStringLiteral("xlsx"),
                                               QStringLiteral("诗词取名.xlsx"));
    };
    hooks.tellFailure = [&context, &window](const QString& text) {
        context.messages.tell(&window, QMessageBox::Warning, QStringLiteral("提示"), text);
    };
    hooks.openAddress = [&context](const QUrl& address) { context.openUrl(address); };
    hooks.saveName = [&context, &window](const QString& name) {
        saveNameAndTell(context, window, fromQString(name));
    };
    return hooks;
}

}  // namespace

void attachPoetryPage(AppContext& context, MainWindow& window, remote_ui::RemoteSession& remote,
                      const SharedPoemLibrary& poems) {
    QWidget& page = window.page(Page::Poetry);
    auto* layout = page.layout() ? page.layout() : new QVBoxLayout(&page);
    if (!poems && !remote.service().hasServiceAddress()) {
        auto* note =
            new QLabel(QStringLiteral("诗词库无法打开：") + QString::fromStdString(poems.error()), &page);
        note->setObjectName(QStringLiteral("标签诗词库"));
        note->setTextFormat(Qt::PlainText);  // the path comes from a setting
        note->setWordWrap(true);
        layout->addWidget(note);
        return;
    }
    // With a service host the page browses the service even when the library (which only the
    // search box needs then) cannot be read.
    auto* parts = new PoetryPageParts(poems ? poems.value() : nullptr, remote.service(), &page);

    ui::PoetryBrowserOptions options;
    options.searchPage = context.deployment.searchPage;
    if (!context.deployment.pageTrailer.empty()) options.pageTrailer = "\n" + context.deployment.pageTrailer;

    auto* browser = new ui::PoetryBrowser(parts->source(), parts->library(), &window.resultMenu(), options,
                                          browserHooks(context, window, remote), &page);
    // The poem-name panel of the page takes the browser above its list, and the browser takes the
    // panel's poem box among its own lists: a poem shown goes into that box, and printing and
    // exporting read that list.
    if (auto* names = page.findChild<ui::PoemNamesPanel*>()) {
        names->browserArea().addWidget(browser);
        browser->setPoemBox(&names->poemBox());
        browser->setNameList(&names->list().view());
        return;
    }
    layout->addWidget(browser);
}

}  // namespace nwb::app
