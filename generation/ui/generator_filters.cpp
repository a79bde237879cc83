// The generator's controls and how they read as generator options.
#include "generation/ui/generator_filters.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

#include "generation/numeric_value.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::ui {
namespace {

// The radio buttons in order, with the element each stands for.
constexpr std::array<const char*, 5> kElementCaptions = {"金", "木", "水", "火", "土"};
constexpr std::array<Element, 5> kElements = {Element::Metal, Element::Wood, Element::Water, Element::Fire,
                                              Element::Earth};

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return label;
}

// A surname counts as one or two characters.
int surnameSize(int characters) { return characters == 2 ? 2 : 1; }

}  // namespace

void GeneratorFilters::RestrictionRow::updateButtons() const {
    for (QRadioButton* button : buttons) button->setEnabled(box->isEnabled() && box->isChecked());
}

std::optional<Element> GeneratorFilters::RestrictionRow::element() const {
    const int chosen = elements->checkedId();
    if (!box->isChecked() || chosen < 0) return std::nullopt;
    return kElements[static_cast<std::size_t>(chosen)];
}

GeneratorFilters::RestrictionRow GeneratorFilters::addRestrictionRow(const char* checkName,
                                                                     const char* caption, int suffix) {
    RestrictionRow row;
    row.box = new QCheckBox(QString::fromUtf8(caption), this);
    row.box->setObjectName(QString::fromUtf8(checkName));
    row.elements = new QButtonGroup(this);
    for (std::size_t i = 0; i < kElementCaptions.size(); ++i) {
        auto* button = new QRadioButton(QString::fromUtf8(kElementCaptions[i]), this);
        button->setObjectName(
            QStringLiteral("单选框%1%2").arg(QString::fromUtf8(kElementCaptions[i])).arg(suffix));
        button->setEnabled(false);  // until the check box is ticked
        row.elements->addButton(button, static_cast<int>(i));
        row.buttons[i] = button;
    }
    connect(row.box, &QCheckBox::toggled, this, [row] { row.updateButtons(); });
    return row;
}

GeneratorFilters::GeneratorFilters(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("生成条件"));

    m_length = new QComboBox(this);
    m_length->setObjectName(QStringLiteral("组合框设置名字个数"));
    m_length->addItems({QStringLiteral("二字"), QStringLiteral("三字")});
    m_length->setCurrentIndex(1);

    m_restrictions[0] = addRestrictionRow("选择框第二个字", "第二个字五行限定", 1);
    m_restrictions[1] = addRestrictionRow("选择框第三个字", "第三个字五行限定", 2);
    m_restrictions[2] = addRestrictionRow("选择框第四个字", "第四个字五行限定", 3);

    m_fixedBox = new QCheckBox(QStringLiteral("第"), this);
    m_fixedBox->setObjectName(QStringLiteral("选择框自定义名字"));
    m_fixedPosition = new QComboBox(this);
    m_fixedPosition->setObjectName(QStringLiteral("组合框名字限定字位数"));
    m_fixedPosition->addItems({QStringLiteral("2"), QStringLiteral("3")});
    m_fixedText = new QLineEdit(QStringLiteral("玉"), this);
    m_fixedText->setObjectName(QStringLiteral("编辑框限定字"));
    m_fixedText->setFixedWidth(40);
    m_fixedPosition->setEnabled(false);
    m_fixedText->setEnabled(false);
    connect(m_fixedBox, &QCheckBox::toggled, this, [this](bool ticked) {
        m_fixedPosition->setEnabled(ticked);
        m_fixedText->setEnabled(ticked);
    });

    m_scoreBox = new QCheckBox(QStringLiteral("自动挑选评分为："), this);
    m_scoreBox->setObjectName(QStringLiteral("选择框自定义分数"));
    m_minScore = new QLineEdit(QStringLiteral("90"), this);
    m_minScore->setObjectName(QStringLiteral("编辑框分数"));
    m_minScore->setFixedWidth(40);

    // Left: the three restriction rows. Right: length, fixed character, threshold, the note.
    auto* restrictions = new QGridLayout;
    restrictions->setHorizontalSpacing(2);
    restrictions->setVerticalSpacing(0);
    for (int r = 0; r < 3; ++r) {
        const RestrictionRow& row = m_restrictions[static_cast<std::size_t>(r)];
        restrictions->addWidget(row.box, r, 0);
        for (int i = 0; i < 5; ++i)
            restrictions->addWidget(row.buttons[static_cast<std::size_t>(i)], r, i + 1);
    }

    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(plainLabel(QStringLiteral("名字字数："), this));
    lengthRow->addWidget(m_length);
    lengthRow->addSpacing(12);
    lengthRow->addWidget(m_scoreBox);
    lengthRow->addWidget(m_minScore);
    lengthRow->addWidget(plainLabel(QStringLiteral("分以上的名字"), this));
    lengthRow->addStretch();

    auto* fixedRow = new QHBoxLayout;
    fixedRow->addWidget(m_fixedBox);
    fixedRow->addWidget(m_fixedPosition);
    fixedRow->addWidget(plainLabel(QStringLiteral("个字限定为"), this));
    fixedRow->addWidget(m_fixedText);
    auto* advice = plainLabel(QStringLiteral("一般不建议勾选"), this);
    advice->setStyleSheet(QStringLiteral("color: #808080;"));
    fixedRow->addWidget(advice);
    fixedRow->addStretch();

    auto* note =
        new QLabel(QStringLiteral("说明：五行限定/自动挑选评分只能在《宝宝取名》下才生效！！！！！"), this);
    note->setObjectName(QStringLiteral("标签生成说明"));
    note->setStyleSheet(QStringLiteral("color: #c0392b;"));

    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    right->addLayout(lengthRow);
    right->addLayout(fixedRow);
    right->addWidget(note);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addLayout(restrictions);
    layout->addLayout(right);

    setSurnameLength(1);
}

void GeneratorFilters::setSurnameLength(int characters) {
    const int surname = surnameSize(characters);
    for (std::size_t i = 0; i < m_restrictions.size(); ++i) {
        const int position = static_cast<int>(i) + 2;  // of the full name
        const RestrictionRow& row = m_restrictions[i];
        row.box->setEnabled(position > surname && position <= surname + 2);
        row.updateButtons();
    }
    // The choice stays on the same given character: the first or the second.
    const int chosen = std::max(m_fixedPosition->currentIndex(), 0);
    m_fixedPosition->clear();
    m_fixedPosition->addItems({QString::number(surname + 1), QString::number(surname + 2)});
    m_fixedPosition->setCurrentIndex(chosen);
}

std::optional<NameLength> GeneratorFilters::length() const {
    const QString text = m_length->currentText();
    if (text == QStringLiteral("二字")) return NameLength::Two;
    if (text == QStringLiteral("三字")) return NameLength::Three;
    return std::nullopt;
}

GeneratorOptions GeneratorFilters::filterOptions(int surnameCharacters) const {
    const std::size_t firstGiven = static_cast<std::size_t>(surnameSize(surnameCharacters)) - 1;
    GeneratorOptions options;
    options.firstElement = m_restrictions[firstGiven].element();
    options.secondElement = m_restrictions[firstGiven + 1].element();
    if (m_fixedBox->isChecked()) {
        FixedCharacter fixed;
        // The offered positions are those of the given name; the second item is its last one.
        fixed.position = static_cast<int>(firstGiven) + 2 + std::max(m_fixedPosition->currentIndex(), 0);
        fixed.text = fromQString(m_fixedText->text());
        options.fixedCharacter = fixed;
    }
    if (m_scoreBox->isChecked()) {
        if (auto threshold = parseScoreThreshold(m_minScore->text().toStdString()))
            m_acceptedThreshold = threshold.value();
        options.minScore = m_acceptedThreshold;
    }
    return options;
}

QList<QWidget*> GeneratorFilters::tabOrder() const {
    QList<QWidget*> order;
    for (const RestrictionRow& row : m_restrictions) {
        order << row.box;
        for (QRadioButton* button : row.buttons) order << button;
    }
    order << m_length << m_scoreBox << m_minScore << m_fixedBox << m_fixedPosition << m_fixedText;
    return order;
}

Status GeneratorFilters::checkThreshold() const {
    if (!m_scoreBox->isChecked()) return {};
    auto threshold = parseScoreThreshold(m_minScore->text().toStdString());
    if (!threshold) return Error{threshold.error()};
    return {};
}

bool GeneratorFilters::elementBoxTicked(int surnameCharacters) const {
    const std::size_t firstGiven = static_cast<std::size_t>(surnameSize(surnameCharacters)) - 1;
    return m_restrictions[firstGiven].box->isChecked() || m_restrictions[firstGiven + 1].box->isChecked();
}

}  // namespace nwb::ui
