// The name analysis of the page 生辰八字: the given name 编辑框生辰八字名字, the button 按钮_开始算命
// and the answer 编辑框生辰八字, which shows the program's own score, grids and three-talent verdict
// of the profile's surname with that given name.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

#include "fortune/fortune_source.h"

class QLineEdit;
class QPlainTextEdit;

namespace nwb::fortune_ui {

class NameAnalysisPanel final : public QWidget {
    Q_OBJECT

public:
    // `surname` reads the profile's surname box when the button is pressed.
    NameAnalysisPanel(std::function<QString()> surname, std::shared_ptr<const FortuneSource> lookups,
                      QWidget* parent = nullptr);

    void analyse();

private:
    std::function<QString()> m_surname;
    std::shared_ptr<const FortuneSource> m_lookups;
    QLineEdit* m_givenName;
    QPlainTextEdit* m_answer;
};

}  // namespace nwb::fortune_ui
