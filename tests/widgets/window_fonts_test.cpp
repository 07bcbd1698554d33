// Every window and dialog of the program follows the interface font under every look: the
// default one and each theme beside the program.
#include "WindowTestSupport.h"

#include "chart/ChartForm.h"
#include "editor/Conf.h"
#include "editor/PipeStyle.h"
#include "ui/SkinManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <QToolButton>

using namespace test;

namespace {

// The controls of a window that show less than the interface size. Fonts sized in pixels
// (the version box's fixed captions) are sized by design and not counted.
QStringList SmallerThan(const QWidget& window, int points)
{
    // Each entry names one control whose point size is below `points`, as "class objectName: size
    // pt"; an empty list means the window passes.
    QStringList smaller;
    auto check = [&](const QWidget* w) {
        // A negative pixelSize means the font is set in points, so only point-sized fonts are
        // compared. With `points` at 12, a label at 9 pt adds "QLabel name: 9 pt" and one at 12 pt
        // adds nothing.
        if (w->font().pixelSize() < 0 && w->font().pointSize() < points)
            smaller.append(QStringLiteral("%1 %2: %3 pt")
                               .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                               .arg(w->font().pointSize()));
    };
    // The window itself is checked whatever its class, since its font is the one its children
    // inherit.
    check(&window);
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // isVisibleTo measures visibility relative to the window, so controls hidden within it are
        // skipped even while the window is shown.
        if (!w->isVisibleTo(&window)) continue;
        // Only controls that show text are checked; containers and other widgets pass whatever
        // their font.
        if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
            qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) || qobject_cast<const QGroupBox*>(w))
            check(w);
    }
    return smaller;
}

} // namespace

class WindowFontsTest : public QObject {
    Q_OBJECT

private:
    // Holds the program folder and the documents folder; it lives as long as the test object, so
    // every data row uses it.
    QTemporaryDir m_temp;
    // Destroyed in cleanup, so each data row starts a new main window.
    std::unique_ptr<TForm1> m_form;

    // Runs `inside` on the modal window the action opens, then closes it.
    void OnModal(const std::function<void()>& open, const std::function<void(QWidget&)>& inside)
    {
        // The single-shot timer fires only once open() has started the modal's own event loop. If
        // QVERIFY fails inside the lambda, it returns before `ran` is set, so the check after
        // open() fails as well.
        bool ran = false;
        QTimer::singleShot(0, qApp, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            ran = true;
            inside(*modal);
            // The dialog is rejected so that the exec started by open() returns; a modal widget
            // that is not a QDialog is left open.
            if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible()) dialog->reject();
        });
        open();
        // Fails when open() returned without running an event loop, so no modal window was seen.
        QVERIFY(ran);
    }

private slots:
    // The C locale keeps number formatting the same on every machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void cleanup()
    {
        m_form.reset();
        // The automatic answer is switched off again so the next row starts without it.
        MessageBox::SetAutoAnswer(false);
    }

    void everyWindowFollowsTheFont_data()
    {
        QTest::addColumn<QString>("theme");
        // An empty name stands for the default look.
        QTest::newRow("default look") << QString();
        // One row is added for each .asz file in the resources folder, named by its base name.
        QDirIterator themes(QStringLiteral(QUILLABY_RESOURCES "/Skins"), {QStringLiteral("*.asz")});
        while (themes.hasNext()) {
            const QString name = themes.nextFileInfo().completeBaseName();
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void everyWindowFollowsTheFont()
    {
        QFETCH(QString, theme);
        FreshStart();
        const QString folder = MakeProgramFolder(m_temp);
        QDir().mkpath(folder + QStringLiteral("/Skins"));
        // Every theme is copied beside the program, so the form can load the one named in the
        // settings.
        QDirIterator files(QStringLiteral(QUILLABY_RESOURCES "/Skins"), {QStringLiteral("*.asz")});
        while (files.hasNext()) {
            const QFileInfo file = files.nextFileInfo();
            QVERIFY(QFile::copy(file.filePath(), folder + QStringLiteral("/Skins/") + file.fileName()));
        }
        constexpr int points = 12;
        // The interface is set to 12 points; every checked control must show at least this size.
        WriteIntegers({{"Font_Charset", 1}, {"Font_Size", points}});
        {
            // The registry object is scoped, so it is closed before the form reads these settings.
            TRegistry registry;
            QVERIFY(registry.OpenKey(kSettingsKey, true));
            QVERIFY(registry.WriteString("SKM_SkinName", theme.toStdString()));
            QVERIFY(registry.WriteInteger("BTNDN", 1));
            QVERIFY(registry.WriteInteger("STYNUM", 0));
            QVERIFY(registry.WriteInteger("S_TOP", 0));
        }
        m_form = std::make_unique<TForm1>(TForm1Options{folder, m_temp.filePath(QStringLiteral("docs"))});
        QVERIFY(m_form->Started());
        // The skin manager is active exactly when a theme is named.
        QCOMPARE(m_form->SKM->Active(), !theme.isEmpty());
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QCOMPARE(m_form->font().pointSize(), points);

        // The inner OnModal runs inside the configuration dialog's callback; its timer fires in
        // the event loop opened by NewBTN, while the outer dialog is still open.
        OnModal([&] { QTest::mouseClick(m_form->PropBTN, Qt::LeftButton); },
                [&](QWidget& editor) {
                    QVERIFY(qobject_cast<TConf*>(&editor));
                    QVERIFY2(SmallerThan(editor, points).isEmpty(), qPrintable(SmallerThan(editor, points).join(QStringLiteral("; "))));
                    OnModal([&] { QTest::mouseClick(qobject_cast<TConf*>(&editor)->NewBTN, Qt::LeftButton); },
                            [&](QWidget& name) {
                                QVERIFY(qobject_cast<TPipeStyle*>(&name));
                                QVERIFY2(SmallerThan(name, points).isEmpty(), qPrintable(SmallerThan(name, points).join(QStringLiteral("; "))));
                            });
                });
        OnModal([&] { m_form->about->trigger(); }, [&](QWidget& box) { QVERIFY2(SmallerThan(box, points).isEmpty(), qPrintable(SmallerThan(box, points).join(QStringLiteral("; ")))); });
        OnModal([&] { m_form->CalcSheet1->trigger(); },
                [&](QWidget& sheet) { QVERIFY2(SmallerThan(sheet, points).isEmpty(), qPrintable(SmallerThan(sheet, points).join(QStringLiteral("; ")))); });
        // The chart window is not modal, so it is checked once it has been exposed instead of
        // through OnModal.
        m_form->FrictionChart1->trigger();
        QVERIFY(m_form->ChartForm());
        QVERIFY(QTest::qWaitForWindowExposed(m_form->ChartForm()));
        QVERIFY2(SmallerThan(*m_form->ChartForm(), points).isEmpty(), qPrintable(SmallerThan(*m_form->ChartForm(), points).join(QStringLiteral("; "))));
        // Closing the chart leaves no window open for the next row.
        m_form->ChartForm()->close();
    }
};

QTEST_MAIN(WindowFontsTest)
#include "window_fonts_test.moc"
