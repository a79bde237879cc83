// The fun-tools sub-pages that answer a question: boy or girl, blood types, fingerprints,
// constellations, number luck, zodiac pairing and acrostic poems. Each asks its outside site when
// one is configured, else answers from the program's own rules marked "（本机推算）"; while a site
// is asked the window keeps working.
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "fortune/boy_girl_chart.h"
#include "fortune/fortune_source.h"
#include "fortune/ui/fun_tools_page.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::fortune_ui {
namespace {

QString boxText(const std::string& text) {
    return toQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

template <typename Widget>
Widget* named(const char* name) {
    auto* widget = new Widget;
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

QComboBox* comboOf(const char* name, const std::vector<std::string>& items) {
    auto* box = named<QComboBox>(name);
    for (const std::string& item : items) box->addItem(toQString(item));
    return box;
}

QPlainTextEdit* answerBox(const char* name) {
    auto* box = named<QPlainTextEdit>(name);
    box->setReadOnly(true);
    return box;
}

QPushButton* buttonOf(const char* name, const char* caption) {
    auto* button = named<QPushButton>(name);
    button->setText(QString::fromUtf8(caption));
    return button;
}

QLabel* wrappedLabel(const char* name) {
    auto* label = named<QLabel>(name);
    label->setTextFormat(Qt::PlainText);  // answers of outside sites and the poem library
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The failure of a lookup, written where its answer would stand.
QString failureText(const std::string& reason) {
    return QStringLiteral("查询失败：") + QString::fromStdString(reason);
}

// A row of inputs with the button at its end.
QHBoxLayout* inputRow(std::initializer_list<std::pair<const char*, QWidget*>> fields, QPushButton* button) {
    auto* row = new QHBoxLayout;
    for (const auto& [caption, field] : fields) {
        if (caption) row->addWidget(new QLabel(QString::fromUtf8(caption)));
        row->addWidget(field);
    }
    row->addWidget(button);
    row->addStretch(1);
    return row;
}

}  // namespace

void FunToolsPage::buildLookupPages() {
    const FortuneSource& lookups = *m_lookups;
    // 2: boy or girl; the upper half forecasts, the lower half advises; one answer box.
    {
        auto* mother = named<QLineEdit>("编辑框生男生女名字");
        auto* age = named<QComboBox>("组合框生男生女岁数");
        auto* month = named<QComboBox>("组合框生男生女月");
        auto* forecast = buttonOf("按钮开始推算男女", "开始推算");
        auto* name = named<QLineEdit>("编辑框生男生女名字1");
        auto* age1 = named<QComboBox>("组合框生男生女岁数1");
        auto* wish = comboOf("组合框生男生女男女", {boyWishText(), girlWishText()});
        auto* advise = buttonOf("按钮开始想要男女推算", "开始推算");
        auto* answer = answerBox("编辑框生男生女查询结果");
        mother->setPlaceholderText(QStringLiteral("母亲的名字"));
        name->setPlaceholderText(QStringLiteral("您的名字，可不填"));
        auto* upper = new QGroupBox(QStringLiteral("生男生女预测"));
        upper->setLayout(
            inputRow({{"母亲：", mother}, {"年龄（虚岁）：", age}, {"受孕农历月：", month}}, forecast));
        auto* lower = new QGroupBox(QStringLiteral("想要男孩还是女孩"));
        lower->setLayout(
            inputRow({{"名字：", name}, {"母亲年龄（虚岁）：", age1}, {"想要：", wish}}, advise));
        connect(forecast, &QPushButton::clicked, answer, [=, &lookups] {
            answer->clear();
            const auto result =
                lookups.boyOrGirl(fromQString(mother->text()), fromQString(age->currentText()),
                                  fromQString(month->currentText()));
            answer->setPlainText(result ? boxText(result.value()) : failureText(result.error()));
        });
        connect(advise, &QPushButton::clicked, answer, [=, this] {
            answer->setPlainText(
                boxText(boyGirlQuery(fromQString(age1->currentText()), fromQString(wish->currentText()),
                                     fromQString(name->text()), m_currentLunarMonth)));
        });
        auto* layout = new QVBoxLayout(pageAt(2));
        layout->addWidget(upper);
        layout->addWidget(lower);
        layout->addWidget(answer, 1);
    }
    // 3: blood types.
    {
        auto* mine = comboOf("组合框血型", bloodTypeItems());
        auto* other = comboOf("组合框血型1", bloodTypeItems());
        auto* look = buttonOf("按钮查看血型配对", "查看");
        auto* answer = answerBox("编辑框血型配对");
        connect(look, &QPushButton::clicked, answer, [=, &lookups] {
            const auto result =
                lookups.bloodPairing(fromQString(mine->currentText()), fromQString(other->currentText()));
            answer->setPlainText(result ? boxText(result.value()) : failureText(result.error()));
        });
        auto* layout = new QVBoxLayout(pageAt(3));
        layout->addLayout(inputRow({{"我的血型：", mine}, {"对方血型：", other}}, look));
        layout->addWidget(answer, 1);
    }
    // 6: fingerprints.
    {
        auto* code = named<QLineEdit>("编辑框指纹代码");
        code->setPlaceholderText(QStringLiteral("从左手拇指到右手小指，斗形纹写 o，箕形纹写 x"));
        code->setMaxLength(10);
        auto* read = buttonOf("按钮指纹代码测算", "立刻测算");
        auto* shownCode = wrappedLabel("标签指纹代码");
        auto* reading = wrappedLabel("标签性格解析");
        auto* heading = wrappedLabel("标签指纹代码为");
        connect(read, &QPushButton::clicked, reading, [=, &lookups] {
            const auto result = lookups.fingerprint(code->text().toStdString());
            if (!result) {
                shownCode->setText(QString::fromStdString(result.error()));
                heading->clear();
                reading->clear();
                return;
            }
            shownCode->setText(QString::fromStdString(result.value().code));
            heading->setText(toQString(result.value().heading));
            reading->setText(toQString(result.value().text));
        });
        auto* layout = new QVBoxLayout(pageAt(6));
        layout->addLayout(inputRow({{"指纹代码：", code}}, read));
        layout->addWidget(shownCode);
        layout->addWidget(heading);
        layout->addWidget(reading);
        layout->addStretch(1);
    }
    // 7: constellations.
    {
        auto* mine = comboOf("组合框星座", constellationItems());
        auto* other = comboOf("组合框星座1", constellationItems());
        auto* pair = buttonOf("按钮查看星座配对", "开始配对");
        auto* result = wrappedLabel("标签星座配对结果");
        auto* summary = wrappedLabel("标签星座配对结果1");
        auto* answer = answerBox("编辑框星座配对结果");
        connect(pair, &QPushButton::clicked, answer, [=, &lookups] {
            const auto found = lookups.constellationPairing(fromQString(mine->currentText()),
                                                            fromQString(other->currentText()));
            if (!found) {
                result->setText(failureText(found.error()));
                summary->clear();
                answer->clear();
                return;
            }
            result->setText(toQString(found.value().result));
            summary->setText(toQString(found.value().summary));
            answer->setPlainText(boxText(found.value().text));
        });
        auto* layout = new QVBoxLayout(pageAt(7));
        layout->addLayout(inputRow({{"我的星座：", mine}, {"对方星座：", other}}, pair));
        layout->addWidget(result);
        layout->addWidget(summary);
        layout->addWidget(answer, 1);
    }
    // 10: number luck.
    {
        auto* number = named<QLineEdit>("编辑框分析号码");
        number->setPlaceholderText(QStringLiteral("手机、QQ或其它号码"));
        auto* messenger = named<QRadioButton>("单选框QQ号");
        auto* mobile = named<QRadioButton>("单选框手机号");
        auto* other = named<QRadioButton>("单选框其它号码");
        messenger->setText(QStringLiteral("QQ号"));
        mobile->setText(QStringLiteral("手机号"));
        other->setText(QStringLiteral("其它号码"));
        auto* analyse = buttonOf("按钮号码吉凶开始分析", "开始分析");
        auto* result = answerBox("编辑框分析号码结果");
        auto* result1 = answerBox("编辑框分析号码结果1");
        auto* result2 = answerBox("编辑框分析号码结果2");
        result->setMaximumHeight(60);
        connect(analyse, &QPushButton::clicked, result, [=, &lookups] {
            const NumberKind kind = messenger->isChecked() ? NumberKind::Messenger
                                    : mobile->isChecked()  ? NumberKind::Mobile
                                    : other->isChecked()   ? NumberKind::Other
                                                           : NumberKind::None;
            const auto luck = lookups.numberLuck(number->text().toStdString(), kind);
            if (!luck) {
                result->setPlainText(failureText(luck.error()));
                result1->clear();
                result2->clear();
                return;
            }
            result->setPlainText(toQString(luck.value().number));
            result1->setPlainText(toQString(luck.value().luck));
            result2->setPlainText(toQString(luck.value().personality));
        });
        auto* kinds = new QHBoxLayout;
        for (QRadioButton* radio : {messenger, mobile, other}) kinds->addWidget(radio);
        kinds->addStretch(1);
        auto* layout = new QVBoxLayout(pageAt(10));
        layout->addLayout(inputRow({{"号码：", number}}, analyse));
        layout->addLayout(kinds);
        layout->addWidget(result);
        layout->addWidget(result1, 1);
        layout->addWidget(result2, 1);
    }
    // 11: zodiac pairing.
    {
        const std::vector<std::string> animals = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                  "马", "羊", "猴", "鸡", "狗", "猪"};
        auto* mine = comboOf("组合框生肖", animals);
        auto* other = comboOf("组合框生肖1", animals);
        auto* look = buttonOf("按钮查看生肖", "查看配对");
        auto* answer = answerBox("编辑框生肖查看");
        connect(look, &QPushButton::clicked, answer, [=, &lookups] {
            answer->clear();
            const auto result =
                lookups.zodiacPairing(fromQString(mine->currentText()), fromQString(other->currentText()));
            answer->setPlainText(result ? boxText(result.value()) : failureText(result.error()));
        });
        auto* layout = new QVBoxLayout(pageAt(11));
        layout->addLayout(inputRow({{"我的属相：", mine}, {"对方属相：", other}}, look));
        layout->addWidget(answer, 1);
    }
    // 14: acrostic poems; the button stays disabled while an answer is awaited.
    {
        auto* characters = named<QLineEdit>("编辑框_输入汉字");
        characters->setPlaceholderText(QStringLiteral("要藏在诗里的字，如：平安喜乐"));
        auto* form = comboOf("组合框五言绝句", {"五言绝句", "七言律诗"});
        auto* hide = comboOf("组合框隐藏方式", {"藏头", "藏中", "藏尾"});
        auto* write = buttonOf("按钮开始作诗", "开始作诗");
        auto* poem = answerBox("编辑框_诗词");
        auto* hint = named<QLabel>("标签藏头诗提示");
        hint->setTextFormat(Qt::PlainText);
        connect(write, &QPushButton::clicked, poem, [=, &lookups] {
            poem->clear();
            write->setEnabled(false);
            hint->setText(QStringLiteral("请稍后......"));
            const int length = form->currentIndex() == 0 ? 5 : 7;
            const HidePosition position = hide->currentIndex() == 1   ? HidePosition::Middle
                                          : hide->currentIndex() == 2 ? HidePosition::Tail
                                                                      : HidePosition::Head;
            const auto result = lookups.acrostic(fromQString(characters->text()), length, position);
            if (result) {
                for (const std::string& line : result.value().lines) poem->appendPlainText(toQString(line));
                hint->setText(toQString(result.value().hint));
            } else {
                hint->setText(failureText(result.error()));
            }
            write->setEnabled(true);
        });
        auto* layout = new QVBoxLayout(pageAt(14));
        layout->addLayout(inputRow({{"汉字：", characters}, {nullptr, form}, {nullptr, hide}}, write));
        layout->addWidget(hint);
        layout->addWidget(poem, 1);
    }
}

}  // namespace nwb::fortune_ui
