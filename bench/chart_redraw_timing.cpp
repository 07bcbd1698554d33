// Times the friction-loss chart's redraw after a flow entry in the running main window
// (size the flow, move the design line and point, paint the chart) for the catalogue
// material with the most sizes.
//
//   chart_redraw_timing [repetitions]
//
// Runs on its own program folder and settings store in a temporary folder, so the
// user's settings are never touched.
#include "app/DropDownComboBox.h"
#include "app/Form1.h"
#include "chart/ChartForm.h"
#include "chart/FrictionChartView.h"
#include "data/Catalogue.h"
#include "data/Reporter.h"
#include "data/SelectionStyle.h"
#include "data/TextFile.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    QTemporaryDir temp;
    qputenv("XDG_CONFIG_HOME", temp.filePath(QStringLiteral("config")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 41;

    const QString binFolder = QCoreApplication::applicationDirPath();
    const QString programFolder = temp.filePath(QStringLiteral("program"));
    QDir().mkpath(programFolder);
    QFile::copy(binFolder + QStringLiteral("/Quillaby.dat"), programFolder + QStringLiteral("/Quillaby.dat"));

    TRecordingReporter reporter;
    TPipeCatalogue catalogue;
    LoadCatalogue(programFolder.toStdString(), catalogue, reporter);
    if (catalogue.empty()) {
        std::fprintf(stderr, "no catalogue in %s\n", qPrintable(binFolder));
        return 1;
    }
    const auto largest = std::max_element(catalogue.begin(), catalogue.end(),
        [](const TPipeMaterial& a, const TPipeMaterial& b) { return a.SizeCount() < b.SizeCount(); });

    // Two styles of that material that differ in their flow unit, so every change also
    // converts the entered flow and sizes it again.
    TStyleList styles;
    for (const char* flowUnit : {"3", "0"}) {
        TSelectionStyle style = NewStyle(std::string("Bench ") + flowUnit, catalogue, TCalcParameters{});
        style.Material = largest->Code;
        style.FlowUnit = flowUnit;
        style.RecVelocities.clear();
        styles.push_back(style);
    }
    WriteTextFileAtomic((programFolder + QStringLiteral("/Quillaby.cfg")).toStdString(), BuildStyleLines(styles));

    TForm1 window(TForm1Options{programFolder, temp.filePath(QStringLiteral("documents"))});
    if (!window.Started()) return 1;
    window.show();
    QApplication::processEvents();
    window.FrictionChart1->trigger();
    TChartForm* chart = window.ChartForm();
    if (!chart) return 1;
    QApplication::processEvents();
    QLineEdit* flow = window.findChild<QLineEdit*>(QStringLiteral("Ryuu"));

    // Flows across the sizes, each typed and entered as the user does.
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        flow->setText(QString::number(20 + (i * 397) % 3000));
        QElapsedTimer timer;
        timer.start();
        window.CalRyuClick();
        // The chart moves its items through posted events: let them run, then paint.
        QApplication::processEvents();
        chart->View()->viewport()->repaint();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("chart redraw after a flow entry, material %s (%zu sizes): median %.2f ms, min %.2f ms, max %.2f ms "
                "over %d runs\n",
                largest->Code.c_str(), largest->SizeCount(), times[times.size() / 2], times.front(), times.back(),
                repetitions);
    return 0;
}
