// The fun tools' windows driven offscreen: the five-element analysis window, the fun-tools page
// with its roll menu and sub-pages, and the knowledge page.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include "articles/ui/knowledge_page.h"
#include "fortune/built_in_fortunes.h"
#include "fortune/site_fortunes.h"
#include "fortune/ui/element_bar_chart.h"
#include "fortune/ui/five_element_window.h"
#include "fortune/ui/fun_tools_page.h"
#include "fortune/ui/name_analysis_panel.h"
#include "knowledge/gbk_codec.h"
#include "remote/ui/qt_event_pump.h"
#include "tests/remote/raw_http_server.h"

namespace nwb::fortune_ui {

// Builds the fun-tools widgets with no main window and drives them by their object names, as a
// user would, through clicks and combo choices. Results are read back from the same named widgets.
class FunToolsUiTest : public QObject {
    Q_OBJECT

    template <typename T>
    static T* find(const QWidget& parent, const char* name) {
        // Looks a child up by its object name at any depth. The result is null if the name is
        // wrong, and the next dereference then crashes the test instead of failing it.
        return parent.findChild<T*>(QString::fromUtf8(name));
    }

    // The lookups with no three-talent rows and no poem library.
    static std::shared_ptr<const FortuneSource> builtInLookups() {
        // A function-local static, built once and kept for the rest of the run, shared by every
        // lookup source this helper makes.
        static const SancaiTable noRows;
        return std::make_shared<const BuiltInFortunes>(noRows);
    }

    // Copies the row texts in display order, so a QCOMPARE against a QStringList also checks the
    // order of the rows.
    static QStringList itemsOf(const QListWidget& list) {
        QStringList items;
        for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
        return items;
    }

private slots:
    void analysisWindowChartsTheBirth() {
        FiveElementWindow window(BirthMoment{{2012, 5, 12, 12, 12, 0}});
        window.show();
        // The window fills itself after it is built, so QTRY_VERIFY polls with the event loop
        // running until filled() is true or it times out.
        QTRY_VERIFY(window.filled());
        QCOMPARE(find<QPlainTextEdit>(window, "编辑框_分析")->toPlainText(),
                 QStringLiteral("\n公历日期：2012年05月12日 12时\n农历日期：2012年4月22日 "
                                "12时\n\n八字四柱：壬辰 乙巳 癸酉 戊午\n"
                                "八字五行：水、土、木、火、水、金、土、火"));
        auto* list = find<QListWidget>(window, "列表框_五行");
        QCOMPARE(itemsOf(*list), (QStringList{"--------", "【金】1", "【木】1", "【水】2", "【火】2",
                                              "【土】2", "--------"}));
        // No element has a zero count here, so no row is selected and the label for missing
        // elements stays hidden.
        QVERIFY(list->selectedItems().isEmpty());
        QVERIFY(find<QLabel>(window, "标签_五行")->isHidden());
        auto* chart = find<ElementBarChart>(window, "五行柱状图");
        QVERIFY(chart->hasCounts());
        // The chart's counts follow the list's row order: 金 1, 木 1, 水 2, 火 2, 土 2.
        QCOMPARE(chart->counts(), (std::array<int, 5>{1, 1, 2, 2, 2}));
        QVERIFY(find<QPlainTextEdit>(window, "编辑框_姓")
                    ->toPlainText()
                    .startsWith(QStringLiteral("\n壬辰年，属相(生肖)：龙\n")));
    }

    void analysisWindowMarksEveryMissingElement() {
        FiveElementWindow window(BirthMoment{{1990, 5, 16, 4, 0, 0}});  // 庚午 辛巳 辛巳 庚寅
        QTRY_VERIFY(window.filled());
        auto* list = find<QListWidget>(window, "列表框_五行");
        QStringList selected;
        for (auto* item : list->selectedItems()) selected << item->text();
        selected.sort();
        // The selection is sorted first so the check does not depend on the order selectedItems()
        // returns. These four pillars contain no 水 and no 土, so exactly those two rows are
        // selected.
        QCOMPARE(selected, (QStringList{"【土】0", "【水】0"}));
        auto* label = find<QLabel>(window, "标签_五行");
        QVERIFY(!label->isHidden());
        QCOMPARE(label->text(), QStringLiteral("五行缺： 水 土"));
        QVERIFY(find<QLabel>(window, "标签_喜用神")->text().startsWith(QStringLiteral("此八字喜用神为:水")));
    }

    void analysisWindowSaysWhenTheBirthCannotBeCharted() {
        // The window can also be built from an error instead of a birth moment. The error is shown
        // as a failure to chart, and the chart, the label and the surname box stay empty.
        FiveElementWindow window(Error{"出生日期须在1901年2月19日至2048年12月31日之间"});
        QTRY_VERIFY(window.filled());
        QVERIFY(find<QPlainTextEdit>(window, "编辑框_分析")
                    ->toPlainText()
                    .contains(QStringLiteral("无法排出八字")));
        QVERIFY(!find<ElementBarChart>(window, "五行柱状图")->hasCounts());
        QVERIFY(find<QLabel>(window, "标签_五行")->isHidden());
        QVERIFY(find<QPlainTextEdit>(window, "编辑框_姓")->toPlainText().isEmpty());
    }

    void rollMenuTurnsTheSubPagesAndOpensTheCalendarTool() {
        int calendarOpened = 0;
        FunToolsPage page(builtInLookups(), [&calendarOpened] { ++calendarOpened; });
        // The roll menu has one entry per sub-page; entry 4 is the zodiac fortune page that a
        // later test opens.
        QCOMPARE(page.menu().count(), FunToolsPage::kPageCount);
        QCOMPARE(page.menu().item(4)->text(), QStringLiteral("2012年生肖运程"));
        for (int i = 0; i < FunToolsPage::kPageCount; ++i) {
            page.choose(i);
            QCOMPARE(page.pages().currentIndex(), i);
        }
        // Across all kPageCount choices the calendar callback ran once in total, so only one menu
        // entry opens the calendar tool; every other entry just turns the stacked page.
        QCOMPARE(calendarOpened, 1);
        // The 2012 table is there at once.
        QVERIFY(find<QPlainTextEdit>(page, "编辑框3")
                    ->toPlainText()
                    .startsWith(QStringLiteral("2012年黄道吉日表\n\n")));
        QVERIFY(find<QPlainTextEdit>(page, "编辑框12")->toPlainText().contains(QStringLiteral("2012 ")));
        // The reference pages were made when shown; nothing in them is followed.
        auto* surnames = find<QTextBrowser>(page, "超文本浏览框百家姓");
        QVERIFY(surnames->toPlainText().contains(QStringLiteral("赵")));
        // The surname page is filled when it is shown, and its links are set not to open at all,
        // internally or in an outside browser.
        QVERIFY(!surnames->openLinks() && !surnames->openExternalLinks());
    }

    void boyOrGirlListsAreFilledOnceAndAnswer() {
        FunToolsPage page(builtInLookups(), [] {});
        // Page 2 is chosen, left and chosen again. The combo counts below would double if showing
        // the page filled the lists a second time.
        page.choose(2);
        page.choose(3);
        page.choose(2);
        auto* age1 = find<QComboBox>(page, "组合框生男生女岁数1");
        QCOMPARE(age1->count(), 28);
        QCOMPARE(find<QComboBox>(page, "组合框生男生女岁数")->count(), 28);
        QCOMPARE(find<QComboBox>(page, "组合框生男生女月")->count(), 12);
        // The first age box starts at 22 before the test changes it to 21.
        QCOMPARE(age1->currentText(), QStringLiteral("22"));
        age1->setCurrentText(QStringLiteral("21"));
        // 2026-12-14 is in the eleventh lunar month: row 21's only boy month, 一月, is over.
        page.setToday(CivilDate{2026, 12, 14});
        QTest::mouseClick(find<QPushButton>(page, "按钮开始想要男女推算"), Qt::LeftButton);
        QCOMPARE(
            find<QPlainTextEdit>(page, "编辑框生男生女查询结果")->toPlainText(),
            QStringLiteral("亲爱的网友，你好\n您（母亲虚岁21岁）如果想生个小王子，那么按传统的生男生女表，"
                           "在农历今年剩下的月份：没有了；明年（虚岁22岁）：二月 三月 五月 八月。"
                           "在这些月份怀孕，小王子的机会比较大。（本机推算）\n"
                           "此表只是民间流传的说法，没有科学依据，仅供娱乐。"));
    }

    void fortuneBoxFillsWhenAnAnimalIsChosen() {
        FunToolsPage page(builtInLookups(), [] {});
        page.choose(4);
        auto* choice = find<QComboBox>(page, "组合框生肖人士运程");
        auto* box = find<QPlainTextEdit>(page, "编辑框龙年总体运势");
        QCOMPARE(choice->currentText(), QStringLiteral("生肖鼠的2012年的运程 "));
        // Only the label of the default choice is shown; no text is filled until an animal is
        // picked.
        QVERIFY(box->toPlainText().isEmpty());
        choice->setCurrentIndex(11);
        // setCurrentIndex does not emit activated(), which Qt emits only for a user's pick, so the
        // test emits it itself. Index 11 is the last of the twelve animals, 猪.
        emit choice->activated(11);
        QVERIFY(box->toPlainText().startsWith(QStringLiteral("属猪的人2012年总体运势\n")));
    }

    void lookupsAnswerOrSayWhyNot() {
        FunToolsPage page(builtInLookups(), [] {});
        find<QLineEdit>(page, "编辑框分析号码")->setText(QStringLiteral("139 1234 5678"));
        QTest::mouseClick(find<QPushButton>(page, "按钮号码吉凶开始分析"), Qt::LeftButton);
        // Spaces typed in the number are dropped before the lookup, so "139 1234 5678" is answered
        // as 13912345678.
        QCOMPARE(find<QPlainTextEdit>(page, "编辑框分析号码结果")->toPlainText(),
                 QStringLiteral("您分析的号码：13912345678（本机推算）"));
        find<QLineEdit>(page, "编辑框分析号码")->setText(QStringLiteral("abc"));
        QTest::mouseClick(find<QPushButton>(page, "按钮号码吉凶开始分析"), Qt::LeftButton);
        QVERIFY(find<QPlainTextEdit>(page, "编辑框分析号码结果")
                    ->toPlainText()
                    .startsWith(QStringLiteral("查询失败：")));
        // After a refused number the second result box is left empty, so an earlier answer does
        // not stay on screen.
        QVERIFY(find<QPlainTextEdit>(page, "编辑框分析号码结果1")->toPlainText().isEmpty());

        find<QLineEdit>(page, "编辑框指纹代码")->setText(QStringLiteral("xoxo"));
        QTest::mouseClick(find<QPushButton>(page, "按钮指纹代码测算"), Qt::LeftButton);
        QCOMPARE(find<QLabel>(page, "标签指纹代码")->text(),
                 QStringLiteral("指纹代码出错，请输入5到10个x或o的字母"));
        // A refused fingerprint code shows the rule in one label and leaves the result label
        // empty.
        QVERIFY(find<QLabel>(page, "标签指纹代码为")->text().isEmpty());

        find<QComboBox>(page, "组合框生肖1")->setCurrentIndex(6);  // 马
        QTest::mouseClick(find<QPushButton>(page, "按钮查看生肖"), Qt::LeftButton);
        // The other animal box is left at its default, 鼠, so choosing 马 gives the 六冲 pair.
        QVERIFY(find<QPlainTextEdit>(page, "编辑框生肖查看")
                    ->toPlainText()
                    .startsWith(QStringLiteral("鼠与马：六冲")));

        find<QLineEdit>(page, "编辑框_输入汉字")->setText(QStringLiteral("平安"));
        auto* write = find<QPushButton>(page, "按钮开始作诗");
        QTest::mouseClick(write, Qt::LeftButton);
        // The built-in source has no poem library here, so the click finishes at once: the button
        // stays enabled and the hint says the library is not installed.
        QVERIFY(write->isEnabled());
        QVERIFY(find<QLabel>(page, "标签藏头诗提示")->text().contains(QStringLiteral("没有安装诗词库")));
    }

    void nameAnalysisUsesTheProfileSurname() {
        QString surname = QStringLiteral("王");
        NameAnalysisPanel panel([&surname] { return surname; }, builtInLookups());
        find<QLineEdit>(panel, "编辑框生辰八字名字")->setText(QStringLiteral("小明"));
        QTest::mouseClick(find<QPushButton>(panel, "按钮_开始算命"), Qt::LeftButton);
        auto* answer = find<QPlainTextEdit>(panel, "编辑框生辰八字");
        QVERIFY(answer->toPlainText().startsWith(QStringLiteral("姓名：王小明（本机推算）\n")));
        // The panel calls the surname function on each click, not once at construction, so
        // clearing the captured string makes the next analysis fail.
        surname.clear();
        QTest::mouseClick(find<QPushButton>(panel, "按钮_开始算命"), Qt::LeftButton);
        QVERIFY(answer->toPlainText().startsWith(QStringLiteral("无法分析：")));
    }

    void knowledgeTreeFillsOnceOnAWorker() {
        articles_ui::KnowledgePage page(nullptr);
        QSignalSpy filled(&page, &articles_ui::KnowledgePage::titlesFilled);
        page.fillTitles();
        // fillTitles starts the work on a worker thread; titlesFilled arrives through the event
        // loop, so QTRY_COMPARE waits for it.
        QTRY_COMPARE(filled.count(), 1);
        QCOMPARE(page.tree().topLevelItemCount(), 366);
        QCOMPARE(page.tree().topLevelItem(365)->text(0), QStringLiteral("改名要谨慎"));
        // Each item carries its article number under Qt::UserRole, starting from 1 for the first
        // item.
        QCOMPARE(page.tree().topLevelItem(0)->data(0, Qt::UserRole).toInt(), 1);
        page.fillTitles();
        // A second call after the tree is full starts no new fill and adds no rows.
        QVERIFY(!page.filling());
        QCOMPARE(page.tree().topLevelItemCount(), 366);
        // An item with an article shows it; one without says, without jargon, that its text is on
        // a site this copy is not set up with.
        page.tree().setCurrentItem(page.tree().topLevelItem(1));
        QVERIFY(page.browser().toPlainText().startsWith(QStringLiteral("什么是五格剖象法")));
        const QList<QTreeWidgetItem*> rare =
            page.tree().findItems(QStringLiteral("褚姓宝宝取名参考"), Qt::MatchExactly);
        QCOMPARE(rare.size(), 1);
        page.tree().setCurrentItem(rare.front());
        const QString missing = page.browser().toPlainText();
        QVERIFY(missing.contains(QStringLiteral("还没有设置该网站")));
        // The missing-site message must not mention the configuration file's name.
        QVERIFY(!missing.contains(QStringLiteral("deployment.ini")));
    }

    // The path of the only request `server` received.
    static QString onlyPath(const test::RawHttpServer& server) {
        const auto requests = server.requests();
        // Anything other than one request becomes a text such as "0 requests", so QCOMPARE shows
        // the count in its failure message instead of a wrong path.
        if (requests.size() != 1) return QStringLiteral("%1 requests").arg(requests.size());
        const std::string& line = requests.front();
        const std::size_t from = line.find(' ') + 1;
        // Takes the text between the first and second spaces of the request line; for example "GET
        // /a HTTP/1.1" gives "/a".
        return QString::fromStdString(line.substr(from, line.find(' ', from) - from));
    }

    void outsidePagesAreFetchedAndShownInert() {
        // The page has a style sheet, a script, an image and a link, so the checks below can show
        // that only the body text is kept and that nothing in the page runs.
        const std::string page = utf8ToGbkLossy(  // the site writes GBK
            "<html><head><style>p{color:red}</style><script>document.write('运行了')</script></head>"
            "<body><p>拼音检字表</p><img src=\"/logo.gif\"><a href=\"/next.htm\">下一页</a></body></html>");
        remote_ui::QtEventPump pump;
        {
            test::RawHttpServer site(test::httpReply(page));
            auto content = std::make_shared<const ContentSite>("127.0.0.1:" + std::to_string(site.port()),
                                                               remote::HttpClient(pump));
            FunToolsPage tools(
                builtInLookups(), [] {}, content);
            // Building the page sends no request; the fetch waits until the sub-page is chosen.
            QVERIFY(site.requests().empty());  // nothing is fetched before the page is shown
            tools.choose(8);
            auto* box = find<QTextBrowser>(tools, "超文本浏览框2");
            QCOMPARE(onlyPath(site), QStringLiteral("/P20090828/html2/"));
            QVERIFY(box->toPlainText().contains(QStringLiteral("拼音检字表")));
            // The script's output is absent and so is the style rule's text, so the page is shown
            // as plain content and nothing in it runs.
            QVERIFY(!box->toPlainText().contains(QStringLiteral("运行了")));
            QVERIFY(!box->toPlainText().contains(QStringLiteral("color")));
            QVERIFY(!box->openLinks());
        }
        {
            test::RawHttpServer site(test::httpReply(page));
            auto content = std::make_shared<const ContentSite>("127.0.0.1:" + std::to_string(site.port()),
                                                               remote::HttpClient(pump));
            articles_ui::KnowledgePage knowledge(content);
            QSignalSpy filled(&knowledge, &articles_ui::KnowledgePage::titlesFilled);
            knowledge.fillTitles();
            QTRY_COMPARE(filled.count(), 1);
            knowledge.tree().setCurrentItem(knowledge.tree().topLevelItem(50));
            // Only selecting an item fetches its article, so a single request has gone out for
            // item 50.
            QCOMPARE(onlyPath(site), QStringLiteral("/P20090828/page2/2009_05_09_51.htm"));
            QVERIFY(knowledge.browser().toPlainText().contains(QStringLiteral("拼音检字表")));
        }
        // A site that does not answer says so where the page would be.
        int closedPort = 0;
        {
            test::RawHttpServer gone(test::httpReply(""));
            // Once the server is destroyed, nothing listens on its port, so a connection to it is
            // refused.
            closedPort = gone.port();
        }
        auto nowhere = std::make_shared<const ContentSite>("127.0.0.1:" + std::to_string(closedPort),
                                                           remote::HttpClient(pump));
        FunToolsPage tools(
            builtInLookups(), [] {}, nowhere);
        // Page 13 is the surname browser. With no site to answer, it shows a failure message where
        // the page would be.
        tools.choose(13);
        QVERIFY(find<QTextBrowser>(tools, "超文本浏览框百家姓")
                    ->toPlainText()
                    .startsWith(QStringLiteral("打开失败：")));
    }

    void acrosticButtonWaitsDisabledForTheSite() {
        test::RawHttpServer site(
            test::httpReply(utf8ToGbkLossy("<li><font style=\"color:red\">平</font>明送客楚山孤</li>")),
            std::chrono::milliseconds(400));
        static const SancaiTable noRows;
        remote_ui::QtEventPump pump;
        LookupSites sites;
        sites.acrostic = "127.0.0.1:" + std::to_string(site.port());
        const BuiltInFortunes builtIn(noRows);
        auto online = std::make_shared<const SiteFortunes>(sites, remote::HttpClient(pump), noRows, builtIn);
        FunToolsPage tools(online, [] {});
        find<QLineEdit>(tools, "编辑框_输入汉字")->setText(QStringLiteral("平"));
        auto* write = find<QPushButton>(tools, "按钮开始作诗");
        auto* hint = find<QLabel>(tools, "标签藏头诗提示");
        bool enabledWhileWaiting = true;
        QString hintWhileWaiting;
        // The timer fires inside the event loop that runs while the click's lookup waits. It
        // records the button state and the hint at that moment.
        QTimer::singleShot(150, [&] {
            enabledWhileWaiting = write->isEnabled();
            hintWhileWaiting = hint->text();
        });
        // mouseClick returns only after the lookup ends. The answer's line is kept because its
        // character is set in the red font.
        QTest::mouseClick(write, Qt::LeftButton);
        QVERIFY(!enabledWhileWaiting);
        QCOMPARE(hintWhileWaiting, QStringLiteral("请稍后......"));
        QVERIFY(write->isEnabled());
        QCOMPARE(hint->text(), QStringLiteral("已完成"));
        QCOMPARE(find<QPlainTextEdit>(tools, "编辑框_诗词")->toPlainText(), QStringLiteral("平明送客楚山孤"));
    }
};

}  // namespace nwb::fortune_ui

QTEST_MAIN(nwb::fortune_ui::FunToolsUiTest)
#include "fun_tools_ui_test.moc"
