// Times opening the style editor: construction (every control, the installed font families,
// the working list) until its first paint, for a current style of the catalogue material
// with the most sizes, shown with its recommended-velocity grid.
//
//   editor_open_timing [repetitions]
//
// Runs on its own program folder and settings store in a temporary folder, so the
// user's settings are never touched.
#include "app/DropDownComboBox.h"
#include "app/Form1.h"
#include "data/Catalogue.h"
#include "data/Reporter.h"
#include "data/SelectionStyle.h"
#include "data/TextFile.h"
#include "editor/Conf.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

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
    TSelectionStyle style = NewStyle("Bench", catalogue, TCalcParameters{});
    style.Material = largest->Code;
    style.SelectType = "2";
    style.RecVelocities.clear();
    TStyleList styles{style};
    for (int i = 1; i < 20; ++i) styles.push_back(NewStyle("Bench " + std::to_string(i), catalogue, TCalcParameters{}));
    WriteTextFileAtomic((programFolder + QStringLiteral("/Quillaby.cfg")).toStdString(), BuildStyleLines(styles));

    TForm1 window(TForm1Options{programFolder, temp.filePath(QStringLiteral("documents"))});
    if (!window.Started()) return 1;
    window.show();
    QApplication::processEvents();

    std::vector<double> times;
    int families = 0;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        TConf editor(window);
        TPaintWatch watch;
        editor.installEventFilter(&watch);
        editor.show();
        while (!watch.painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        families = editor.CBFontname->count();
        editor.hide();
    }
    std::sort(times.begin(), times.end());
    std::printf("style editor open until first paint, material %s (%zu sizes), %d font families listed: "
                "median %.2f ms, min %.2f ms, max %.2f ms over %d runs\n",
                largest->Code.c_str(), largest->SizeCount(), families, times[times.size() / 2], times.front(),
                times.back(), repetitions);
    return 0;
}
