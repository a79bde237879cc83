// The program's font holds every character the program can show: the whole character table and
// the pinyin letters with tone marks.
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include <string>

#include "app/application_setup.h"
#include "knowledge/char_tables.h"
#include "knowledge/text.h"

namespace nwb::app {

class ProgramFontTest final : public QObject {
    Q_OBJECT

private slots:
    void holdsEveryCharacterAndPinyinLetter() {
        useProgramFont();
        const QFont font = QApplication::font();
        QCOMPARE(QFontInfo(font).family(), QString::fromUtf8(kProgramFontFamily));
        const QFontMetrics metrics(font);
        QStringList missing;
        for (std::size_t slot = 0; slot < charSlotCount(); ++slot) {
            const std::string ch = charOfSlot(static_cast<int>(slot));
            if (!metrics.inFontUcs4(codePointOf(ch))) missing << QString::fromStdString(ch);
        }
        for (const char32_t letter : std::u32string(U"āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜüĀÁǍÀĒÉĚÈŌÓǑÒ"))
            if (!metrics.inFontUcs4(letter)) missing << QString::fromUcs4(&letter, 1);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 without a glyph: %2")
                                                   .arg(missing.size())
                                                   .arg(missing.mid(0, 40).join(QLatin1Char(' ')))));
    }
};

}  // namespace nwb::app

QTEST_MAIN(nwb::app::ProgramFontTest)
#include "program_font_test.moc"
