// The page "取小名": the three pet-name patterns, the judge button 按钮自定义测算 with its box
// 编辑框自定义测算, and the seven-column list 超级列表框取小名 of pet names with their verdicts.
#pragma once

#include <QWidget>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "generation/small_names.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace nwb::ui {

class SmallNamesPage final : public QWidget {
    Q_OBJECT

public:
    // `random` gives the pet names' numbers (the program's own reseeding source); `verdicts` is the
    // verdict table. Both are borrowed and must outlive the page.
    SmallNamesPage(RandomSource& random, const SmallNameVerdicts& verdicts, QWidget* parent = nullptr);
    // Waits for a generation that still runs.
    ~SmallNamesPage() override;

    // The pattern whose radio button is selected; none when none is.
    std::optional<PetPattern> pattern() const;

    // smallNameGenerate: empties the list and, when a pattern is selected, fills it on a worker
    // with that pattern's pet names after `surname`. `finished` follows in every case. The
    // judge button is disabled meanwhile, so a judgement never mixes with the generated rows.
    void generate(const std::string& surname);
    bool generating() const { return m_worker.joinable(); }

    // smallNameJudge: shows and focuses the judge box, empties the list and, when the box is not
    // empty, lists the one judged row after `surname`. Fails, listing nothing, with a
    // message for the user when the box holds no pet name (judgedPetNameRow).
    Status judge(const std::string& surname);

    QTableWidget& list() const { return *m_list; }
    QLineEdit& judgeBox() const { return *m_judgeBox; }
    QPushButton& judgeButton() const { return *m_judgeButton; }

signals:
    void finished();
    // The judge button was clicked, or Enter pressed in the judge box; the owner supplies the
    // surname and calls judge().
    void judgeRequested();
    // A double click put this summary of the row on the clipboard.
    void rowCopied(const QString& summary);

private:
    void appendRow(const PetNameRow& row);
    QRadioButton* addPattern(const char* name, const char* caption);

    RandomSource& m_random;
    const SmallNameVerdicts& m_verdicts;
    std::vector<QRadioButton*> m_patterns;
    QPushButton* m_judgeButton;
    QLineEdit* m_judgeBox;
    QTableWidget* m_list;
    std::thread m_worker;
};

}  // namespace nwb::ui
