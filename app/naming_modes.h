// The naming modes in the main window: the pages 组合模式, 取英文名, 诗词模式 (its poem-character names)
// and 取小名, the generate button's branches to them, and the result-list menu on their lists.
#pragma once

#include <QObject>

#include <memory>

#include "app/app_context.h"
#include "generation/random_source.h"

namespace nwb::ui {
class CombinationPage;
class EnglishNamesPage;
class PairedNameList;
class PoemNamesPanel;
class SmallNamesPage;
}  // namespace nwb::ui

namespace nwb::app {

class MainWindow;

// The pages of the naming modes, placed on their pages of the main window, with what connects
// them: the generate button runs the current page's mode (disabled while a list fills),
// "右键菜单" acts on the selected row of the combination and poem lists, and a double click on
// those opens the row's score report.
class NamingModes final : public QObject {
    Q_OBJECT

public:
    // Builds the four pages into `window`, which owns the result (as a child object).
    static NamingModes& attach(AppContext& context, MainWindow& window);

    ui::CombinationPage& combination() const { return *m_combination; }
    ui::EnglishNamesPage& english() const { return *m_english; }
    ui::PoemNamesPanel& poem() const { return *m_poem; }
    ui::SmallNamesPage& smallNames() const { return *m_smallNames; }

private:
    NamingModes(AppContext& context, MainWindow& window);
    void connectAll();
    void generateCombination();
    void generateEnglish();
    void generatePoemNames();
    void generateSmallNames();
    void judgeSmallName();
    void connectMenu();
    void connectList(ui::PairedNameList& list);
    void openReport(const std::string& name);
    void saveSelected(const std::string& name);
    std::string surnameBox() const;
    void tellProblem(const std::string& message);

    AppContext& m_context;
    MainWindow& m_window;
    // The pet names' own random numbers, reseeded from the clock before every draw.
    std::unique_ptr<RandomSource> m_petRandom;
    ui::CombinationPage* m_combination = nullptr;
    ui::EnglishNamesPage* m_english = nullptr;
    ui::PoemNamesPanel* m_poem = nullptr;
    ui::SmallNamesPage* m_smallNames = nullptr;
};

}  // namespace nwb::app
