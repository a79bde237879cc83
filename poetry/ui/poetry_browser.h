// The poetry page's browser: the fourteen dynasty buttons, the poet list, the title list and the
// poem box, a search over the built-in library, and the buttons that work on the page's list of
// names made from a poem (web search, export to a workbook, print, the list's menu). A widget:
// GUI thread only.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "poetry/poem_library.h"
#include "poetry/poem_source.h"

class QHBoxLayout;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QTableView;
class QTableWidget;
class QUrl;

namespace nwb::ui {

struct PoetryBrowserOptions {
    // The poem library's page trailer, removed from every poem shown; empty: none.
    std::string pageTrailer;
    // The web search page for a name (UTF-8); empty: the built-in page.
    std::string searchPage;
};

// What the page asks of the program around it; every member may be left empty.
struct PoetryBrowserHooks {
    // Before a read from a remote source: shows the progress window over the main window; returns
    // whether it opened. After the read `endRemoteRead` closes it.
    std::function<bool()> beginRemoteRead;
    std::function<void()> endRemoteRead;
    // Asks for the workbook's file; nothing when cancelled.
    std::function<std::optional<QString>()> askWorkbookPath;
    // Saves a name of the name list (收藏所选) in the saved list and says how that went.
    std::function<void(const QString& name)> saveName;
    // Tells the user that something failed.
    std::function<void(const QString& text)> tellFailure;
    // Opens a web address in the browser; the default is the desktop's handler.
    std::function<void(const QUrl& address)> openAddress;
    // Lets the user choose and set up the printer; false when cancelled. The default shows the
    // system's print dialog.
    std::function<bool(QPrinter& printer)> choosePrinter;
};

class PoetryBrowser final : public QWidget {
    Q_OBJECT

public:
    // `source` gives poets, titles and poems; `library` (may be null: no search box) answers the
    // search box. `listMenu` (may be null) is the main window's menu for the name list. All
    // borrowed: they must outlive the page.
    PoetryBrowser(PoemSource& source, const PoemLibrary* library, QMenu* listMenu,
                  PoetryBrowserOptions options, PoetryBrowserHooks hooks, QWidget* parent = nullptr);

    // The code of the dynasty button pressed last, as text; empty before the first press.
    const QString& currentDynasty() const { return m_currentDynasty; }

    // Fills the poet list with the poets of a dynasty (a dynasty button's click).
    void showPoets(int dynasty);
    // Fills the title list with the selected poet's titles (a double click on a poet).
    void showTitles();
    // Shows the selected title's poem in the poem box (a double click on a title).
    void showPoem();
    // Looks up the search box's text in the library and lists the poems found.
    void searchPoems();

    // The poem box: the browser's own one, or the one given here, which takes the own box's place
    // between the titles and the search (its text is replaced on each poem).
    QPlainTextEdit& poemBox() const { return *m_poemBox; }
    void setPoemBox(QPlainTextEdit* box);

    // The list of names made from the poem (超级列表框诗词模式), which printing, exporting and the
    // web search read. The view is borrowed; one without a parent is shown below the browser with
    // the list menu, one placed elsewhere stays where it is.
    void setNameList(QTableView* list);
    QTableView* nameList() const { return m_nameList; }

    // Opens the web search for the name of the selected row of the name list.
    void searchSelectedName();
    // Saves the name of the selected row of the name list (saveName); with no row selected, says so.
    void saveSelectedName();
    // Writes the name list to a workbook the user chooses.
    void exportNamesToExcel();
    // Prints the name list as a table through the print dialog.
    void printNames();

signals:
    // A poem was shown: its text as the poem box holds it (lines ended by a line feed).
    void poemShown(const QString& text);

private:
    template <class Read>
    auto readFromSource(Read read);
    QWidget* buildDynastyButtons();
    void showSearchHit(int row);
    QString selectedName() const;
    void tellFailure(const QString& text) const;

    PoemSource& m_source;
    const PoemLibrary* m_library;
    QMenu* m_listMenu;
    PoetryBrowserOptions m_options;
    PoetryBrowserHooks m_hooks;
    QString m_currentDynasty;
    int m_titlesDynasty = 0;  // the dynasty and poet the title list belongs to
    std::string m_titlesPoet;
    std::vector<const Poem*> m_searchHits;

    QTableWidget* m_poets;
    QTableWidget* m_titles;
    QHBoxLayout* m_browseRow;
    QPlainTextEdit* m_ownPoemBox;
    QPlainTextEdit* m_poemBox;
    QLineEdit* m_searchBox;
    QPushButton* m_searchButton;
    QTableWidget* m_searchResults;
    QWidget* m_nameArea;
    QTableView* m_nameList = nullptr;
};

}  // namespace nwb::ui
