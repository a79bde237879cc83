// The baby profile panel 分组框18: surname, gender, blood type, date kind and the birth moment,
// plus the generator's buttons. Other windows read the controls when they need them. A widget:
// used from the window thread only.
#pragma once

#include <QDateTime>
#include <QGroupBox>

#include <array>
#include <chrono>

#include "birthchart/birth_moment.h"

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace nwb {
class SettingsFile;
struct SettingsKey;
}  // namespace nwb

namespace nwb::ui {

class ProfilePanel final : public QGroupBox {
    Q_OBJECT

public:
    // Edits of the date boxes are written to `settings` at once; the surname is written once the
    // typing pauses for kSurnameStoreDelay (each write flushes the file to disk, too slow for
    // every key), and at the latest when the panel goes away.
    explicit ProfilePanel(const SettingsFile& settings, QWidget* parent = nullptr);
    ~ProfilePanel() override;

    static constexpr std::chrono::milliseconds kSurnameStoreDelay{400};

    // Writes a surname edit that still waits for the pause now; nothing when none waits. Called
    // before anything reads the stored surname, and at exit.
    void storePendingSurname();
    // Writes the surname box's text now, whether an edit waits or not.
    void storeSurnameNow();

    // Start-up: puts the stored surname into the surname box, the stored gender, date kind and
    // blood type into their controls (a value they do not offer leaves the control as it is), and
    // into the date boxes the stored birth fields (year, month, day, hour, minute) when they form a
    // valid birth moment, otherwise `now`. Nothing is written; later surname edits leave the date
    // boxes alone. From then on every choice of gender, date kind or blood type is written.
    void fillAtStartup(const QString& surname, const QDateTime& now,
                       const std::array<QString, 5>& storedBirth);

    // The year box gets the four-digit year, the others two digits each.
    void setBirthMoment(const QDateTime& moment);

    QString surname() const;
    QLineEdit& surnameBox() const { return *m_surname; }
    bool isMale() const;
    // 组合框出生日1: "生日", "预产期" or "未知".
    QString dateKind() const;
    // The date boxes' texts, unchanged (no range check).
    QString year() const;
    QString month() const;
    QString day() const;
    QString hour() const;
    QString minute() const;

    // The date kind as a value (an unknown text counts as a birthday, the first item).
    BirthKind birthKind() const;

    // The five date boxes read with checkBirthMoment, with the date kind: the birth moment, or the
    // box at fault and why. Marks nothing.
    BirthMomentCheck birthMoment() const;

    // birthMoment, and marks the box at fault: a red field whose tool tip says why (property
    // "inputError" true); the others are unmarked. With the date kind "未知" nothing is marked,
    // since no date is used. Runs on every change of a date box.
    BirthMomentCheck checkBirthBoxes();

    QPushButton& generateButton() const { return *m_generate; }
    QPushButton& stopButton() const { return *m_stop; }
    QPushButton& exportButton() const { return *m_export; }
    // The row where the generator places its filters, left of its buttons.
    QHBoxLayout& generatorFilterRow() const { return *m_filterRow; }

private:
    QComboBox* addDateBox(const char* objectName, const QStringList& items, int width);
    void writeSetting(const SettingsKey& key, const QString& text);
    void writeBirthFields();
    void markBox(QComboBox& box, const QString& problem);

    const SettingsFile& m_settings;
    bool m_fillingAtStartup = false;
    QLineEdit* m_surname;
    QTimer* m_surnameStore;  // runs while a surname edit waits to be written
    QRadioButton* m_male;
    QRadioButton* m_female;
    QComboBox* m_bloodType;
    QComboBox* m_dateKind;
    QComboBox* m_year;
    QComboBox* m_month;
    QComboBox* m_day;
    QComboBox* m_hour;
    QComboBox* m_minute;
    QHBoxLayout* m_dateRow;
    QHBoxLayout* m_filterRow;
    QPushButton* m_generate;
    QPushButton* m_stop;
    QPushButton* m_export;
};

}  // namespace nwb::ui
