// The name analysis of the page 生辰八字: the given name 编辑框生辰八字名字, the button 按钮_开始算命
// and the answer 编辑框生辰八字, which shows the program's own score, grids and three-talent verdict
// of the profile's surname with that given name.
#pragma once

#include <QWidget>

#include <functional>

#include "evaluation/sancai.h"

class QLineEdit;
class QPlainTextEdit;

namespace nwb::funtools_ui {

class NameAnalysisPanel final : public QWidget {
    Q_OBJECT

public:
    // `surname` reads the profile's surname box when the button is pressed; `sancai` must outlive
    // the panel.
    NameAnalysisPanel(std::function<QString()> surname, const SancaiTable& sancai, QWidget* parent = nullptr);

    void analyse();

private:
    std::function<QString()> m_surname;
    const SancaiTable& m_sancai;
    QLineEdit* m_givenName;
    QPlainTextEdit* m_answer;
};

}  // namespace nwb::funtools_ui
