// Small helpers the calendar tool's pages share to make their controls. Window thread only.
#pragma once

#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTextCursor>

#include <string>
#include <utility>

#include "birthchart/julian_day.h"

namespace nwb::calendar_tool_ui::page_widgets {

inline QString text(const std::string& utf8) { return QString::fromStdString(utf8); }
inline QDate qdate(const CivilDate& d) { return QDate(d.year, d.month, d.day); }
inline CivilDate civil(const QDate& d) { return {d.year(), d.month(), d.day()}; }

// Month and weekday names in Chinese, whatever the desktop's language.
inline QLocale chineseLocale() { return QLocale(QLocale::Chinese, QLocale::China); }

// A new widget carrying the object name the settings file and the tests know it by.
template <class W, class... Args>
W* named(const char* name, Args&&... args) {
    auto* widget = new W(std::forward<Args>(args)...);
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

inline QPushButton* button(const char* name, const char* caption) {
    return named<QPushButton>(name, QString::fromUtf8(caption));
}

// A two-digit box for an hour, a minute or a second.
inline QLineEdit* numberBox(const char* name) {
    auto* box = named<QLineEdit>(name);
    box->setMaxLength(2);
    box->setFixedWidth(30);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// A date box written 2012年5月12日, with a calendar to pick from.
inline QDateEdit* datePicker(const char* name) {
    auto* picker = named<QDateEdit>(name);
    picker->setLocale(chineseLocale());
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("yyyy年M月d日"));
    return picker;
}

// A read-only box holding an essay, hidden until asked for.
inline QPlainTextEdit* essayBox(const char* name, const std::string& essay) {
    auto* box = named<QPlainTextEdit>(name);
    box->setReadOnly(true);
    box->clear();
    // The essay keeps CR LF; the box wants plain line ends.
    box->setPlainText(text(essay).remove(QLatin1Char('\r')));
    QTextCursor caret = box->textCursor();
    caret.setPosition(1);
    box->setTextCursor(caret);
    box->hide();
    return box;
}

}  // namespace nwb::calendar_tool_ui::page_widgets
