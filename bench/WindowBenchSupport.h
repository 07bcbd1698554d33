#pragma once
// Shared set-up and report of the programs that time work in the running main window: a
// program folder and settings store of their own in a temporary folder, so the user's
// settings are never touched, holding the catalogue of the build and the styles of the run.
#include "BenchCatalogue.h"

#include "app/Form1.h"
#include "data/SelectionStyle.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace bench {

inline double Milliseconds(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

namespace detail {

// Both variables are read when the application starts, so this comes before it.
struct TTemporaryHome {
    QTemporaryDir temp;
    TTemporaryHome()
    {
        qputenv("XDG_CONFIG_HOME", temp.filePath(QStringLiteral("config")).toUtf8());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    }
};

} // namespace detail

// The one argument of a timing program is how often it repeats what it times (41 by default).
class TWindowBench : private detail::TTemporaryHome {
public:
    TWindowBench(int& argc, char* argv[])
        : m_application(argc, argv), repetitions(argc > 1 ? std::max(1, atoi(argv[1])) : 41),
          programFolder(temp.filePath(QStringLiteral("program")))
    {
        const QString binFolder = QCoreApplication::applicationDirPath();
        QDir().mkpath(programFolder);
        QFile::copy(binFolder + QStringLiteral("/Quillaby.dat"), programFolder + QStringLiteral("/Quillaby.dat"));
        TRecordingReporter reporter;
        LoadCatalogue(programFolder.toStdString(), catalogue, reporter);
        if (catalogue.empty()) std::fprintf(stderr, "no catalogue in %s\n", qPrintable(binFolder));
        else largest = &LargestMaterial(catalogue);
    }

private:
    QApplication m_application;

public:
    const int repetitions;
    const QString programFolder;
    TPipeCatalogue catalogue;
    const TPipeMaterial* largest = nullptr; // null without a catalogue: nothing to time

    void WriteStyles(const TStyleList& styles) const
    {
        WriteTextFileAtomic((programFolder + QStringLiteral("/Quillaby.cfg")).toStdString(), BuildStyleLines(styles));
    }

    // Two styles of the largest material that differ in their flow unit, so every change
    // between them also converts the entered flow and sizes it again.
    TStyleList FlowUnitPair() const
    {
        TStyleList styles;
        for (const char* flowUnit : {"3", "0"}) {
            TSelectionStyle style = NewStyle(std::string("Bench ") + flowUnit, catalogue, TCalcParameters{});
            style.Material = largest->Code;
            style.FlowUnit = flowUnit;
            style.RecVelocities.clear();
            styles.push_back(style);
        }
        return styles;
    }

    // The window on the program folder, shown and painted; null when it did not start.
    std::unique_ptr<TForm1> StartWindow() const
    {
        auto window =
            std::make_unique<TForm1>(TForm1Options{programFolder, temp.filePath(QStringLiteral("documents"))});
        if (!window->Started()) return nullptr;
        window->show();
        QApplication::processEvents();
        return window;
    }

    // One line: what was timed, the largest material, then the median and the spread.
    void Report(const std::string& what, std::vector<double> times, const std::string& more = "") const
    {
        std::sort(times.begin(), times.end());
        std::printf("%s, material %s (%zu sizes)%s: median %.2f ms, min %.2f ms, max %.2f ms over %d runs\n",
                    what.c_str(), largest->Code.c_str(), largest->SizeCount(), more.c_str(), times[times.size() / 2],
                    times.front(), times.back(), repetitions);
    }
};

} // namespace bench
