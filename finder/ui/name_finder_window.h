// The window "精选名字": the finder's filters, one button, and the ranked, explained names with
// their actions (名字评分, 加入自选, 复制, 比较, 导出). The search runs on a worker thread; the window
// shows its running counts and stays responsive.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "birthchart/birth_moment.h"
#include "finder/name_finder.h"

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QSpinBox;
class QTableView;
class QTimer;

namespace nwb::ui {

class CompareView;
class FinderTableModel;

// What the window takes from the baby profile when it opens.
struct FinderProfile {
    QString surname;
    bool male = true;
    bool birthKnown = false;  // false when the date kind is 未知
    QString year, month, day, hour, minute;
};

class NameFinderWindow final : public QWidget {
    Q_OBJECT

public:
    // Saves a name in the saved list; gives the note to show (saved, already there, failed).
    using SaveName = std::function<QString(const std::string& name)>;
    // Asks where to export; nullopt when the user cancelled.
    using AskExportPath = std::function<std::optional<QString>()>;

    NameFinderWindow(const SancaiTable& sancai, SaveName saveName, AskExportPath askExportPath,
                     QWidget* parent = nullptr);
    ~NameFinderWindow() override;

    // Fills the surname, gender and birth fields from the profile.
    void setProfile(const FinderProfile& profile);
    // Where poem origins come from; called on the search's worker thread, so it must be safe there.
    void setOriginLookup(OriginLookup lookup) { m_origin = std::move(lookup); }
    void setExportPathAsker(AskExportPath ask) { m_askExportPath = std::move(ask); }

    // "开始精选": checks the fields and starts a search (stopping one that runs).
    void startSearch();
    bool isSearching() const { return m_run != nullptr; }

    FinderTableModel& model() const { return *m_model; }
    QTableView& table() const { return *m_table; }
    // The selected names in the table's shown order.
    std::vector<NameExplanation> selectedNames() const;

    void openReportOfSelected();
    void saveSelected();
    void copySelected();
    // 比较: two to four selected names; otherwise says how many to select.
    CompareView* compareSelected();
    // 导出: the table in its shown order, as an .xlsx workbook, or as CSV when the chosen file
    // ends in .csv.
    void exportTable();

signals:
    // The score report of a name: subject = name + score tag, with lines to add at its end.
    void reportRequested(const std::string& subject, const std::vector<std::string>& extraLines);
    void searchFinished();

private:
    struct Run;
    void buildLayout();
    std::optional<FinderOptions> readOptions();
    void poll();
    void finish();
    void stopRun();
    void showNote(const QString& text, bool problem = false);
    void showFavourable();
    BirthMomentCheck checkedBirth() const;

    const SancaiTable& m_sancai;
    SaveName m_saveName;
    AskExportPath m_askExportPath;
    OriginLookup m_origin;

    QLineEdit* m_surname;
    QComboBox* m_gender;
    QComboBox* m_givenLength;
    QCheckBox* m_useBirth;
    QDateTimeEdit* m_birth;
    QComboBox* m_charSource;
    QLineEdit* m_chars;
    QSpinBox* m_minScore;
    QComboBox* m_fit;
    QLabel* m_favourable;
    QCheckBox* m_commonOnly;
    QCheckBox* m_noWarnings;
    QComboBox* m_feel;         // characters that read as a boy's, a girl's, or either
    QCheckBox* m_avoidZodiac;  // leave out characters the zodiac custom says clash
    QCheckBox* m_vary;         // a varied head of the list
    QLineEdit* m_fixedChar;
    QComboBox* m_fixedPosition;
    QLineEdit* m_avoid;
    QPushButton* m_start;
    QLabel* m_counts;
    QLabel* m_note;
    QTableView* m_table;
    FinderTableModel* m_model;
    QSortFilterProxyModel* m_sorted;
    QTimer* m_poll;

    std::shared_ptr<Run> m_run;
    std::jthread m_worker;
    QPointer<CompareView> m_compare;
};

}  // namespace nwb::ui
