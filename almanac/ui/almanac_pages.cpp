// The almanac's sub-pages.
#include "almanac/ui/almanac_pages.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "almanac/auspicious_days.h"
#include "almanac/fixed_texts.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::almanac_ui {
namespace {

QString boxText(const std::string& text) {
    return toQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QPlainTextEdit* readOnlyBox(const char* name) {
    auto* box = new QPlainTextEdit;
    box->setObjectName(QString::fromUtf8(name));
    box->setReadOnly(true);
    return box;
}

}  // namespace

void buildAuspiciousDaysPage(QWidget& page) {
    auto* year = new QSpinBox;
    year->setObjectName(QStringLiteral("年份框黄道吉日"));
    year->setRange(kFirstAlmanacYear, kLastAlmanacYear);
    year->setValue(2012);
    year->setSuffix(QStringLiteral(" 年"));
    auto* box = readOnlyBox("编辑框3");
    auto fill = [box](int y) { box->setPlainText(boxText(auspiciousDaysText(y))); };
    fill(2012);
    QObject::connect(year, &QSpinBox::valueChanged, box, fill);
    auto* note = new QLabel(QStringLiteral("按建除十二值星推算，除、危、定、执、成、开为吉日。"));
    note->setStyleSheet(QStringLiteral("color: #606060;"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("年份：")));
    top->addWidget(year);
    top->addWidget(note, 1);
    auto* layout = new QVBoxLayout(&page);
    layout->addLayout(top);
    layout->addWidget(box, 1);
}

void buildFestivalPage(QWidget& page) {
    auto* box = readOnlyBox("编辑框4");
    box->setPlainText(boxText(festivalListText()));
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    (new QVBoxLayout(&page))->addWidget(box);
}

void buildZodiacFortunePage(QWidget& page) {
    auto* choice = new QComboBox;
    choice->setObjectName(QStringLiteral("组合框生肖人士运程"));
    for (const std::string& item : zodiacFortuneItems()) choice->addItem(toQString(item));
    auto* box = readOnlyBox("编辑框龙年总体运势");
    QObject::connect(choice, &QComboBox::activated, box, [choice, box] {
        const std::string text = zodiacFortuneText(fromQString(choice->currentText()));
        if (!text.empty()) box->setPlainText(boxText(text));
    });
    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(choice);
    layout->addWidget(box, 1);
}

void buildZodiacYearPage(QWidget& page) {
    auto* box = readOnlyBox("编辑框12");
    box->setPlainText(boxText(zodiacYearTable()));
    box->setFont(QFont(QStringLiteral("Monospace")));
    (new QVBoxLayout(&page))->addWidget(box);
}

void showAlmanacYear(QWidget& auspiciousDaysPage, int year) {
    auspiciousDaysPage.findChild<QSpinBox*>(QStringLiteral("年份框黄道吉日"))
        ->setValue(std::clamp(year, kFirstAlmanacYear, kLastAlmanacYear));
}

}  // namespace nwb::almanac_ui
