// Start-up, window state and the saving at exit of the main window.
#include "WindowTestSupport.h"

#include "ui/DropDownComboBox.h"
#include "data/StringTable.h"
#include "ui/Strings.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

using namespace test;

// Qt Test fixture for start-up and exit. The window's stored state is read back only after
// form.reset(), because destroying the window is what saves it. noStyleAnywhereEndsTheStart shows
// that a window which never started saves nothing.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_temp;

    // Builds the window without showing it. styles sets the style list placed in the program
    // folder, and an empty list is how a failed start is provoked.
    std::unique_ptr<TForm1> Start(const TStyleList& styles = TestStyles())
    {
        QTemporaryDir* temp = &m_temp;
        return std::make_unique<TForm1>(
            TForm1Options{MakeProgramFolder(*temp, styles), temp->filePath(QStringLiteral("docs"))});
    }

    // Returns the full geometry of the primary screen, not its available area, which is what the
    // centring and right-edge expectations use.
    static QSize ScreenSize() { return QGuiApplication::primaryScreen()->geometry().size(); }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init()
    {
        FreshStart();
    }

    void cleanup() { MessageBox::SetAutoAnswer(false); }

    void everyStringNumberHasItsEnglishText()
    {
        int count = 0;
        // StringNumbers returns the table and fills count through its reference.
        const int* numbers = StringNumbers(count);
        QVERIFY(count > 100);
        for (int i = 0; i < count; ++i) {
            // Every number must have non-empty English text, and the numbers must be strictly
            // ascending, so no number appears twice. An unknown number such as 99999 yields an
            // empty string.
            QVERIFY2(!Str(numbers[i]).isEmpty(), qPrintable(QString::number(numbers[i])));
            if (i > 0) QVERIFY(numbers[i - 1] < numbers[i]);
        }
        QCOMPARE(Str(89), QStringLiteral("ENU"));
        QCOMPARE(Str(96), QStringLiteral("\\Norvane\\Quillaby"));
        QVERIFY(Str(99999).isEmpty());
    }

    void firstStart()
    {
        // A font small enough that the window's controls do not force it larger.
        const QFont designed = QApplication::font();
        // The small font is set just before construction and restored right after, so only the
        // window's construction sees it.
        QApplication::setFont(QFont(designed.family(), 5));
        auto form = Start();
        QApplication::setFont(designed);
        QVERIFY(form->Started());
        QCOMPARE(form->LangIndex(), 0);
        QVERIFY(Find<QAction>(*form, "English1")->isChecked());
        QVERIFY(Find<QAction>(*form, "Skin00")->isChecked());
        QVERIFY(!Find<QAction>(*form, "Japanese1")->isVisible());
        QVERIFY(!Find<QAction>(*form, "topview")->isChecked());
        QCOMPARE(Find<TDropDownComboBox>(*form, "StylCb")->currentIndex(), 0);
        QCOMPARE(Find<TDropDownComboBox>(*form, "StylCb")->count(), 3);
        QVERIFY(form->FixtureRowShown());
        // The config folder is the docs path with a trailing slash, and the start creates that
        // folder.
        QCOMPARE(QString::fromStdString(form->ConfigFolder()), m_temp.filePath(QStringLiteral("docs")) + u'/');
        QVERIFY(QDir(m_temp.filePath(QStringLiteral("docs"))).exists());
        QVERIFY(Find<QToolButton>(*form, "PropBTN")->isEnabled());  // the style editor opens from it
        QVERIFY(Find<QLineEdit>(*form, "Ryuu")->text().isEmpty());

        const int ppi = static_cast<int>(form->screen()->logicalDotsPerInch());
        // The expected size scales a 260×300 design by ppi/96 with integer division: 144 ppi gives
        // 390×450, centred on the primary screen.
        const QSize client(260 * ppi / 96, 300 * ppi / 96);
        QCOMPARE(form->size(), client);
        QCOMPARE(form->pos(), QPoint((ScreenSize().width() - client.width()) / 2, (ScreenSize().height() - client.height()) / 2));

        form.reset();
        // On a first start the saved values are the defaults: BTNDN 1 because the fixture row was
        // shown, and the centred size.
        QCOMPARE(ReadInteger("Lang"), 0);
        QCOMPARE(ReadInteger("STYNUM"), 0);
        QCOMPARE(ReadInteger("BTNDN"), 1);
        QCOMPARE(ReadInteger("S_TOP"), 0);
        QCOMPARE(ReadInteger("Width"), client.width());
        QCOMPARE(ReadInteger("Height"), client.height());
    }

    void secondStartRestoresTheStoredState_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("expectedLeft");
        const int sw = QGuiApplication::primaryScreen()->geometry().width();
        QTest::newRow("inside") << 40 << 40;
        // Storing sw − 100 would leave only 100 pixels of the 300-wide window on screen, so it is
        // pulled back to sw − 300, flush with the right edge. A negative left, as with a monitor
        // placed to the left, is clamped to 0.
        QTest::newRow("past the right edge") << sw - 100 << sw - 300;
        QTest::newRow("monitor at the left") << -1200 << 0;
    }

    void secondStartRestoresTheStoredState()
    {
        QFETCH(int, left);
        QFETCH(int, expectedLeft);
        // Every key of both groups is written, because a group stops at its first missing value.
        // BTNDN 0 hides the fixture row and Fuka but leaves BtnD visible.
        WriteIntegers({{"Lang", 7}, {"Top", 30}, {"Left", left}, {"Width", 300}, {"Height", 340}, {"Mid_ht", 0},
                       {"BTNDN", 0}, {"STYNUM", 1}, {"S_TOP", 0}});
        auto form = Start();
        QVERIFY(form->Started());
        QCOMPARE(form->pos(), QPoint(expectedLeft, 30));
        QCOMPARE(form->size(), QSize(300, 340));
        // Language index 7 is kept and written back at exit, while the English item stays checked.
        QCOMPARE(form->LangIndex(), 7);
        QVERIFY(Find<QAction>(*form, "English1")->isChecked());
        QCOMPARE(Find<TDropDownComboBox>(*form, "StylCb")->currentIndex(), 1);
        QCOMPARE(form->StyleIndex(), 1);
        QVERIFY(!form->FixtureRowShown());
        QVERIFY(Find<QLineEdit>(*form, "Fuka")->isHidden());
        QVERIFY(!Find<QToolButton>(*form, "BtnD")->isHidden());

        form.reset();
        QCOMPARE(ReadInteger("Lang"), 7);
        QCOMPARE(ReadInteger("STYNUM"), 1);
        QCOMPARE(ReadInteger("BTNDN"), 0);
        // The saved Left is the corrected position, not the stored one.
        QCOMPARE(ReadInteger("Left"), expectedLeft);
    }

    void groupsStopAtTheirFirstMissingValue()
    {
        // No Top: none of the placement is applied, Mid_ht included. No BTNDN: STYNUM is not read.
        WriteIntegers({{"Left", 5}, {"Width", 500}, {"Height", 500}, {"Mid_ht", 77}, {"STYNUM", 1}, {"S_TOP", 1}});
        auto form = Start();
        QVERIFY(form->size() != QSize(500, 500));
        QVERIFY(Find<QWidget>(*form, "PS_Panel_Middle")->maximumHeight() != 77);
        QCOMPARE(form->StyleIndex(), 0);
        QVERIFY(!Find<QAction>(*form, "topview")->isChecked());
    }

    void storedStyleNumberOutsideTheListSelectsTheFirst()
    {
        // With the test list holding three styles, a stored number of 7 falls back to style 0 in
        // both the window and the combo box.
        WriteIntegers({{"BTNDN", 1}, {"STYNUM", 7}});
        auto form = Start();
        QCOMPARE(form->StyleIndex(), 0);
        QCOMPARE(Find<TDropDownComboBox>(*form, "StylCb")->currentIndex(), 0);
    }

    void interfaceFont_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<int>("expectedSize"); // 0: the designed size
        // An upper-case B and U turn on bold and underline, while lower case leaves the font
        // regular. Sizes 4 and 15 are used; 3 and 16 fall back to the application font's size.
        QTest::newRow("bold and underlined") << QStringLiteral("BU") << 12 << true << true << 12;
        QTest::newRow("lower case is regular") << QStringLiteral("bu") << 4 << false << false << 4;
        QTest::newRow("15 is used") << QString() << 15 << false << false << 15;
        QTest::newRow("3 is too small") << QString() << 3 << false << false << 0;
        QTest::newRow("16 is too large") << QString() << 16 << false << false << 0;
    }

    void interfaceFont()
    {
        QFETCH(QString, style);
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        QFETCH(int, expectedSize);
        {
            TRegistry registry;
            QVERIFY(registry.OpenKey(kSettingsKey, true));
            QVERIFY(registry.WriteInteger("Font_Charset", 1));
            QVERIFY(registry.WriteString("Font_Name", "DejaVu Sans"));
            QVERIFY(registry.WriteInteger("Font_Size", size));
            QVERIFY(registry.WriteString("Font_Style", style.toStdString()));
        }
        auto form = Start();
        QCOMPARE(form->font().family(), QStringLiteral("DejaVu Sans"));
        // An expected size of 0 means the application font's point size.
        QCOMPARE(form->font().pointSize(), expectedSize ? expectedSize : QApplication::font().pointSize());
        QCOMPARE(form->font().bold(), bold);
        QCOMPARE(form->font().underline(), underline);
    }

    void fontNameIsNotReadWithoutACharacterSet()
    {
        // Only Font_Name is stored, with no Font_Charset, so the window must keep the application
        // font's family.
        TRegistry registry;
        QVERIFY(registry.OpenKey(kSettingsKey, true));
        QVERIFY(registry.WriteString("Font_Name", "DejaVu Serif"));
        auto form = Start();
        QCOMPARE(form->font().family(), QApplication::font().family());
    }

    void textsComeFromTheStringTable()
    {
        auto form = Start();
        // The header text only has to begin with string 520; the other texts must match exactly.
        QVERIFY(Find<QLabel>(*form, "SYU")->text().startsWith(Str(520)));
        QCOMPARE(Find<QLabel>(*form, "L_fxu")->text(), QStringLiteral("Fixture Units"));
        QCOMPARE(Find<QRadioButton>(*form, "K1")->text(), QStringLiteral("(1) for flushometer valves"));
        QCOMPARE(Find<QLabel>(*form, "Label9")->text(), QStringLiteral("Flow Velocity"));
        QCOMPARE(Find<QLabel>(*form, "Label2")->toolTip(), QStringLiteral("Inside Diameter"));
        QCOMPARE(Find<QToolButton>(*form, "PropBTN")->toolTip(), QStringLiteral("Settings"));
        QCOMPARE(Find<QAction>(*form, "topview")->text(), QStringLiteral("View on Top &Most"));
        QCOMPARE(Find<QAction>(*form, "Chinese1")->text(), QStringLiteral("&Chinese-simp"));
        QCOMPARE(Find<QAction>(*form, "about")->text(), QStringLiteral("&About..."));
    }

    void noStyleAnywhereEndsTheStart()
    {
        // An empty style list stops the start, after two messages are shown in this order.
        auto form = Start(TStyleList{});
        QVERIFY(!form->Started());
        QCOMPARE(MessageBox::Shown(), (QStringList{Str(503), Str(575)}));
        form.reset();
        // A start that never showed the window leaves the stored state alone.
        QCOMPARE(ReadInteger("STYNUM", -1), -1);
    }

    void keepOnTopIsRestoredAndSaved()
    {
        // BTNDN and STYNUM are written because S_TOP is read only once the group gets past them.
        WriteIntegers({{"BTNDN", 1}, {"STYNUM", 0}, {"S_TOP", 1}});
        auto form = Start();
        QVERIFY(Find<QAction>(*form, "topview")->isChecked());
        QVERIFY(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Triggering the checked item turns it off and drops the stay-on-top flag at once.
        // Destroying the window then saves S_TOP as 0.
        Find<QAction>(*form, "topview")->trigger();
        QVERIFY(!form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        form.reset();
        QCOMPARE(ReadInteger("S_TOP"), 0);
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
