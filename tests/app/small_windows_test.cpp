// The progress window and the about window.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include "app/about_window.h"
#include "app/application_setup.h"
#include "app/progress_window.h"
#include "remote/remote_service.h"
#include "tests/app/app_test_support.h"

namespace nwb::app {

// QTest runs each private slot below as a test case in declaration order. The last slot changes
// translations for the whole process, so any new case must go above it.
class SmallWindowsTest : public QObject {
    Q_OBJECT

    static QString percent(const ProgressWindow& window) {
        // Looks up the progress window's percentage label by object name and returns its whole
        // text, so tests compare the zero-padded string exactly.
        return window.findChild<QLabel*>(QStringLiteral("透明标签1"))->text();
    }

private slots:
    void aShortMessageBoxIsWideEnoughForItsTitle() {
        // Because the messages object is attended, tell opens a real modal box and blocks in that
        // box's event loop until a button is pressed.
        MessageBoxes messages;  // attended: the box is really shown
        const QString title = QStringLiteral("本地数据库无法打开，自选名字不会保存");
        int shownWidth = 0;
        // The zero-delay timer fires inside the modal loop that tell starts. It measures the
        // active modal box and clicks its only button, so tell can return.
        QTimer::singleShot(0, [&shownWidth] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            shownWidth = box->width();
            box->findChild<QPushButton*>()->click();
        });
        messages.tell(nullptr, QMessageBox::Warning, title, QStringLiteral("好"));
        // Two lower bounds are checked. One is the helper's computed minimum for this title in the
        // application font. The other is the title's plain text advance, so a box sized only for
        // its short text would fail.
        QVERIFY(shownWidth >= MessageBoxes::minimumWidthForTitle(title, QApplication::font()));
        QVERIFY(shownWidth > QFontMetrics(QApplication::font()).horizontalAdvance(title));
        // An attended box is still recorded in history, with the title it was given.
        QCOMPARE(messages.history().back().title, title);
    }

    void progressCountsFromZeroEveryTimeItOpens() {
        ProgressWindow window;
        QCOMPARE(window.size(), QSize(109, 73));
        QCOMPARE(percent(window), QStringLiteral("000%"));
        window.show();
        // The window's own timer is found by object name. It is the only thing that advances the
        // count while the window is shown.
        QCOMPARE(window.findChild<QTimer*>(QStringLiteral("时钟1"))->interval(), 10);
        QTRY_VERIFY(window.ticks() >= 3);  // the timer drives it
        window.close();
        // Reopening must reset the count. The timer is stopped right after show, so the hand-made
        // ticks below are the only ones counted.
        window.show();
        window.findChild<QTimer*>(QStringLiteral("时钟1"))->stop();  // count by hand from here
        for (int i = 0; i < 150; ++i) window.tick();
        // After 150 hand ticks the label reads 007%: a whole-number percentage padded to three
        // digits.
        QCOMPARE(percent(window), QStringLiteral("007%"));
        window.close();
        window.show();
        QCOMPARE(percent(window), QStringLiteral("000%"));
        // Between show and this check the restarted timer may have fired once, so one tick is
        // allowed.
        QVERIFY(window.ticks() <= 1);
        window.close();
        window.close();  // closing twice is harmless
    }

    void progressClosesItselfAtTheLastTick() {
        ProgressWindow window;
        window.show();
        while (window.ticks() < ProgressWindow::kLastTick - 1) window.tick();
        // One tick short of kLastTick, the window must still be open.
        QVERIFY(window.isVisible());
        window.tick();
        QCOMPARE(percent(window), QStringLiteral("100%"));  // never more
        // QTRY waits, because the close after the last tick may arrive through the event loop
        // rather than inside tick.
        QTRY_VERIFY(!window.isVisible());
        window.tick();  // a late tick changes nothing
        QCOMPARE(percent(window), QStringLiteral("100%"));
    }

    void progressAsksToCancelOnAClickOrEscape() {
        ProgressWindow window;
        // The spy counts each emission of cancelRequested while the window is shown.
        QSignalSpy cancel(&window, &ProgressWindow::cancelRequested);
        window.show();
        QTest::mouseClick(&window, Qt::LeftButton);
        QTest::keyClick(&window, Qt::Key_Escape);
        QTest::keyClick(&window, Qt::Key_A);
        // The click and the Escape key emit once each, and the A key emits nothing, which gives
        // exactly 2.
        QCOMPARE(cancel.count(), 2);
    }

    void aboutWindowShowsTheDeploymentContactsAndOpensTheirLinks() {
        // From the deployment file in the data folder, one value overridden by the environment.
        test::StartedWorkbench run;
        // The deployment file is written before start, so its values are the ones read at
        // start-up.
        test::writeFile(run.dataFolder() / "deployment.ini",
                        "[contact]\nmaker = 星禾工作室制作\nmessenger_number = 10001\n"
                        "mail_address = old@example.org\nhome_page = https://example.org/home\n");
        run.environment["NWB_MAIL_ADDRESS"] = "help@example.org";
        QVERIFY(run.start());
        // The toolbar action creates the about window. The main window keeps the pointer returned
        // by aboutWindow.
        run.find<QAction>("工具条1_联系我们")->trigger();
        AboutWindow* about = run.window().aboutWindow();
        QVERIFY(about && about->isVisible());
        QCOMPARE(about->windowTitle(), QStringLiteral("联系我们"));
        QCOMPARE(about->size(), QSize(585, 394));
        auto text = [about](const char* name) {
            return about->findChild<QLabel*>(QString::fromUtf8(name))->text();
        };
        QCOMPARE(text("标签1"), QStringLiteral("星禾工作室制作"));
        // Each contact label joins a fixed Chinese prefix with its value. 标签4 holds only the
        // prefix, because the address itself sits in the link label 超级链接框1.
        QCOMPARE(text("标签3"), QStringLiteral("客服QQ：10001"));
        QCOMPARE(text("标签2"), QStringLiteral("客服邮箱：help@example.org"));
        QCOMPARE(text("标签4"), QStringLiteral("官方主页："));
        // The version comes from the build; the help menu opens the same window.
        QCOMPARE(text("版本标签"), QStringLiteral("版本 ") + QString::fromUtf8(remote::ownFileVersion()));
        // Also pins the shape of the build version: 版本 followed by at least two dot-separated
        // numbers.
        QVERIFY(text("版本标签").contains(QRegularExpression(QStringLiteral("^版本 \\d+\\.\\d+"))));
        about->close();
        // After about->close() the same pointer becomes visible again through the help menu, so a
        // plain close keeps the window alive.
        run.window().helpMenu().findChild<QAction*>(QStringLiteral("关于本软件"))->trigger();
        QVERIFY(about->isVisible());
        QVERIFY(run.window().helpMenu().findChild<QAction*>(QStringLiteral("检查更新")));
        QVERIFY(text("超级链接框1").contains(QStringLiteral("https://example.org/home")));

        // The picture label opens the messenger link. The emitted link and the toolbar action both
        // open the home page. openedUrls records them in that order.
        QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("图片框4")), Qt::LeftButton);
        emit about->findChild<QLabel*>(QStringLiteral("超级链接框1"))
            ->linkActivated(QStringLiteral("https://example.org/home"));
        run.find<QAction>("工具条1_官方主页")->trigger();
        // The number 10001 from the file becomes the uin value of a fixed messenger link; the site
        // and menu items are constant.
        QCOMPARE(run.openedUrls,
                 (std::vector<QUrl>{QUrl(QStringLiteral("tencent://message/?uin=10001&site=qq&menu=yes")),
                                    QUrl(QStringLiteral("https://example.org/home")),
                                    QUrl(QStringLiteral("https://example.org/home"))}));

        QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("按钮1")), Qt::LeftButton);
        QTRY_VERIFY(run.window().aboutWindow() == nullptr);  // closed and released
    }

    // Every value from the file is shown as plain text, and a disallowed home page is refused both
    // in the label and on every open.
    void onlyWebAndMailAddressesOpenAndValuesShowAsPlainText() {
        test::StartedWorkbench run;
        test::writeFile(run.dataFolder() / "deployment.ini",
                        "[contact]\nmaker = <img src=file:///etc/passwd>made\nmessenger_number = 1&menu=no\n"
                        "mail_address = <b>x</b>\nhome_page = file:///etc/passwd\n");
        QVERIFY(run.start());
        run.find<QAction>("工具条1_联系我们")->trigger();
        AboutWindow* about = run.window().aboutWindow();
        auto label = [about](const char* name) { return about->findChild<QLabel*>(QString::fromUtf8(name)); };
        for (const char* name : {"标签1", "标签2", "标签3"})
            QCOMPARE(label(name)->textFormat(), Qt::PlainText);
        QCOMPARE(label("标签1")->text(), QStringLiteral("<img src=file:///etc/passwd>made"));
        // The file's home page is a file: address, so the link label shows a plain-text notice
        // instead of a clickable link.
        QCOMPARE(label("超级链接框1")->textFormat(), Qt::PlainText);
        QVERIFY(label("超级链接框1")->text().contains(QStringLiteral("只允许 http、https 或 mailto")));

        // Of the next three actions, only the picture click opens a URL. The javascript link is
        // ignored, and the toolbar action refuses the file: home page with a message.
        emit label("超级链接框1")->linkActivated(QStringLiteral("javascript:alert(1)"));
        run.find<QAction>("工具条1_官方主页")->trigger();
        QTest::mouseClick(label("图片框4"), Qt::LeftButton);
        QCOMPARE(run.openedUrls, (std::vector<QUrl>{QUrl(QStringLiteral(
                                     "tencent://message/?uin=1%26menu%3Dno&site=qq&menu=yes"))}));
        // The number is encoded as one query value: 1&menu=no becomes 1%26menu%3Dno. Decoding
        // gives it back whole, and the only menu item is the fixed yes.
        const QUrlQuery query(run.openedUrls[0]);
        QCOMPARE(query.queryItemValue(QStringLiteral("uin"), QUrl::FullyDecoded),
                 QStringLiteral("1&menu=no"));
        QCOMPARE(query.allQueryItemValues(QStringLiteral("menu")), QStringList({"yes"}));
        // There is exactly one message, from the refused home page, and its text names the refused
        // address.
        QCOMPARE(run.messages.history().size(), 1u);
        QVERIFY2(run.messages.history()[0].text.contains(QStringLiteral("file:///etc/passwd")),
                 qPrintable(run.messages.history()[0].text));

        // Changing the context after start shows that the toolbar action reads the current home
        // page on each trigger. A javascript address opens nothing and adds a second message.
        run.context().deployment.homePage = "javascript:alert(1)";
        run.find<QAction>("工具条1_官方主页")->trigger();
        QCOMPARE(run.openedUrls.size(), 1u);
        QCOMPARE(run.messages.history().size(), 2u);
    }

    void saveDialogsSuggestAFileName() {
        test::StartedWorkbench run;
        QVERIFY(run.start());
        // An empty answer for the next save dialog stands for cancel. The suggested name is
        // recorded even so.
        run.context().saveDialogs.answerNext(QString());  // cancelled
        run.find<QPushButton>("按钮导出")->click();
        QCOMPARE(run.context().saveDialogs.lastSuggestedName(), QStringLiteral("自选名字.txt"));
    }

    void withoutContactDetailsNothingIsOpened() {
        test::StartedWorkbench run;
        QVERIFY(run.start());
        // Both values are cleared after start, so the about window built on the next trigger sees
        // them empty.
        run.context().deployment.messengerNumber.clear();
        run.context().deployment.homePage.clear();
        run.find<QAction>("工具条1_联系我们")->trigger();
        AboutWindow* about = run.window().aboutWindow();
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("标签3"))->text(),
                 QStringLiteral("客服QQ：（未设置）"));
        // No dead controls: 在线咨询 is not shown, and 官方主页 says there is no address.
        QVERIFY(!about->findChild<QLabel*>(QStringLiteral("图片框4"))->isVisibleTo(about));
        // With no home page, the toolbar action opens nothing and tells the user once.
        run.find<QAction>("工具条1_官方主页")->trigger();
        QVERIFY(run.openedUrls.empty());
        QCOMPARE(run.messages.history().size(), 1u);
        QVERIFY(run.messages.history().back().text.contains(QStringLiteral("尚未设置官方主页")));
    }

    // Last: it changes the texts of the whole test program.
    void qtsOwnTextsAreChinese() {
        // installChineseQtTexts affects the whole process. The two lookups check texts from Qt's
        // own translation contexts, not the program's.
        installChineseQtTexts();
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"),
                 QStringLiteral("文件夹"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    }
};

}  // namespace nwb::app

QTEST_MAIN(nwb::app::SmallWindowsTest)
#include "small_windows_test.moc"
