// Times a style change in the running main window (apply the style, refill the size list
// and the flow list, paint) for the catalogue material with the most sizes.
//
//   style_change_timing [repetitions]
//
// Runs on its own program folder and settings store in a temporary folder, so the
// user's settings are never touched.
#include "WindowBenchSupport.h"

#include "ui/DropDownComboBox.h"

#include <QLineEdit>

int main(int argc, char* argv[])
{
    bench::TWindowBench run(argc, argv);
    if (!run.largest) return 1;
    // Each change converts the entered flow to the other unit and sizes it again.
    run.WriteStyles(run.FlowUnitPair());

    const auto window = run.StartWindow();
    if (!window) return 1;
    window->findChild<QLineEdit*>(QStringLiteral("Ryuu"))->setText(QStringLiteral("60"));

    std::vector<double> times;
    for (int i = 0; i < run.repetitions; ++i) {
        window->StylCb->setCurrentIndex((i + 1) % 2);
        QElapsedTimer timer;
        timer.start();
        window->StylCbChange();
        window->repaint();
        times.push_back(bench::Milliseconds(timer));
    }
    run.Report("style change", times);
    return 0;
}
