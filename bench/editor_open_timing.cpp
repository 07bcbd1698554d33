// Times opening the style editor: construction (every control, the installed font families,
// the working list) until its first paint, for a current style of the catalogue material
// with the most sizes, shown with its recommended-velocity grid.
//
//   editor_open_timing [repetitions]
//
// Runs on its own program folder and settings store in a temporary folder, so the
// user's settings are never touched.
#include "WindowBenchSupport.h"

#include "ui/DropDownComboBox.h"
#include "editor/Conf.h"

#include <QEvent>

namespace {

// Notes the first paint of the watched window.
class TPaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    bench::TWindowBench run(argc, argv);
    if (!run.largest) return 1;
    TSelectionStyle style = NewStyle("Bench", run.catalogue, TCalcParameters{});
    style.Material = run.largest->Code;
    style.SelectType = "2";
    style.RecVelocities.clear();
    TStyleList styles{style};
    for (int i = 1; i < 20; ++i) styles.push_back(NewStyle("Bench " + std::to_string(i), run.catalogue, TCalcParameters{}));
    run.WriteStyles(styles);

    const auto window = run.StartWindow();
    if (!window) return 1;

    std::vector<double> times;
    int families = 0;
    for (int i = 0; i < run.repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        TConf editor(window->EditorHost(), window.get());
        TPaintWatch watch;
        editor.installEventFilter(&watch);
        editor.show();
        while (!watch.painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        times.push_back(bench::Milliseconds(timer));
        families = editor.CBFontname->count();
        editor.hide();
    }
    run.Report("style editor open until first paint", times, ", " + std::to_string(families) + " font families listed");
    return 0;
}
