// The friction-loss chart window: opened from the menu and its shortcut, drawn from the same
// friction loss as quillaby-cli losses, following the main window, exported as PNG and SVG.
#include "WindowTestSupport.h"

#include "app/DropDownComboBox.h"
#include "calc/NumberFormat.h"
#include "calc/Units.h"
#include "chart/ChartForm.h"
#include "chart/FrictionChartView.h"
#include "ui/Strings.h"

#include <QChart>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScatterSeries>
#include <QToolTip>

#include <nlohmann/json.hpp>

#include <cmath>

using namespace test;

class FrictionChartTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_temp;
    std::unique_ptr<TForm1> m_form;

    TChartForm* OpenChart()
    {
        QTest::keyClick(m_form.get(), Qt::Key_G, Qt::ControlModifier);
        return m_form->ChartForm();
    }

    void EnterFlow(const QString& text)
    {
        auto* ryuu = Find<QLineEdit>(*m_form, "Ryuu");
        ryuu->clear();
        QTest::keyClicks(ryuu, text);
        QTest::keyClick(ryuu, Qt::Key_Return);
    }

    // quillaby-cli losses for the applied style at one flow, as JSON.
    nlohmann::json CliLosses(double flow)
    {
        const TSizingState& st = m_form->SizingState();
        QProcess cli;
        cli.start(QStringLiteral(QUILLABY_BIN_DIR "/quillaby-cli"),
                  {QStringLiteral("losses"), QStringLiteral("--material"), QString::fromStdString(st.materialCode),
                   QStringLiteral("--flow"), QString::number(flow, 'g', 17), QStringLiteral("--flow-unit"),
                   QString::number(st.flowUnit), QStringLiteral("--loss-unit"), QString::number(st.lossUnit),
                   QStringLiteral("--method"), QString::fromStdString(st.methodText), QStringLiteral("--coefficient"),
                   QString::number(st.calc.coefficient, 'g', 17), QStringLiteral("--json")});
        cli.waitForFinished();
        return nlohmann::json::parse(cli.readAllStandardOutput().toStdString(), nullptr, false);
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init()
    {
        FreshStart();
        OpenWindow(m_form, MakeProgramFolder(m_temp), m_temp);
    }

    void cleanup() { CloseWindow(m_form); }

    void menuItemsFollowAboutAndOpenOneWindow()
    {
        const QList<QAction*> items = ContextMenuItems(*m_form);
        QCOMPARE(items.size(), 9);
        QCOMPARE(items[5], Find<QAction>(*m_form, "about"));
        QCOMPARE(items[6], Find<QAction>(*m_form, "FrictionChart1"));
        QCOMPARE(items[8], Find<QAction>(*m_form, "CalcSheet1"));
        QCOMPARE(items[6]->text(), Str(700));
        QCOMPARE(items[8]->text(), Str(701));

        TChartForm* chart = OpenChart();
        QVERIFY(chart);
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        QCOMPARE(chart->windowTitle(), Str(702));
        items[6]->trigger();  // the menu brings the same window back
        QCOMPARE(m_form->ChartForm(), chart);
    }

    // The chart's numbers are the command-line tool's: same sizes, same units, same formula.
    void seriesHoldTheNumbersOfTheLossesCommand()
    {
        TChartForm* chart = OpenChart();
        QVERIFY(chart);
        const TSizingState& st = m_form->SizingState();
        const int last = static_cast<int>(st.sizes.size()) - 1;
        QVERIFY(last > 4);
        for (int size : {0, last / 2, last}) {
            QLineSeries* series = chart->View()->SizeSeries(size);
            QVERIFY(series);
            QCOMPARE(series->name(), QString::fromStdString(SizeDisplayLabel(st.sizes[size].label, st.materialCode, st.sizeUnit)));
            for (int k : {0, series->count() / 2, series->count() - 1}) {
                const QPointF p = series->at(k);
                const nlohmann::json cli = CliLosses(p.x());
                QVERIFY2(!cli.is_discarded(), "quillaby-cli losses gave no JSON");
                QCOMPARE(QString::fromStdString(cli["sizes"][size]["loss"]),
                         QString::fromStdString(FormatSignificant(p.y(), 4, true, true)));
            }
        }
    }

    void designPointLiesOnTheChosenSizeAndFollowsTheWindow()
    {
        TChartForm* chart = OpenChart();
        QVERIFY(chart);
        QCOMPARE(chart->View()->DesignPoint()->count(), 0);  // nothing sized yet

        EnterFlow(QStringLiteral("60"));
        const int chosen = m_form->ChosenSize();
        QVERIFY(chosen >= 0);
        QScatterSeries* point = chart->View()->DesignPoint();
        QCOMPARE(point->count(), 1);
        const QPointF p = point->at(0);
        QCOMPARE(p.x(), 60.0);
        // The same loss the window shows for the chosen size...
        QCOMPARE(QString::fromStdString(FormatSignificant(p.y(), 4, true, true)), Find<QLineEdit>(*m_form, "E_P")->text());
        // ...and on that size's drawn line: between its neighbouring points on log axes.
        QLineSeries* line = chart->View()->SizeSeries(chosen);
        int k = 1;
        while (k < line->count() && line->at(k).x() < p.x()) ++k;
        QVERIFY(k < line->count());
        const QPointF a = line->at(k - 1), b = line->at(k);
        const double t = std::log(p.x() / a.x()) / std::log(b.x() / a.x());
        const double y = std::exp(std::log(a.y()) + t * std::log(b.y() / a.y()));
        QVERIFY2(std::fabs(y / p.y() - 1) < 0.005, qPrintable(QString::number(y) + QStringLiteral(" vs ") + QString::number(p.y())));
        QCOMPARE(chart->View()->DesignLine()->at(0).x(), 60.0);

        // A new flow moves the point; a style in m³/h redraws the axes in that unit.
        EnterFlow(QStringLiteral("300"));
        QCOMPARE(point->at(0).x(), 300.0);
        QVERIFY(m_form->ChosenSize() > chosen);
        QTest::keyClick(Find<TDropDownComboBox>(*m_form, "StylCb"), Qt::Key_Down);
        auto* axis = qobject_cast<QLogValueAxis*>(chart->View()->chart()->axes(Qt::Horizontal).first());
        QVERIFY(axis->titleText().contains(QStringLiteral("m³/h")));
        QCOMPARE(chart->View()->DesignPoint()->count(), 1);
        QCOMPARE(chart->View()->DesignPoint()->at(0).x(), 18.0);  // 300 L/min

        // Hovering a size's line names the size with flow, loss and velocity at the cursor.
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        TFrictionChartView* view = chart->View();
        QLineSeries* hovered = view->SizeSeries(0);
        const QPointF scene = view->chart()->mapToPosition(hovered->at(hovered->count() / 3), hovered);
        const QPoint at = view->mapFromScene(scene);
        QTest::mouseMove(view->viewport(), at + QPoint(0, 8));
        QTest::mouseMove(view->viewport(), at);
        QTRY_VERIFY(QToolTip::isVisible());
        const QString hover = QToolTip::text();
        QVERIFY2(hover.contains(Str(514)) && hover.contains(Str(515)) && hover.contains(QStringLiteral("m³/h")), qPrintable(hover));
        QVERIFY(hover.contains(hovered->name()));
    }

    void takesALightOrDarkThemeFromThePalette()
    {
        TChartForm* chart = OpenChart();
        QCOMPARE(chart->View()->chart()->theme(), QChart::ChartThemeLight);
        QPalette dark = chart->palette();
        dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        chart->setPalette(dark);
        QCOMPARE(chart->View()->chart()->theme(), QChart::ChartThemeDark);
        QVERIFY(chart->View()->SizeSeries(0));  // the lines are drawn again in the new theme
        QVERIFY(chart->View()->SizeSeries(0)->count() > 0);
    }

    void exportsWriteWholeFilesOrSaySo()
    {
        TChartForm* chart = OpenChart();
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        const QString png = m_temp.filePath(QStringLiteral("chart.png"));
        const QString svg = m_temp.filePath(QStringLiteral("chart.svg"));
        QString next = png;
        chart->SetPathAsker([&](const QString&, const QString&) { return next; });
        QTest::mouseClick(chart->PngButton(), Qt::LeftButton);
        QImage image(png);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), chart->View()->grab().size());
        next = svg;
        QTest::mouseClick(chart->SvgButton(), Qt::LeftButton);
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("<svg") && text.contains("</svg>"));
        QVERIFY(MessageBox::Shown().isEmpty());

        next = m_temp.filePath(QStringLiteral("no-such-folder/chart.png"));
        QTest::mouseClick(chart->PngButton(), Qt::LeftButton);
        QCOMPARE(MessageBox::Shown().size(), 1);
        QVERIFY(MessageBox::Shown().first().contains(QStringLiteral("no-such-folder/chart.png")));
        QVERIFY(!QFile::exists(next));
    }
};

QTEST_MAIN(FrictionChartTest)
#include "friction_chart_test.moc"
