// The sizing page: entries, histories, the size list, the result fields and the
// fixture-unit row, driven through the controls.
#include "WindowTestSupport.h"

#include "ui/DropDownComboBox.h"
#include "calc/Sizing.h"
#include "ui/Strings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

using namespace test;

// init gives each test a new window that is shown and active; m_ryuu and m_fuka are looked up
// there by object name and point into m_form, so they are valid only until cleanup closes it.
class SizingPageTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_temp;
    std::unique_ptr<TForm1> m_form;
    QLineEdit* m_ryuu = nullptr;
    QLineEdit* m_fuka = nullptr;

    // Focus comes first so that the Return key reaches the field; the key press, not setText, is
    // what the tests rely on to evaluate and record an entry.
    void Enter(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // Sends a vertical wheel turn at local point (5,5) straight to the target, synchronously; 120
    // is one notch and a positive delta turns upward.
    void Wheel(QWidget* target, int delta)
    {
        QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }

    // QUILLABY_SCREENSHOTS=folder keeps a picture of the window for a look by eye.
    void SaveLook(const QString& name)
    {
        const QString folder = qEnvironmentVariable("QUILLABY_SCREENSHOTS");
        if (!folder.isEmpty()) m_form->grab().save(QDir(folder).filePath(name));
    }

    // Geometry changes of a window reach it as window-system events.
    static void Settle()
    {
        // Posted events are delivered first, then the queue is processed, so layout and resize
        // events are handled before heights are read.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // setCurrentIndex does not emit activated, which Qt emits only on user interaction; emitting
    // it by hand makes the window react as to a user's choice.
    void ChooseStyle(int index)
    {
        auto* box = Find<TDropDownComboBox>(*m_form, "StylCb");
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

private slots:
    // The C locale makes numbers use '.' as the decimal point, as expected strings such as "3.6"
    // assume.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init()
    {
        FreshStart();
        m_form = std::make_unique<TForm1>(TForm1Options{MakeProgramFolder(m_temp), m_temp.filePath(QStringLiteral("docs"))});
        QVERIFY(m_form->Started());
        m_form->show();
        m_form->activateWindow();
        // Key clicks in the tests only reach the fields once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        m_ryuu = Find<QLineEdit>(*m_form, "Ryuu");
        m_fuka = Find<QLineEdit>(*m_form, "Fuka");
    }

    void cleanup() { CloseWindow(m_form); }

    void expressionIsEvaluatedRecordedAndSized()
    {
        // Cleared so that the later clipboard check can only pass if sizing itself copied the
        // label.
        QGuiApplication::clipboard()->clear();
        Enter(m_ryuu, QStringLiteral("30*2"));
        QCOMPARE(m_ryuu->text(), QStringLiteral("60"));
        // The history is newest first: the evaluated result, then the expression as typed.
        QCOMPARE(m_form->FlowHistory().Entries(), (QStringList{QStringLiteral("60"), QStringLiteral("30*2")}));

        auto* list = Find<QListWidget>(*m_form, "YK");
        const int chosen = list->currentRow();
        QVERIFY(chosen >= 0);
        QVERIFY(list->item(chosen)->isSelected());
        // The chosen size is the first that fits the flow; every size before it is checked not to
        // fit.
        QVERIFY(SizeFits(m_form->SizingState(), static_cast<size_t>(chosen)));
        for (int i = 0; i < chosen; ++i) QVERIFY(!SizeFits(m_form->SizingState(), static_cast<size_t>(i)));

        const QString label = list->item(chosen)->text();
        QCOMPARE(Find<QLineEdit>(*m_form, "E_K")->text(), label);
        QVERIFY(!Find<QLineEdit>(*m_form, "E_P")->text().isEmpty());
        QVERIFY(!Find<QLineEdit>(*m_form, "O_D")->text().isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), label);
        QVERIFY(MessageBox::Shown().isEmpty());
        SaveLook(QStringLiteral("sized.png"));

        // The same value again adds nothing; an entry that does not evaluate changes nothing.
        Enter(m_ryuu, QStringLiteral("60"));
        // Entering the current value again leaves the count at 2.
        QCOMPARE(m_form->FlowHistory().Count(), 2);
        Enter(m_ryuu, QStringLiteral("sqrt(-1)"));
        QCOMPARE(m_ryuu->text(), QStringLiteral("sqrt(-1)"));
        QCOMPARE(m_form->FlowHistory().Count(), 2);
    }

    void flowBeyondEverySizeIsNotFound()
    {
        Enter(m_ryuu, QStringLiteral("60"));
        const int before = Find<QListWidget>(*m_form, "YK")->currentRow();
        // 1e9 evaluates, but no size fits it: one message, the field shows the evaluated number,
        // and the list keeps its earlier choice.
        Enter(m_ryuu, QStringLiteral("1e9"));
        QCOMPARE(MessageBox::Shown(), QStringList{Str(509)});
        QCOMPARE(m_ryuu->text(), QStringLiteral("1000000000"));
        QCOMPARE(Find<QListWidget>(*m_form, "YK")->currentRow(), before);
    }

    void resultFieldsCopyOnFocus()
    {
        Enter(m_ryuu, QStringLiteral("60"));
        auto* label = Find<QLineEdit>(*m_form, "E_K");
        auto* loss = Find<QLineEdit>(*m_form, "E_P");
        // Focusing a result field copies its text to the clipboard.
        loss->setFocus();
        QCOMPARE(QGuiApplication::clipboard()->text(), loss->text());
        // A field of one character or none puts the previous text back.
        const QString previous = loss->text();
        // A one-character label does not replace the clipboard, which still holds the loss field's
        // text.
        label->setText(QStringLiteral("8"));
        label->setFocus();
        QCOMPARE(QGuiApplication::clipboard()->text(), previous);
        // Down and Up follow the tab order among the six fields.
        QTest::keyClick(label, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(loss));
        QTest::keyClick(loss, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(label));
    }

    void fixtureUnitsBecomeAFlow()
    {
        Enter(m_ryuu, QStringLiteral("60"));
        auto* valves = Find<QRadioButton>(*m_form, "K1");
        auto* tanks = Find<QRadioButton>(*m_form, "K2");
        QVERIFY(tanks->isChecked());

        Enter(m_fuka, QStringLiteral("50*2"));
        QCOMPARE(m_fuka->text(), QStringLiteral("100"));
        QCOMPARE(m_form->FixtureHistory().Entries(), (QStringList{QStringLiteral("100"), QStringLiteral("50*2")}));
        QCOMPARE(m_ryuu->text(), QStringLiteral("164")); // 164.36 L/min on the tank curve
        QVERIFY(Find<QListWidget>(*m_form, "YK")->currentRow() >= 0);

        // The click lands near the left edge, on the indicator; switching the curve recomputes the
        // flow from the same 100 fixture units.
        QTest::mouseClick(valves, Qt::LeftButton, {}, QPoint(5, valves->height() / 2));
        QVERIFY(valves->isChecked());
        QCOMPARE(m_ryuu->text(), QStringLiteral("254")); // 253.76 L/min on the valve curve
        SaveLook(QStringLiteral("fixture-units.png"));

        // A flow typed afterwards empties the fixture-unit field.
        Enter(m_ryuu, QStringLiteral("30"));
        QVERIFY(m_fuka->text().isEmpty());

        // A value just above 50000 is refused: the message is shown, the flow is emptied and no
        // size stays chosen.
        Enter(m_fuka, QStringLiteral("50000.1"));
        QCOMPARE(MessageBox::Shown(), QStringList{Str(501)});
        QVERIFY(m_ryuu->text().isEmpty());
        QCOMPARE(Find<QListWidget>(*m_form, "YK")->currentRow(), -1);
    }

    void historyKeepsTheNewestTen()
    {
        // Eleven entries are made; the oldest, "1", is dropped, so index 0 holds "11" and index 9
        // holds "2".
        for (int i = 1; i <= 11; ++i) Enter(m_ryuu, QString::number(i));
        QCOMPARE(m_form->FlowHistory().Count(), 10);
        QCOMPARE(m_form->FlowHistory().At(0), QStringLiteral("11"));
        QCOMPARE(m_form->FlowHistory().At(9), QStringLiteral("2"));
    }

    void browsingKeysWalkTheHistory()
    {
        for (const char* flow : {"10", "20", "30"}) Enter(m_ryuu, QString::fromLatin1(flow));
        const struct {
            Qt::Key key;
            const char* shows;
        } steps[] = {{Qt::Key_Down, "30"},  {Qt::Key_PageUp, "10"}, {Qt::Key_Down, "20"},
                     {Qt::Key_Up, "10"},    {Qt::Key_Up, "10"},     {Qt::Key_PageDown, "30"}};
        // The history is 30, 20, 10, newest first: Down shows 30, PageUp jumps to the oldest (10),
        // Down moves newer (20), Up moves older (10), a second Up stays at 10 without wrapping,
        // and PageDown jumps to the newest (30).
        for (const auto& step : steps) {
            QTest::keyClick(m_ryuu, step.key);
            QCOMPARE(m_ryuu->text(), QString::fromLatin1(step.shows));
        }
        // An empty history ignores the keys.
        m_fuka->setText(QStringLiteral("7"));
        QTest::keyClick(m_fuka, Qt::Key_PageUp);
        QCOMPARE(m_fuka->text(), QStringLiteral("7"));
    }

    void wheelStepsArePaced()
    {
        for (const char* flow : {"10", "20", "30"}) Enter(m_ryuu, QString::fromLatin1(flow));
        // While this timer runs, a further wheel step is dropped; once it stops, the next step is
        // taken.
        auto* timer = m_form->findChild<QTimer*>(QStringLiteral("Timer1"));
        m_ryuu->setFocus();
        QVERIFY(m_ryuu->hasFocus());
        Wheel(m_ryuu, 120); // newer from the newest wraps to the oldest
        QCOMPARE(m_ryuu->text(), QStringLiteral("10"));
        Wheel(m_ryuu, 120); // within 100 ms: dropped
        QCOMPARE(m_ryuu->text(), QStringLiteral("10"));
        QVERIFY(timer->isActive());
        // QTRY_VERIFY polls until the timer stops, for up to five seconds by default.
        QTRY_VERIFY(!timer->isActive());
        Wheel(m_ryuu, -120); // older from the oldest wraps to the newest
        QCOMPARE(m_ryuu->text(), QStringLiteral("30"));
        QTRY_VERIFY(!timer->isActive());
        Wheel(m_ryuu, 120);
        QCOMPARE(m_ryuu->text(), QStringLiteral("10"));
    }

    void wheelAfterALongerHistoryStaysInside()
    {
        // The position is shared: after browsing the flow history to its oldest entry it lies
        // beyond the end of a shorter fixture-unit history.
        for (int i = 1; i <= 5; ++i) Enter(m_ryuu, QString::number(i * 10));
        Enter(m_fuka, QStringLiteral("3"));
        Enter(m_fuka, QStringLiteral("4"));
        Enter(m_ryuu, QStringLiteral("70"));
        // The flow history holds 6 entries and the fixture-unit history 2; PageUp moves the shared
        // position to the oldest flow entry, index 5, which lies past the end of the shorter
        // history.
        QTest::keyClick(m_ryuu, Qt::Key_PageUp);
        QVERIFY(m_form->HistoryPosition() >= m_form->FixtureHistory().Count());
        m_fuka->setFocus();
        Wheel(m_fuka, 120);
        // The wheel in the fixture-unit field still shows one of that field's own entries.
        QVERIFY(m_form->FixtureHistory().Entries().contains(m_fuka->text()));
    }

    void styleChangeConvertsTheFlow()
    {
        Enter(m_ryuu, QStringLiteral("60"));
        auto* caption = Find<QLabel>(*m_form, "SYU");
        QVERIFY(caption->text().endsWith(QStringLiteral("[L/min]")));
        // The entered 60 is converted into the new style's unit and shown as 3.6, and a size is
        // chosen again.
        ChooseStyle(1);
        QCOMPARE(m_form->StyleIndex(), 1);
        QCOMPARE(m_ryuu->text(), QStringLiteral("3.6"));
        QVERIFY(caption->text().startsWith(Str(520) + QStringLiteral("[")));
        QVERIFY(!caption->text().endsWith(QStringLiteral("[L/min]")));
        QVERIFY(Find<QListWidget>(*m_form, "YK")->currentRow() >= 0);
        QCOMPARE(Find<QLabel>(*m_form, "cap1")->text(),
                 QString::fromStdString(StyleSummaryText(m_form->Styles()[1], "ENU")));

        // A style that cannot be applied leaves the page as it was.
        const QString summary = Find<QLabel>(*m_form, "cap1")->text();
        // Choosing style 2 changes neither the summary nor the flow.
        ChooseStyle(2);
        QCOMPARE(Find<QLabel>(*m_form, "cap1")->text(), summary);
        QCOMPARE(m_ryuu->text(), QStringLiteral("3.6"));
    }

    void sizeListHasSeveralColumns()
    {
        auto* list = Find<QListWidget>(*m_form, "YK");
        QCOMPARE(list->count(), static_cast<int>(m_form->SizingState().sizes.size()));
        // The column count is read from the list's "columns" property, and each cell is the
        // viewport width divided by it, rounded down.
        const int columns = list->property("columns").toInt();
        QVERIFY(columns >= 4);
        QCOMPARE(list->gridSize().width(), list->viewport()->width() / columns);
        // A large size, far right in the list, is scrolled into view when chosen.
        Enter(m_ryuu, QStringLiteral("6000"));
        const int chosen = list->currentRow();
        // The chosen index lies past what fits unscrolled: for example, with 10 visible rows and 4
        // columns it must be above 40.
        QVERIFY(chosen > list->viewport()->height() / list->gridSize().height() * columns);
        QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(chosen))));
    }

    void fixtureRowHidesAndShowsWithTheWindow()
    {
        auto* panel = Find<QWidget>(*m_form, "PS_Panel_Middle");
        auto* hide = Find<QToolButton>(*m_form, "BtnU");
        auto* show = Find<QToolButton>(*m_form, "BtnD");
        Settle();
        // Heights are read only after settling, so they are the laid-out ones.
        const int windowHeight = m_form->height();
        const int panelHeight = panel->height();

        QTest::mouseClick(hide, Qt::LeftButton);
        Settle();
        QVERIFY(!m_form->FixtureRowShown());
        QVERIFY(m_fuka->isHidden());
        QVERIFY(hide->isHidden());
        QVERIFY(!show->isHidden());
        // The panel shrinks until it ends one pixel below the hide button.
        QCOMPARE(panel->height(), hide->y() + hide->height() + 1);
        SaveLook(QStringLiteral("row-hidden.png"));
        const int shrink = panelHeight - panel->height();
        QVERIFY(shrink > 0);
        // The window shrinks by exactly as much as the panel did.
        QCOMPARE(m_form->height(), windowHeight - shrink);

        QTest::mouseClick(show, Qt::LeftButton);
        Settle();
        QVERIFY(m_form->FixtureRowShown());
        QVERIFY(!m_fuka->isHidden());
        // Showing the row again brings back both original heights exactly.
        QCOMPARE(panel->height(), panelHeight);
        QCOMPARE(m_form->height(), windowHeight);
    }
};

QTEST_MAIN(SizingPageTest)
#include "sizing_page_test.moc"
