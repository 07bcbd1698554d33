// The context menu and the commands of the window as a whole: the menu's order, keep on top
// and dialogs opened meanwhile, help, the language and theme items.
#include "UrlCatcher.h"
#include "WindowTestSupport.h"

#include "app/WindowLibrary.h"
#include "ui/AboutBox.h"
#include "ui/Strings.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QUrl>

using namespace test;

class WindowMenuTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_temp;
    QString m_programFolder;
    std::unique_ptr<TForm1> m_form;

    // Looks up a child of the main window by object name.
    QAction* Item(const char* name) { return Find<QAction>(*m_form, name); }
    // Reads the window flag itself, not the check mark of the menu item.
    bool OnTop() const { return m_form->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init()
    {
        FreshStart();
        m_programFolder = MakeProgramFolder(m_temp);
        // Each test gets a fresh store, a new program folder and a new window.
        OpenWindow(m_form, m_programFolder, m_temp);
    }

    void cleanup() { CloseWindow(m_form); }

    void menuItemsInTheirPlaces()
    {
        const QList<QAction*> items = ContextMenuItems(*m_form);
        // Nine top-level entries: three submenus followed by six commands.
        QCOMPARE(items.size(), 9);
        // Other windows reach the Theme and Language submenus by these positions.
        QCOMPARE(items[0]->menu()->objectName(), QStringLiteral("View"));
        QCOMPARE(items[1]->menu()->objectName(), QStringLiteral("Skin1"));
        QCOMPARE(items[2]->menu()->objectName(), QStringLiteral("Language1"));
        QCOMPARE(items[3], Item("topview"));
        QCOMPARE(items[4], Item("Help1"));
        QCOMPARE(items[5], Item("about"));
        QCOMPARE(items[6], Item("FrictionChart1"));
        QCOMPARE(items[7], Item("System1"));
        QCOMPARE(items[8], Item("CalcSheet1"));
        // Keep on top is a check item, which lets triggering it twice return to the normal window.
        QVERIFY(Item("topview")->isCheckable());

        QCOMPARE(items[0]->menu()->actions(), (QList<QAction*>{Item("PipeSize1"), Item("FlowList1")}));
        QCOMPARE(items[1]->menu()->actions().first(), Item("Skin00"));
        QCOMPARE(items[2]->menu()->actions(), (QList<QAction*>{Item("English1"), Item("Japanese1"), Item("Chinese1")}));
        // Each radio entry is checkable and belongs to an exclusive group, so only one of its
        // group is checked at a time.
        for (const char* radio : {"PipeSize1", "FlowList1", "Skin00", "English1", "Japanese1", "Chinese1"}) {
            QVERIFY(Item(radio)->isCheckable());
            QVERIFY(Item(radio)->actionGroup() && Item(radio)->actionGroup()->isExclusive());
        }
        // These items carry the numbers 10 and 102 as their data.
        QCOMPARE(Item("Skin00")->data().toInt(), 10);
        QCOMPARE(Item("Chinese1")->data().toInt(), 102);
        // Captions come from the string table by number.
        QCOMPARE(items[0]->text(), Str(566));
        QCOMPARE(Item("Help1")->text(), Str(561));
    }

    void rightClickOpensTheMenu()
    {
        auto* menu = Find<QMenu>(*m_form, "Popr");
        // The event is sent at 20, 20 inside the window with the matching global position; QTRY
        // waits because the menu may appear only after pending events run.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), m_form->mapToGlobal(QPoint(20, 20)));
        QCoreApplication::sendEvent(m_form.get(), &event);
        QTRY_VERIFY(menu->isVisible());
        menu->close();
    }

    void keepOnTopTwiceReturnsToTheNormalWindow()
    {
        // The geometry is recorded so that turning keep on top on and off is shown not to move or
        // resize the window.
        const QRect placement = m_form->geometry();
        Item("topview")->trigger();
        QVERIFY(Item("topview")->isChecked());
        QVERIFY(OnTop());
        QVERIFY(m_form->isVisible());
        Item("topview")->trigger();
        QVERIFY(!Item("topview")->isChecked());
        QVERIFY(!OnTop());
        QVERIFY(m_form->isVisible());
        QCOMPARE(m_form->geometry(), placement);
    }

    void dialogsOpenBelowAWindowKeptOnTop()
    {
        Item("topview")->trigger();
        QVERIFY(OnTop());
        QDialog dialog(m_form.get());
        // Starts true, so a timer that never ran fails the check below.
        bool onTopMeanwhile = true;
        QTimer::singleShot(0, &dialog, [&] {
            onTopMeanwhile = OnTop();
            dialog.accept();
        });
        // ExecDialog returns the dialog's result, while the window loses its on-top flag during
        // the dialog and gets it back afterwards.
        QCOMPARE(m_form->ExecDialog(dialog), int(QDialog::Accepted));
        QVERIFY(!onTopMeanwhile);
        QVERIFY(OnTop());
        QVERIFY(Item("topview")->isChecked());

        // A window that is not kept on top stays as it is.
        Item("topview")->trigger();
        // The same dialog is shown again after keep on top is switched off; the flag stays off
        // during the dialog and after it.
        QTimer::singleShot(0, &dialog, [&] {
            onTopMeanwhile = OnTop();
            dialog.reject();
        });
        QCOMPARE(m_form->ExecDialog(dialog), int(QDialog::Rejected));
        QVERIFY(!onTopMeanwhile);
        QVERIFY(!OnTop());
    }

    void helpOpensThePageBesideTheProgram()
    {
        // No such file exists here: it is asked for all the same, and nothing is reported.
        TUrlCatcher catcher;
        // Catches file links so no page really opens; the handler is removed before the catcher
        // goes out of scope.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
        Item("Help1")->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.opened,
                 QList<QUrl>{QUrl::fromLocalFile(m_programFolder + QStringLiteral("/Quillaby_Help_en.html"))});
        QVERIFY(MessageBox::Shown().isEmpty());
    }

    // Nothing to open the page with (no handler on the offscreen desktop): a message says
    // where the page is, from the menu and from the version box's link alike.
    void withoutABrowserThePageIsNamed()
    {
        // Native separators, because the message gives the path in that form.
        const QString page = QDir::toNativeSeparators(m_programFolder + QStringLiteral("/Quillaby_Help_en.html"));
        Item("Help1")->trigger();
        QCOMPARE(MessageBox::Shown().size(), 1);
        QVERIFY2(MessageBox::Shown().first().contains(page), qPrintable(MessageBox::Shown().first()));
        // The about box is modal, so the timer clicks its link and then closes it from inside the
        // box's event loop.
        QTimer::singleShot(0, this, [] {
            auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QTest::mouseClick(box->Lurl, Qt::LeftButton);
            box->close();
        });
        Item("about")->trigger();
        // The link adds a second message that names the same page.
        QCOMPARE(MessageBox::Shown().size(), 2);
        QVERIFY2(MessageBox::Shown().last().contains(page), qPrintable(MessageBox::Shown().last()));
    }

    // The chart, sheet and system windows come from a library beside the program. One that is
    // missing or is no library is reported once the user asks for a window, and nothing opens.
    void windowsLibraryThatDoesNotLoadIsReported_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Empty content means no file is written, so the library is missing.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a library") << QByteArray("not a library\n");
    }

    void windowsLibraryThatDoesNotLoadIsReported()
    {
        QFETCH(QByteArray, content);
        const QString path = QDir(m_programFolder).filePath(WindowLibraryFileName());
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // A failed load returns null and shows one message that starts with string 1767 and names
        // the library file.
        QCOMPARE(LoadWindowLibrary(m_programFolder, m_form.get()), nullptr);
        QCOMPARE(MessageBox::Shown().size(), 1);
        QVERIFY2(MessageBox::Shown().first().startsWith(Str(1767)), qPrintable(MessageBox::Shown().first()));
        QVERIFY2(MessageBox::Shown().first().contains(WindowLibraryFileName()), qPrintable(MessageBox::Shown().first()));
    }

    void languageInUseIsNotARestart()
    {
        QStringList started;
        // Replaces the program starter, so no process is launched; returning true reports a
        // successful start.
        m_form->SetProgramStarter([&](const QString& program) {
            started.append(program);
            return true;
        });
        // Choosing the language already in use neither restarts the program nor changes the index
        // from 0.
        Item("English1")->trigger();
        QVERIFY(started.isEmpty());
        QVERIFY(Item("English1")->isChecked());
        QCOMPARE(m_form->LangIndex(), 0);
    }

    void anotherLanguageSavesThenStartsTheProgramAnew()
    {
        int storedWhenStarted = -1;
        QStringList started;
        m_form->SetProgramStarter([&](const QString& program) {
            // The stored language is read at the moment of the start, to show that the choice is
            // saved first.
            storedWhenStarted = ReadInteger("Lang");
            started.append(program);
            return true;
        });
        Item("Japanese1")->trigger();
        // The program started anew is the running executable itself.
        QCOMPARE(started, QStringList{QCoreApplication::applicationFilePath()});
        QCOMPARE(storedWhenStarted, 1);
        QCOMPARE(m_form->LangIndex(), 1);
        QVERIFY(Item("Japanese1")->isChecked());
        // Destroying the window does not overwrite the stored choice.
        m_form.reset();
        QCOMPARE(ReadInteger("Lang"), 1);
    }

    void defaultThemeIsChecked()
    {
        QVERIFY(Item("Skin00")->isChecked());
        // Triggering the checked item of an exclusive group leaves it checked.
        Item("Skin00")->trigger();
        QVERIFY(Item("Skin00")->isChecked());
    }
};

QTEST_MAIN(WindowMenuTest)
#include "window_menu_test.moc"
