// Opens the name finder window "精选名字" from the toolbar and from the naming page.
#pragma once

#include <QObject>
#include <QPointer>

#include "app/app_context.h"
#include "app/poem_library_entry.h"
#include "finder/name_judge.h"

namespace nwb::ui {
class NameFinderWindow;
}

namespace nwb::app {

class MainWindow;

class NameFinderOpener final : public QObject {
    Q_OBJECT

public:
    NameFinderOpener(AppContext& context, MainWindow& mainWindow);
    ~NameFinderOpener() override;

    // Shows the finder with the profile's surname, gender and birth: a new window, or the open one
    // raised and refilled.
    void open();
    ui::NameFinderWindow* window() const;

    // Where the finder's poem origins come from (attachNameFinder sets the program's poem library).
    void setOriginLookup(OriginLookup lookup);

private:
    AppContext& m_context;
    MainWindow& m_mainWindow;
    OriginLookup m_origin;
    // Its own top-level window: it stays open while the score report hides the main window.
    QPointer<ui::NameFinderWindow> m_window;
};

// Adds the toolbar button "精选名字" (工具条1_精选名字) and the naming page's button
// "精选名字" (按钮精选名字), both opening the finder. Returns the opener, owned by the main window.
NameFinderOpener& attachNameFinder(AppContext& context, MainWindow& window, const SharedPoemLibrary& poems);

}  // namespace nwb::app
