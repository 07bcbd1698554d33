// Times the system window with buildings of 2,000, 20,000 and 100,000 sections: opening the
// project file until the grid is drawn, an edit of one cell until every result, the marks and
// the pressure profile are drawn again, a paste of 1,000 rows (a new wing) and its undo, each
// until drawn, and the riser diagram drawn whole and after an edit. Every figure is given in
// processor time (user and system) and wall time.
//
//   system_edit_timing [repetitions] [sections...]
//
// Runs on its own program folder and settings store in a temporary folder, so the
// user's settings are never touched.
#include "BenchBuilding.h"
#include "WindowBenchSupport.h"

#include "chart/PressureProfileView.h"
#include "chart/RiserDiagramView.h"
#include "data/SystemProject.h"
#include "system/SectionTable.h"
#include "system/SystemForm.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>

#include <fstream>

namespace {

// Towers of 100 storeys (2,000 sections each), side by side on the one supply.
TSystemProject Building(const TSelectionStyle& style, int sections)
{
    TSystemProject p;
    p.title = "Bench tower";
    p.settings.supply = "900";
    p.hasStyle = true;
    p.style = style;
    p.sections = bench::Towers(sections);
    return p;
}

// 1,000 rows as a spreadsheet copies them: a wing of 50 storeys.
QString WingText()
{
    std::vector<TSystemSection> wing;
    bench::AddRiser(wing, "W-", 50, false);
    std::vector<QStringList> rows;
    for (const TSystemSection& s : wing) {
        QStringList cells;
        for (const std::string& field : s.fields) cells << QString::fromStdString(field);
        rows.push_back(cells);
    }
    return JoinTabText(rows);
}

std::string Count(int n)
{
    std::string text = std::to_string(n);
    for (int at = static_cast<int>(text.size()) - 3; at > 0; at -= 3) text.insert(static_cast<size_t>(at), ",");
    return text;
}

// One building: false when it did not open or size.
bool Time(const bench::TWindowBench& run, TSystemForm& system, const TSelectionStyle& style, int sections)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tower.qsys"));
    {
        const TSystemProject project = Building(style, sections);
        sections = static_cast<int>(project.sections.size());
        std::ofstream(path.toStdString(), std::ios::binary) << SystemProjectText(project);
    }
    const std::string of = " of " + Count(sections) + " sections";
    // The larger buildings take fewer runs of their slower steps.
    const int few = std::max(3, std::min(run.repetitions / 4, 200'000 / sections));
    auto drawn = [&system] {
        QApplication::processEvents();
        system.Grid->viewport()->repaint();
    };

    bench::TTimes opens;
    for (int i = 0; i < few; ++i) {
        const bench::TStopwatch watch;
        if (!system.OpenProject(path)) return false;
        drawn();
        opens.Add(watch);
    }
    if (system.Table()->rowCount() != sections || system.Result().critical < 0 || system.Result().errorCount > 0) {
        std::fprintf(stderr, "the building did not size: %d rows\n", system.Table()->rowCount());
        return false;
    }

    // Lengths typed into branches across the building, as the grid's editor commits them.
    bench::TTimes edits, calcs;
    const int length = static_cast<int>(TSystemColumn::Length);
    for (int i = 0; i < run.repetitions; ++i) {
        const int row = 1 + static_cast<int>((static_cast<long long>(i) * 397) % (sections - 1));
        const bench::TStopwatch watch;
        system.Table()->setData(system.Table()->index(row, length), QString::number(2 + i % 9));
        system.RecalculateNow();
        calcs.Add(watch);
        // What the edit changed is drawn as the event loop draws it: the grid's figures, and the
        // profile when the path's pressures moved.
        QApplication::processEvents();
        edits.Add(watch);
    }

    // The riser diagram of the building: laid out and drawn whole (fitted to its tab), and
    // again after each edit with its tab shown; then painted at full size on a middle floor.
    system.LowerTabs->setCurrentIndex(1);
    QApplication::processEvents();
    TRiserDiagramView* view = system.DiagramView;
    bench::TTimes draws, diagramEdits, redraws, builds, closeUps;
    for (int i = 0; i < few; ++i) {
        const bench::TStopwatch watch;
        view->Show(system.Sections(), system.Result(), system.Settings(), system.State(), TDiagramOptions{});
        view->repaint();
        draws.Add(watch);
    }
    for (int i = 0; i < run.repetitions; ++i) {
        const int row = 1 + static_cast<int>((static_cast<long long>(i) * 397) % (sections - 1));
        const bench::TStopwatch watch;
        system.Table()->setData(system.Table()->index(row, length), QString::number(3 + i % 9));
        system.RecalculateNow();
        // Drawn as the event loop draws it: what the edit changed of the grid and the diagram.
        const bench::TStopwatch paint;
        QApplication::processEvents();
        redraws.Add(paint);
        diagramEdits.Add(watch);
        const bench::TStopwatch build;
        view->Show(system.Sections(), system.Result(), system.Settings(), system.State(), TDiagramOptions{});
        view->repaint();
        builds.Add(build);
    }
    while (view->Zoom() < 1) {
        QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
        QApplication::sendEvent(view, &plus);
    }
    view->Select(sections / 2);
    for (int i = 0; i < run.repetitions; ++i) {
        const bench::TStopwatch watch;
        view->repaint();
        closeUps.Add(watch);
    }
    system.LowerTabs->setCurrentIndex(0);
    QApplication::processEvents();

    // A wing pasted below the last row, then undone.
    QGuiApplication::clipboard()->setText(WingText());
    bench::TTimes pastes, undos;
    for (int i = 0; i < few; ++i) {
        system.Grid->selectionModel()->clear();
        system.Grid->setCurrentIndex(QModelIndex());
        const bench::TStopwatch paste;
        system.PasteClick();
        system.RecalculateNow();
        drawn();
        pastes.Add(paste);
        if (system.Table()->rowCount() != sections + 1000 || system.Result().critical < 0) {
            std::fprintf(stderr, "the wing was not pasted: %d rows\n", system.Table()->rowCount());
            return false;
        }
        const bench::TStopwatch undo;
        system.UndoStack()->undo();
        system.RecalculateNow();
        drawn();
        undos.Add(undo);
        if (system.Table()->rowCount() != sections) return false;
    }
    run.Report("open a project" + of + " until drawn", opens);
    run.Report("edit" + of + " until results and profile are drawn", edits);
    run.Report("  of which the edit and the calculation of every result", calcs);
    run.Report("paste of 1,000 rows below" + of + " until drawn", pastes);
    run.Report("undo of that paste until drawn", undos);
    run.Report("riser diagram" + of + " laid out and drawn whole", draws);
    run.Report("riser diagram painted at full size with its labels", closeUps);
    run.Report("edit" + of + " with the riser diagram shown, until drawn", diagramEdits);
    run.Report("  of which painting what the edit changed (grid, diagram)", redraws);
    run.Report("riser diagram" + of + " laid out and drawn again after an edit", builds);
    system.UndoStack()->setClean();
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::TWindowBench run(argc, argv);
    if (!run.largest) return 1;
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i) sizes.push_back(std::max(2000, bench::CountArgument(argv[i], 2000)));
    if (sizes.empty()) sizes = {2000, 20000, 100000};
    const TStyleList styles = run.FlowUnitPair();
    run.WriteStyles(styles);
    QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/Quillaby_fixtures.dat"),
                run.programFolder + QStringLiteral("/Quillaby_fixtures.dat"));
    const auto window = run.StartWindow();
    if (!window) return 1;
    window->System1->trigger();
    TSystemForm* system = window->SystemForm();
    if (!system) return 1;
    system->resize(1200, 800);
    QApplication::processEvents();
    for (int sections : sizes)
        if (!Time(run, *system, styles.front(), sections)) return 1;
    return 0;
}
