// The result list keeps generated entries in a compact form and gives every entry back as it came.
#include <QTest>

#include <string>

#include "generation/ui/result_list_model.h"

namespace nwb::ui {

class ResultListModelTest final : public QObject {
    Q_OBJECT

private slots:
    void givesEveryEntryBackAsItCame() {
        const std::string entries[] = {
            "王小明【 88分】",    // the generator's form: stored compactly
            "欧阳修文【100分】",  // four characters, a three-digit score
            "龚䶮【 77分】",      // a character outside GBK
            "王小明【88分】",     // a tag written without its blank
            "王小明",             // no tag at all
            "王😀【 88分】",       // a character outside the table
            "abc【 88分】x",      // text after the tag
            "",
        };
        ResultListModel model;
        for (const std::string& entry : entries) QVERIFY(model.append(entry));
        QCOMPARE(model.rowCount(), static_cast<int>(std::size(entries)));
        for (int row = 0; row < model.rowCount(); ++row) {
            QCOMPARE(model.entry(row), entries[row]);
            QCOMPARE(model.data(model.index(row), Qt::DisplayRole).toString(),
                     QString::fromStdString(entries[row]));
        }
        QCOMPARE(model.entry(-1), std::string());
        QCOMPARE(model.entry(model.rowCount()), std::string());
    }

    void storesAGeneratedEntryInFewBytesAndReleasesThemOnClear() {
        ResultListModel model;
        for (int i = 0; i < 1000; ++i) QVERIFY(model.append("王小明【 88分】"));
        QVERIFY(model.memoryBytes() < 1000u * 16);  // 21 bytes of UTF-8 each as text
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.memoryBytes() < 32);  // an empty string keeps a few bytes of its own
    }
};

}  // namespace nwb::ui

QTEST_GUILESS_MAIN(nwb::ui::ResultListModelTest)
#include "result_list_model_test.moc"
