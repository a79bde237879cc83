// The profile panel's controls, their start values and their writes to the settings file.
#include "generation/ui/profile_panel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "knowledge/settings_file.h"
#include "knowledge/ui/enter_key.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::ui {
namespace {

QString twoDigits(int number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }

// Numbers from `first` to `last` as two digits, then the extra items (the hour and minute lists end with
// "00").
QStringList twoDigitItems(int first, int last, const QStringList& after = {}) {
    QStringList items;
    for (int n = first; n <= last; ++n) items << twoDigits(n);
    return items + after;
}

QStringList yearItems() {
    QStringList items;
    for (int year = 1970; year <= 2060; ++year) items << QString::number(year);
    return items;
}

// Shows `text` in the box: as the list item when there is one, otherwise as typed text.
void showText(QComboBox& box, const QString& text) {
    int index = box.findText(text);
    if (index >= 0) box.setCurrentIndex(index);
    box.setEditText(text);
}

QLabel* label(const QString& text, QWidget* parent) {
    auto* shown = new QLabel(text, parent);
    shown->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return shown;
}

}  // namespace

ProfilePanel::ProfilePanel(const SettingsFile& settings, QWidget* parent)
    : QGroupBox(QStringLiteral("请设置宝宝相关信息："), parent), m_settings(settings) {
    setObjectName(QStringLiteral("分组框18"));

    m_surname = new QLineEdit(this);
    m_surname->setObjectName(QStringLiteral("编辑框_姓1"));
    m_surname->setFixedWidth(72);
    m_surname->setPlaceholderText(QStringLiteral("如：王"));
    m_male = new QRadioButton(QStringLiteral("男"), this);
    m_male->setObjectName(QStringLiteral("单选框选择男"));
    m_male->setChecked(true);
    m_female = new QRadioButton(QStringLiteral("女"), this);
    m_female->setObjectName(QStringLiteral("单选框选择女"));
    m_bloodType = new QComboBox(this);
    m_bloodType->setObjectName(QStringLiteral("组合框10_血型"));
    m_bloodType->addItems({QStringLiteral("血型"), QStringLiteral("A型"), QStringLiteral("B型"),
                           QStringLiteral("O型"), QStringLiteral("AB型")});

    auto* birth = new QGroupBox(QStringLiteral("宝宝生日"), this);
    birth->setObjectName(QStringLiteral("分组框19"));
    m_dateRow = new QHBoxLayout(birth);
    m_dateRow->setContentsMargins(6, 2, 6, 4);
    m_dateKind = new QComboBox(birth);
    m_dateKind->setObjectName(QStringLiteral("组合框出生日1"));
    m_dateKind->addItems({QStringLiteral("生日"), QStringLiteral("预产期"), QStringLiteral("未知")});
    m_dateRow->addWidget(m_dateKind);
    m_year = addDateBox("组合框年1", yearItems(), 68);
    m_dateRow->addWidget(label(QStringLiteral("年"), birth));
    m_month = addDateBox("组合框月1", twoDigitItems(1, 12), 52);
    m_dateRow->addWidget(label(QStringLiteral("月"), birth));
    m_day = addDateBox("组合框日1", twoDigitItems(1, 31), 52);
    m_dateRow->addWidget(label(QStringLiteral("日"), birth));
    m_hour = addDateBox("组合框时1", twoDigitItems(1, 23, {QStringLiteral("00")}), 52);
    m_dateRow->addWidget(label(QStringLiteral("时"), birth));
    m_minute = addDateBox("组合框分1", twoDigitItems(1, 59, {QStringLiteral("00")}), 52);
    m_dateRow->addWidget(label(QStringLiteral("分"), birth));

    auto* firstRow = new QHBoxLayout;
    firstRow->addWidget(label(QStringLiteral("姓氏："), this));
    firstRow->addWidget(m_surname);
    firstRow->addSpacing(10);
    firstRow->addWidget(m_male);
    firstRow->addWidget(m_female);
    firstRow->addSpacing(10);
    firstRow->addWidget(label(QStringLiteral("血型："), this));
    firstRow->addWidget(m_bloodType);
    firstRow->addSpacing(10);
    firstRow->addWidget(birth);
    firstRow->addStretch();

    m_generate = new QPushButton(QStringLiteral("生成"), this);
    m_generate->setObjectName(QStringLiteral("按钮生成"));
    m_stop = new QPushButton(QStringLiteral("停止"), this);
    m_stop->setObjectName(QStringLiteral("按钮停止"));
    m_export = new QPushButton(QStringLiteral("导出"), this);
    m_export->setObjectName(QStringLiteral("按钮导出"));
    ui::setEnterAction(*this, *m_generate);  // Enter anywhere in the profile generates
    m_filterRow = new QHBoxLayout;
    auto* secondRow = new QHBoxLayout;
    secondRow->addLayout(m_filterRow);
    secondRow->addStretch();
    secondRow->addWidget(m_generate);
    secondRow->addWidget(m_stop);
    secondRow->addWidget(m_export);

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(8, 4, 8, 6);
    rows->setSpacing(4);
    rows->addLayout(firstRow);
    rows->addLayout(secondRow);

    m_surnameStore = new QTimer(this);
    m_surnameStore->setSingleShot(true);
    m_surnameStore->setInterval(kSurnameStoreDelay);
    connect(m_surnameStore, &QTimer::timeout, this, &ProfilePanel::storeSurnameNow);
    connect(m_surname, &QLineEdit::textChanged, this, [this] {
        if (!m_fillingAtStartup) m_surnameStore->start();  // restarted by every further edit
    });
    for (QComboBox* box : {m_year, m_month, m_day, m_hour, m_minute})
        connect(box, &QComboBox::editTextChanged, this, [this] { (void)checkBirthBoxes(); });
    connect(m_dateKind, &QComboBox::currentIndexChanged, this, [this] { (void)checkBirthBoxes(); });

    // The other fields of the profile are written as they are chosen, and restored at start-up.
    connect(m_female, &QRadioButton::toggled, this, [this](bool female) {
        if (!m_fillingAtStartup)
            writeSetting(kGenderKey, female ? QStringLiteral("女") : QStringLiteral("男"));
    });
    connect(m_dateKind, &QComboBox::currentTextChanged, this, [this](const QString& kind) {
        if (!m_fillingAtStartup) writeSetting(kDateKindKey, kind);
    });
    connect(m_bloodType, &QComboBox::currentTextChanged, this, [this](const QString& type) {
        if (!m_fillingAtStartup) writeSetting(kBloodTypeKey, type);
    });
}

QComboBox* ProfilePanel::addDateBox(const char* objectName, const QStringList& items, int width) {
    auto* box = new QComboBox(this);
    box->setObjectName(QString::fromUtf8(objectName));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);  // typed text is used as it is, never added to the list
    box->addItems(items);
    box->setMaxVisibleItems(12);
    box->setFixedWidth(width);
    m_dateRow->addWidget(box);
    // Only the user's edits are written: typing, or choosing from the list. All five fields go
    // together, so the stored moment is always the one the boxes show.
    connect(box->lineEdit(), &QLineEdit::textEdited, this, &ProfilePanel::writeBirthFields);
    connect(box, &QComboBox::activated, this, &ProfilePanel::writeBirthFields);
    return box;
}

void ProfilePanel::writeSetting(const SettingsKey& key, const QString& text) {
    // A failed write is not reported: the program works on without remembering the value.
    (void)m_settings.write(key, fromQString(text));
}

ProfilePanel::~ProfilePanel() { storePendingSurname(); }

void ProfilePanel::storePendingSurname() {
    if (m_surnameStore->isActive()) storeSurnameNow();
}

void ProfilePanel::storeSurnameNow() {
    m_surnameStore->stop();
    writeSetting(kSurnameKey, m_surname->text());
}

void ProfilePanel::writeBirthFields() {
    const std::pair<const SettingsKey&, QString> fields[] = {
        {kBirthYearKey, year()}, {kBirthMonthKey, month()},   {kBirthDayKey, day()},
        {kBirthHourKey, hour()}, {kBirthMinuteKey, minute()},
    };
    for (const auto& [key, text] : fields) writeSetting(key, text);
}

void ProfilePanel::fillAtStartup(const QString& surname, const QDateTime& now,
                                 const std::array<QString, 5>& storedBirth) {
    m_fillingAtStartup = true;
    m_surname->setText(surname);
    const QString gender = toQString(m_settings.read(kGenderKey));
    if (gender == QStringLiteral("女")) m_female->setChecked(true);
    if (gender == QStringLiteral("男")) m_male->setChecked(true);
    for (auto [box, key] : {std::pair{m_dateKind, kDateKindKey}, std::pair{m_bloodType, kBloodTypeKey}}) {
        const int stored = box->findText(toQString(m_settings.read(key)));
        if (stored >= 0) box->setCurrentIndex(stored);
    }
    m_fillingAtStartup = false;
    const BirthMomentCheck stored = checkBirthMoment(fromQString(storedBirth[0]), fromQString(storedBirth[1]),
                                                     fromQString(storedBirth[2]), fromQString(storedBirth[3]),
                                                     fromQString(storedBirth[4]));
    if (!stored.ok()) {
        setBirthMoment(now);
        return;
    }
    const std::array<QComboBox*, 5> boxes = {m_year, m_month, m_day, m_hour, m_minute};
    for (std::size_t i = 0; i < boxes.size(); ++i) showText(*boxes[i], storedBirth[i]);
}

BirthKind ProfilePanel::birthKind() const {
    return birthKindOfName(fromQString(dateKind())).value_or(BirthKind::Birthday);
}

BirthMomentCheck ProfilePanel::birthMoment() const {
    return checkBirthMoment(fromQString(year()), fromQString(month()), fromQString(day()),
                            fromQString(hour()), fromQString(minute()), birthKind());
}

BirthMomentCheck ProfilePanel::checkBirthBoxes() {
    const BirthMomentCheck check = birthMoment();
    const bool marking = !check.ok() && birthKind() != BirthKind::Unknown;
    const std::array<QComboBox*, 5> boxes = {m_year, m_month, m_day, m_hour, m_minute};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const bool atFault = marking && static_cast<std::size_t>(check.field) == i;
        markBox(*boxes[i], atFault ? QString::fromStdString(check.message) : QString());
    }
    return check;
}

void ProfilePanel::markBox(QComboBox& box, const QString& problem) {
    box.setProperty("inputError", !problem.isEmpty());
    box.setToolTip(problem);
    box.lineEdit()->setStyleSheet(problem.isEmpty() ? QString()
                                                    : QStringLiteral("background: #ffd6d6; color: #a00000;"));
}

void ProfilePanel::setBirthMoment(const QDateTime& moment) {
    showText(*m_year, QString::number(moment.date().year()));
    showText(*m_month, twoDigits(moment.date().month()));
    showText(*m_day, twoDigits(moment.date().day()));
    showText(*m_hour, twoDigits(moment.time().hour()));
    showText(*m_minute, twoDigits(moment.time().minute()));
}

QString ProfilePanel::surname() const { return m_surname->text(); }
bool ProfilePanel::isMale() const { return m_male->isChecked(); }
QString ProfilePanel::dateKind() const { return m_dateKind->currentText(); }
QString ProfilePanel::year() const { return m_year->currentText(); }
QString ProfilePanel::month() const { return m_month->currentText(); }
QString ProfilePanel::day() const { return m_day->currentText(); }
QString ProfilePanel::hour() const { return m_hour->currentText(); }
QString ProfilePanel::minute() const { return m_minute->currentText(); }

}  // namespace nwb::ui
