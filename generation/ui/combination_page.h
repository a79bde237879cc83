// The page "组合模式": the hint 分组框3, the character box 编辑框名字 and the list 组合模式_超级列表框
// of every two-character given name the typed characters make.
#pragma once

#include <QWidget>

#include <string>

#include "evaluation/sancai.h"
#include "knowledge/result.h"

class QPlainTextEdit;

namespace nwb::ui {

class PairedNameList;

class CombinationPage final : public QWidget {
    Q_OBJECT

public:
    // `sancai` is borrowed and must outlive the page.
    explicit CombinationPage(const SancaiTable& sancai, QWidget* parent = nullptr);

    // combinationGenerate after the surname check: the characters of the box are extracted and
    // written back (the user sees the cleaned text), the list is emptied and filled with every
    // ordered pair after `surname` on a worker; PairedNameList::finished follows. Fails,
    // changing nothing but the box, when the text holds too many characters.
    Status generate(const std::string& surname);

    QPlainTextEdit& textBox() const { return *m_text; }
    PairedNameList& list() const { return *m_list; }

private:
    QPlainTextEdit* m_text;
    PairedNameList* m_list;
};

}  // namespace nwb::ui
