// The generator's controls on the profile panel: name length, the element restrictions of the
// given characters, one fixed character and the score threshold, with their labels and the note.
#pragma once

#include <QWidget>

#include <array>

#include "generation/name_generator.h"
#include "knowledge/result.h"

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

    // The rows and the fixed character count characters of the full name. With a one-character
    // surname the 2nd and 3rd characters are the given name: "第四个字" is disabled and the fixed
    // character offers 2 and 3. With a two-character surname the 3rd and 4th are: "第二个字" is
    // disabled and the fixed character offers 3 and 4. Any other length counts as one character.
    void setSurnameLength(int characters);

    // The filters as they stand now for a surname of that many characters (1 or 2): the rows of
    // the two given characters, the fixed character and the threshold. Surname, gender and length
    // are the caller's to fill.
    // A row whose box is ticked draws its character by the chosen element; with no element chosen
    // it draws from the gender's pool, as an unticked row does.
    // A threshold text that is no score (parseScoreThreshold) keeps the last one accepted.
    GeneratorOptions filterOptions(int surnameCharacters) const;

    // The controls in the order Tab visits them: the restriction rows from the top, then name
    // length, threshold and fixed character.
    QList<QWidget*> tabOrder() const;

    // Whether the threshold, when its box is ticked, is a score; the error (for the user) when not.
    Status checkThreshold() const;
    QLineEdit& thresholdBox() const { return *m_minScore; }

    // Whether the element box of either given character is ticked, an element chosen or not: a
    // click of the generate button then fills the element pools from the gender's pool.
    bool elementBoxTicked(int surnameCharacters) const;

private:
    // One row "第N个字五行限定" with its five radio buttons 金N … 土N; the check box enables them
    // while the row itself is enabled.
    struct RestrictionRow {
        QCheckBox* box = nullptr;
        QButtonGroup* elements = nullptr;
        std::array<QRadioButton*, 5> buttons{};
        std::optional<Element> element() const;
        void updateButtons() const;
    };
    RestrictionRow addRestrictionRow(const char* checkName, const char* caption, int suffix);

    QComboBox* m_length;
    std::array<RestrictionRow, 3> m_restrictions;  // the full name's 2nd, 3rd and 4th character
    QCheckBox* m_fixedBox;
    QComboBox* m_fixedPosition;
    QLineEdit* m_fixedText;
    QCheckBox* m_scoreBox;
    QLineEdit* m_minScore;
    mutable std::optional<double> m_acceptedThreshold;  // the last threshold text that was a score
};

}  // namespace nwb::ui
