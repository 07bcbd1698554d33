// The version box: its lines, the title picture's size and place at a pixel density, the
// link to the help page, the texts of a language module, and its opening from the menu.
#include "UrlCatcher.h"
#include "WindowTestSupport.h"

#include "ui/AboutBox.h"
#include "ui/Strings.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLibraryInfo>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

using namespace test;

class AboutBoxTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_temp;

    // A Japanese module with the three texts the box takes from the string table.
    QString MakeJapaneseModule()
    {
        const QString folder = m_temp.filePath(QStringLiteral("jp"));
        QDir().mkpath(folder);
        QFile ts(folder + QStringLiteral("/about.ts"));
        if (!ts.open(QIODevice::WriteOnly)) return {};
        ts.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context><name></name>
<message id="100"><source>Version information</source><translation>バージョン情報</translation></message>
<message id="91"><source>credit</source><translation>ご利用ありがとうございます。</translation></message>
<message id="92"><source>link</source><translation>Quillaby_Help_jp.html</translation></message>
</context>
</TS>
)");
        ts.close();
        const QString lrelease = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
        const int status = QProcess::execute(lrelease, {QStringLiteral("-silent"), QStringLiteral("-idbased"), ts.fileName(),
                                                        QStringLiteral("-qm"), folder + QStringLiteral("/Quillaby.JPN")});
        return status == 0 ? folder : QString();
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void linesAndTitlePictureByDensity_data()
    {
        QTest::addColumn<int>("ppi");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("boxWidth");
        QTest::newRow("96") << 96 << QSize(165, 21) << 308;
        QTest::newRow("120") << 120 << QSize(206, 26) << 385;
        QTest::newRow("144") << 144 << QSize(247, 31) << 462;
    }

    void linesAndTitlePictureByDensity()
    {
        QFETCH(int, ppi);
        QFETCH(QSize, picture);
        QFETCH(int, boxWidth);
        QWidget main;
        TAboutBox box(&main, QStringLiteral("4.3.8"), QStringLiteral("6.4.2"), QStringLiteral("/opt/q"), ppi);
        QCOMPARE(box.windowTitle(), QStringLiteral("Version information"));
        QCOMPARE(box.Lt2->text(), QStringLiteral("version 4.3.8"));
        QCOMPARE(box.Lt3->text(), QStringLiteral("Qt ver.6.4.2"));
        QCOMPARE(box.Lcp2->text(), Str(91));
        QCOMPARE(box.Lurl->text(), QStringLiteral("(Quillaby_Help_en.html)"));
        QVERIFY(box.Lurl->font().underline());
        QCOMPARE(box.width(), boxWidth);
        QCOMPARE(box.minimumSize(), box.maximumSize()); // not resizable
        QCOMPARE(box.Image1->size(), picture);
        QCOMPARE(box.Image1->x(), int(boxWidth * 0.5 - picture.width() * 0.5));
        QCOMPARE(box.Image1->pixmap().deviceIndependentSize().toSize(), picture);
        QVERIFY(!box.Image1->pixmap().toImage().isNull());
        QVERIFY(!box.Logo->pixmap().isNull());
    }

    // The link is the help page beside the program; a web address is opened as one.
    void linkOpensTheHelpPage()
    {
        TUrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
        QWidget main;
        TAboutBox box(&main, QStringLiteral("4.3.8"), QStringLiteral("6"), QStringLiteral("/opt/quillaby"), 96);
        box.show();
        QTest::mouseClick(box.Lurl, Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/opt/quillaby/Quillaby_Help_en.html"))});
    }

    void japaneseModuleTexts()
    {
        const QString folder = MakeJapaneseModule();
        QVERIFY2(!folder.isEmpty(), "lrelease could not build the test module");
        QVERIFY(LoadNewResourceModule(folder, kLocaleJapanese));
        QWidget main;
        TAboutBox box(&main, QStringLiteral("4.3.8"), QStringLiteral("6"), folder, 96);
        UnloadResourceModule();
        QCOMPARE(box.windowTitle(), QStringLiteral("バージョン情報"));
        QCOMPARE(box.Lcp2->text(), QStringLiteral("ご利用ありがとうございます。"));
        QCOMPARE(box.Lurl->text(), QStringLiteral("(Quillaby_Help_jp.html)"));
        QCOMPARE(box.Lt2->text(), QStringLiteral("version 4.3.8"));
        QCOMPARE(box.LinkTarget(), QUrl::fromLocalFile(folder + QStringLiteral("/Quillaby_Help_jp.html")));
    }

    void shippedModulesTextsFitTheBox_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("ok");
        QTest::newRow("Japanese") << kLocaleJapanese << QStringLiteral("バージョン 4.3.8") << QStringLiteral("OK");
        QTest::newRow("Chinese") << kLocaleChinese << QStringLiteral("版本 4.3.8") << QStringLiteral("确定");
    }

    // The shipped modules: no English left in the box, and every line shown whole.
    void shippedModulesTextsFitTheBox()
    {
        QFETCH(int, locale);
        QFETCH(QString, version);
        QFETCH(QString, ok);
        QVERIFY(LoadNewResourceModule(QStringLiteral(QUILLABY_BIN_DIR), locale));
        QWidget main;
        TAboutBox box(&main, QStringLiteral("4.3.8"), QStringLiteral("6.4.2"), QStringLiteral(QUILLABY_BIN_DIR), 96);
        const QString credit = Str(91);
        UnloadResourceModule();
        QCOMPARE(box.Lt2->text(), version);
        QVERIFY(box.Lt3->text().contains(QStringLiteral("6.4.2")) && !box.Lt3->text().contains(QStringLiteral("ver.")));
        QCOMPARE(box.B_Ok->text(), ok);
        QCOMPARE(box.Lcp2->text(), credit);
        for (const QLabel* label : {box.Lt2, box.Lt3, box.Lcp2})
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
    }

    // From the menu: the box has the window's font, and a window kept on top is not on top
    // while the box is open.
    void openedFromTheMenu()
    {
        FreshStart();
        WriteIntegers({{"Font_Charset", 1}});
        {
            TRegistry registry;
            QVERIFY(registry.OpenKey(kSettingsKey, true));
            QVERIFY(registry.WriteString("Font_Name", ""));
            QVERIFY(registry.WriteInteger("Font_Size", 13));
        }
        TForm1 form(TForm1Options{MakeProgramFolder(m_temp), m_temp.filePath(QStringLiteral("docs"))});
        QVERIFY(form.Started());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* about = Find<QAction>(form, "about");
        QVERIFY(about->isEnabled());
        Find<QAction>(form, "topview")->trigger();

        QString version;
        int fontSize = 0;
        bool onTopMeanwhile = true;
        QTimer::singleShot(0, &form, [&] {
            auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
            if (!box) return;
            version = box->Lt2->text();
            fontSize = box->font().pointSize();
            onTopMeanwhile = form.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            QTest::mouseClick(box->B_Ok, Qt::LeftButton);
        });
        about->trigger();
        QCOMPARE(version, QStringLiteral("version 4.3.8"));
        QCOMPARE(fontSize, 13);
        QVERIFY(!onTopMeanwhile);
        QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!QApplication::activeModalWidget());
        MessageBox::SetAutoAnswer(false);
    }
};

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
