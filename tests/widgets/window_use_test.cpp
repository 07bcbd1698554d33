// The main window as a user meets it: where the keyboard and the wheel go, what a page
// switch leaves alone, where the window appears and what it stores, and whether every
// result can be read.
#include "WindowTestSupport.h"

#include "ui/DropDownComboBox.h"
#include "app/LayoutRules.h"
#include "ui/Strings.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <limits>

using namespace test;
using namespace Qt::StringLiterals;

class WindowUseTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_temp;
    std::unique_ptr<TForm1> m_form;

    // Starts the window with what the store holds, shows it and waits until it can take keys.
    void Start(const TStyleList& styles = TestStyles())
    {
        m_form = std::make_unique<TForm1>(
            TForm1Options{MakeProgramFolder(m_temp, styles), m_temp.filePath(QStringLiteral("docs"))});
        QVERIFY(m_form->Started());
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        Settle();
    }

    template <typename T> T* Control(const char* name) { return Find<T>(*m_form, name); }
    QLineEdit* Ryuu() { return Control<QLineEdit>("Ryuu"); }
    QListWidget* YK() { return Control<QListWidget>("YK"); }

    // Geometry changes of a window reach it as window-system events.
    static void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // Types into whatever has the keyboard focus, as a user does.
    static void TypeIntoFocus(const QString& text)
    {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClicks(focus, text);
    }

    static void Wheel(QWidget* target, int delta)
    {
        const QPointF inside(target->width() / 2.0, target->height() / 2.0);
        QWheelEvent event(inside, target->mapToGlobal(inside), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }

    void Enter(const QString& flow)
    {
        Ryuu()->setFocus();
        Ryuu()->setText(flow);
        QTest::keyClick(Ryuu(), Qt::Key_Return);
    }

    void ChooseStyle(int index)
    {
        auto* box = Control<TDropDownComboBox>("StylCb");
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // Room for text inside a line edit: its width less the frame and the edit's own margins.
    static int TextRoom(const QLineEdit* field)
    {
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        const QMargins margins = field->textMargins();
        return contents.width() - margins.left() - margins.right() - 2 * 2; // 2: the edit's inner margin
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { FreshStart(); }

    void cleanup() { CloseWindow(m_form); }

    void startsWithTheFocusOnTheFlowField()
    {
        Start();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Ryuu()));
        TypeIntoFocus(QStringLiteral("60"));
        QCOMPARE(Ryuu()->text(), QStringLiteral("60"));
    }

    void flowListPageTakesTheKeyboard()
    {
        Start();
        Enter(QStringLiteral("10"));
        const QString results = Control<QLineEdit>("E_P")->text();
        Control<QToolButton>("NextPage")->click();
        Settle();
        auto* grid = Control<QTableWidget>("KeiG");
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));

        // Digits, Enter and the wheel on the flow list reach nothing of the sizing page.
        TypeIntoFocus(QStringLiteral("99"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        Wheel(grid->viewport(), 120);
        Wheel(m_form.get(), -120);
        QCOMPARE(Ryuu()->text(), QStringLiteral("10"));
        QCOMPARE(Control<QLineEdit>("E_P")->text(), results);
        QVERIFY(MessageBox::Shown().isEmpty());

        // Keys sent to the hidden field itself are refused too.
        QTest::keyClicks(Ryuu(), QStringLiteral("99"));
        QTest::keyClick(Ryuu(), Qt::Key_Up);
        QCOMPARE(Ryuu()->text(), QStringLiteral("10"));

        Control<QToolButton>("PrevPage")->click();
        Settle();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Ryuu()));
    }

    void pageSwitchLeavesTheWindowSize_data()
    {
        QTest::addColumn<QSize>("userSize"); // empty: as started
        QTest::newRow("fresh start") << QSize();
        QTest::newRow("set by the user") << QSize(420, 360);
        QTest::newRow("smallest") << QSize(1, 1);
    }

    void pageSwitchLeavesTheWindowSize()
    {
        QFETCH(QSize, userSize);
        Start();
        if (userSize.isValid()) {
            m_form->resize(userSize);
            Settle();
        }
        const QSize before = m_form->size();
        const int listHeight = YK()->height();
        for (const char* item : {"FlowList1", "PipeSize1", "FlowList1"}) {
            Control<QAction>(item)->trigger();
            Settle();
            QCOMPARE(m_form->size(), before);
        }
        Control<QToolButton>("PrevPage")->click();
        Settle();
        QCOMPARE(m_form->size(), before);
        QCOMPARE(YK()->height(), listHeight);
        m_form.reset();
        QCOMPARE(ReadInteger("Height"), before.height());
    }

    void framePositionRules_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QSize>("frame"); // the client size grown by the frame margins
        QTest::addColumn<QPoint>("clamped");
        QTest::addColumn<QPoint>("centred");
        // A 1280 × 900 screen and a frame of 1, 20, 1 and 5 pixels (left, top, right, bottom).
        QTest::newRow("inside") << QPoint(40, 30) << QSize(315, 332) << QPoint(40, 30) << QPoint(482, 284);
        QTest::newRow("bottom right: 300 × 300 client at 1200, 800")
            << QPoint(1200, 800) << QSize(302, 325) << QPoint(978, 575) << QPoint(489, 287);
        QTest::newRow("monitor at the left, above") << QPoint(-1200, -5) << QSize(302, 325) << QPoint(0, 0)
                                                    << QPoint(489, 287);
        QTest::newRow("larger than the screen") << QPoint(10, 10) << QSize(1400, 1000) << QPoint(0, 0) << QPoint(0, 0);
    }

    void framePositionRules()
    {
        QFETCH(QPoint, stored);
        QFETCH(QSize, frame);
        QFETCH(QPoint, clamped);
        QFETCH(QPoint, centred);
        const QSize screen(1280, 900);
        QCOMPARE(ClampedFramePosition(stored, frame, screen), clamped);
        QCOMPARE(CentredFramePosition(frame, screen), centred);
    }

    void chartOpensBesideTheWindow_data()
    {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QPoint>("chart");
        // A 760 × 600 chart frame on a 1280 × 900 screen.
        QTest::newRow("room at the right") << QRect(100, 50, 342, 330) << QPoint(442, 50);
        QTest::newRow("no room at the right, room at the left") << QRect(800, 50, 342, 330) << QPoint(40, 50);
        QTest::newRow("room on neither side") << QRect(500, 400, 342, 330) << QPoint(520, 300);
    }

    void chartOpensBesideTheWindow()
    {
        QFETCH(QRect, owner);
        QFETCH(QPoint, chart);
        QCOMPARE(BesideFramePosition(owner, QSize(760, 600), QSize(1280, 900)), chart);
    }

    void wholeFrameIsPlacedOnTheScreen_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QMargins>("margins"); // empty: those the window system reports
        QTest::newRow("first start") << false << QMargins();
        QTest::newRow("first start, title bar of 20") << false << QMargins(1, 20, 1, 5);
        QTest::newRow("stored at the bottom right") << true << QMargins();
        QTest::newRow("stored at the bottom right, title bar of 20") << true << QMargins(1, 20, 1, 5);
    }

    void wholeFrameIsPlacedOnTheScreen()
    {
        QFETCH(bool, stored);
        QFETCH(QMargins, margins);
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        // Smaller than the layout allows, so the window is shown larger than stored.
        if (stored)
            WriteIntegers({{"Top", screen.height() - 100}, {"Left", screen.width() - 100}, {"Width", 100},
                           {"Height", 100}, {"Mid_ht", 0}});
        Start();
        if (!margins.isNull()) m_form->PlaceFrame(margins);
        else margins = m_form->windowHandle()->frameMargins();
        const QRect frame(m_form->pos(), m_form->size().grownBy(margins));
        QVERIFY2(QRect(QPoint(0, 0), screen).contains(frame), qPrintable(QStringLiteral("frame at %1, %2, %3 × %4")
                                                                            .arg(frame.x())
                                                                            .arg(frame.y())
                                                                            .arg(frame.width())
                                                                            .arg(frame.height())));
        if (stored) {
            QCOMPARE(frame.right() + 1, screen.width());
            QCOMPARE(frame.bottom() + 1, screen.height());
        } else {
            QCOMPARE(frame.x(), (screen.width() - frame.width()) / 2);
            QCOMPARE(frame.y(), (screen.height() - frame.height()) / 2);
        }
    }

    void unmovedWindowStoresThePositionItRead()
    {
        // Stored smaller than the layout allows; a window system with a 20 pixel title bar.
        WriteIntegers({{"Top", 280}, {"Left", 309}, {"Width", 100}, {"Height", 100}, {"Mid_ht", 0}});
        Start();
        QVERIFY(m_form->height() > 100);
        m_form->PlaceFrame(QMargins(1, 20, 1, 5));
        Settle();
        m_form.reset();
        QCOMPARE(ReadInteger("Left"), 309);
        QCOMPARE(ReadInteger("Top"), 280);
    }

    void storedPlacementOutOfAnyScreen_data()
    {
        constexpr int most = std::numeric_limits<int>::max();
        constexpr int least = std::numeric_limits<int>::min();
        QTest::addColumn<QList<int>>("stored"); // Top, Left, Width, Height, Mid_ht
        QTest::newRow("a panel as high as int goes") << QList<int>{10, 10, 400, 500, 0x7fffffff};
        QTest::newRow("a window of 100000 pixels") << QList<int>{10, 10, 100000, 100000, 200};
        QTest::newRow("all negative") << QList<int>{-100000, -100000, -100000, -100000, -100000};
        QTest::newRow("the ends of int") << QList<int>{least, most, most, least, most};
        QTest::newRow("the other ends of int") << QList<int>{most, least, least, most, least};
    }

    // Whatever the store holds, the window is drawn on the screen at no more than its size.
    void storedPlacementOutOfAnyScreen()
    {
        QFETCH(QList<int>, stored);
        WriteIntegers({{"Top", stored[0]}, {"Left", stored[1]}, {"Width", stored[2]}, {"Height", stored[3]},
                       {"Mid_ht", stored[4]}});
        Start();
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        const QSize size = m_form->size();
        QVERIFY2(size.width() <= screen.width() && size.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1 × %2").arg(size.width()).arg(size.height())));
        QVERIFY(m_form->x() >= 0 && m_form->y() >= 0);
        QVERIFY(!m_form->grab().isNull());
        m_form.reset();
        for (const char* name : {"Top", "Left", "Width", "Height", "Mid_ht"}) {
            const int value = ReadInteger(name);
            QVERIFY2(value >= 0 && value <= std::max(screen.width(), screen.height()), name);
        }
    }

    void wheelOverAnUnfocusedStyleBoxLeavesTheStyle()
    {
        Start();
        for (const char* flow : {"3000", "20"}) Enter(QString::fromLatin1(flow));
        auto* box = Control<TDropDownComboBox>("StylCb");
        Ryuu()->setFocus();
        Wheel(box, -120);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(m_form->StyleIndex(), 0);
        QVERIFY(Ryuu()->text() == QStringLiteral("20") || Ryuu()->text() == QStringLiteral("3000"));

        // With the focus the wheel chooses the style, as the keys do.
        box->setFocus();
        QTRY_VERIFY(!m_form->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
        Wheel(box, -120);
        QCOMPARE(box->currentIndex(), 1);
        QCOMPARE(m_form->StyleIndex(), 1);
    }

    void newSizeListStartsAtItsFirstSize()
    {
        // Two styles in the same flow unit, so that nothing is sized again on the change.
        TSelectionStyle plastic = NewStyle("Plastic");
        plastic.Material = "VP";
        Start({NewStyle("Steel"), plastic});
        Enter(QStringLiteral("8000"));
        QVERIFY(YK()->horizontalScrollBar()->value() > 0);
        Ryuu()->clear();
        ChooseStyle(1);
        Settle();
        QCOMPARE(YK()->currentRow(), -1);
        QCOMPARE(YK()->horizontalScrollBar()->value(), 0);
        QVERIFY(YK()->viewport()->rect().contains(YK()->visualItemRect(YK()->item(0))));
    }

    void sizeListAndResultFieldsAgree()
    {
        Start();
        // Tab from the last curve choice into the list.
        auto* tanks = Control<QRadioButton>("K2");
        tanks->setFocus();
        QTest::keyClick(tanks, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(YK()));
        const QList<QListWidgetItem*> selected = YK()->selectedItems();
        const QString shown = Control<QLineEdit>("E_K")->text();
        QCOMPARE(shown, selected.isEmpty() ? QString() : selected.first()->text());

        // Moving through the list selects and shows the same size.
        QTest::keyClick(YK(), Qt::Key_Down);
        QCOMPARE(YK()->selectedItems().size(), 1);
        QCOMPARE(Control<QLineEdit>("E_K")->text(), YK()->selectedItems().first()->text());
    }

    void smallestWindowShowsAWholeRowOfSizes()
    {
        Start();
        m_form->resize(1, 1);
        Settle();
        QVERIFY(YK()->horizontalScrollBar()->isVisible());
        const int rowHeight = YK()->gridSize().height();
        QVERIFY2(YK()->viewport()->height() >= rowHeight,
                 qPrintable(QStringLiteral("%1 high for rows of %2").arg(YK()->viewport()->height()).arg(rowHeight)));
        // The first size where it belongs, at the left of the first column.
        QCOMPARE(YK()->horizontalScrollBar()->value(), 0);
        QCOMPARE(YK()->visualItemRect(YK()->item(0)).topLeft(), QPoint(0, 0));
    }

    void resultFieldsShowTheirWholeText()
    {
        Start();
        m_form->resize(1, m_form->height());
        Settle();
        // The widest texts the number formatting gives the loss and velocity (and the size
        // label beside them), and the dimensions.
        const struct {
            QStringList fields, texts;
        } groups[] = {
            {{u"E_K"_s, u"E_P"_s, u"E_V"_s},
             {u"0.8325"_s, u"0.09991"_s, u"1.52E+10"_s, u"0.001234"_s, u"4.56E-04"_s, u"999,999"_s}},
            {{u"O_D"_s, u"I_D"_s, u"W_T"_s}, {u"0.8750"_s, u"1,016"_s, u"508.0"_s}},
        };
        for (const auto& group : groups)
            for (const QString& name : group.fields) {
                auto* field = Control<QLineEdit>(qPrintable(name));
                for (const QString& text : group.texts) {
                    const int width = field->fontMetrics().horizontalAdvance(text);
                    const QString what = QStringLiteral("%1: \"%2\" is %3 wide in %4");
                    QVERIFY2(width <= TextRoom(field),
                             qPrintable(what.arg(name, text).arg(width).arg(TextRoom(field))));
                }
            }
        // A sized value reads from its first digit.
        Enter(QStringLiteral("60"));
        for (const char* name : {"E_P", "E_V"}) QCOMPARE(Control<QLineEdit>(name)->cursorPosition(), 0);
    }
};

QTEST_MAIN(WindowUseTest)
#include "window_use_test.moc"
