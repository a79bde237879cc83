// The generator's controls on the profile panel: name length, the element restrictions of the
// given characters, one fixed character and the score threshold, with their labels and the note.
#pragma once

#include <QWidget>

#include <array>

#include "generation/name_generator.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace nwb::ui {

class GeneratorFilters final : public QWidget {
    Q_OBJECT

public:
    explicit GeneratorFilters(QWidget* parent = nullptr);

    // 组合框设置名字个数: "二字" or "三字"; nothing for any other text.
    std::optional<NameLength> length() const;

    // The filters as they stand now: restrictions, fixed character and threshold. Surname, gender
    // and length are the caller's to fill.
    GeneratorOptions filterOptions() const;

private:
    // One row "第N个字五行限定" with its five radio buttons 金N … 土N; the check box enables them.
    struct RestrictionRow {
        QCheckBox* box = nullptr;
        QButtonGroup* elements = nullptr;
        std::array<QRadioButton*, 5> buttons{};
        ElementRestriction restriction() const;
    };
    RestrictionRow addRestrictionRow(const char* checkName, const char* caption, int suffix);

    QComboBox* m_length;
    std::array<RestrictionRow, 3> m_restrictions;  // 第二个字, 第三个字, 第四个字 (only enables its buttons)
    QCheckBox* m_fixedTicked;
    QComboBox* m_fixedPosition;
    QLineEdit* m_fixedText;
    QCheckBox* m_scoreTicked;
    QLineEdit* m_minScore;
};

}  // namespace nwb::ui
