// The riser diagram: in the system window beside the profile, sharing the grid's selection,
// following edits, showing faulty rows, saved as files; and from quillaby-cli system --diagram.
#include "WindowTestSupport.h"

#include "chart/RiserDiagramView.h"
#include "system/SectionTable.h"
#include "system/SystemForm.h"
#include "ui/FileDialog.h"
#include "ui/Strings.h"

#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QTabWidget>
#include <QTableView>
#include <QUndoStack>

#include <algorithm>
#include <tuple>

using namespace test;

namespace {

constexpr int kId = static_cast<int>(TSystemColumn::Section);
constexpr int kFrom = static_cast<int>(TSystemColumn::From);
constexpr int kSize = kInputColumnCount + static_cast<int>(TResultColumn::Size);
const QString kBuilding = QStringLiteral(QUILLABY_RESOURCES "/../docs/examples/building.qsys");

int Named(const TRiserDiagram& d, const QString& id)
{
    for (size_t i = 0; i < d.Pipes().size(); ++i)
        if (d.Pipes()[i].id == id) return static_cast<int>(i);
    return -1;
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class RiserDiagramTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_temp;
    QString m_program;
    std::unique_ptr<TForm1> m_form;

    // The window with the example building, its diagram's tab shown.
    TSystemForm* OpenBuilding()
    {
        Find<QAction>(*m_form, "System1")->trigger();
        TSystemForm* s = m_form->SystemForm();
        if (!s || !QTest::qWaitForWindowExposed(s) || !s->OpenProject(kBuilding)) return nullptr;
        s->LowerTabs->setCurrentIndex(1);
        s->RecalculateNow();
        return s;
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init()
    {
        FreshStart();
        FileDialog::ClearRequests();
        m_program = MakeProgramFolder(m_temp);
        QFile::remove(m_program + QStringLiteral("/Quillaby_fixtures.dat"));
        QVERIFY(QFile::copy(QStringLiteral(QUILLABY_RESOURCES "/Quillaby_fixtures.dat"),
                            m_program + QStringLiteral("/Quillaby_fixtures.dat")));
        OpenWindow(m_form, m_program, m_temp);
    }

    void cleanup()
    {
        if (TSystemForm* s = m_form->SystemForm()) s->UndoStack()->setClean();
        CloseWindow(m_form);
    }

    // Every row a pipe with its id and the grid's size; the critical path marked as in the grid.
    void drawsEveryRowAsTheGridShowsIt()
    {
        TSystemForm* s = OpenBuilding();
        QVERIFY(s);
        QCOMPARE(s->LowerTabs->tabText(1), Str(1750));
        const TRiserDiagram& d = s->DiagramView->Diagram();
        QCOMPARE(static_cast<int>(d.Pipes().size()), s->Table()->rowCount());
        for (int r = 0; r < s->Table()->rowCount(); ++r) {
            const TDiagramPipe& p = d.Pipes()[static_cast<size_t>(r)];
            QCOMPARE(p.id, s->Table()->index(r, kId).data(Qt::EditRole).toString());
            QVERIFY2(p.size.startsWith(s->Table()->index(r, kSize).data(Qt::EditRole).toString().trimmed() + u' '), qPrintable(p.size));
            QCOMPARE(p.onPath, s->Result().sections[static_cast<size_t>(r)].onCriticalPath);
            QVERIFY(!p.fault);
        }
        QVERIFY(d.Pipes()[static_cast<size_t>(Named(d, QStringLiteral("Floor 5 west")))].critical);
        // The figure and the colour as chosen, and remembered.
        QVERIFY(d.Pipes()[0].figure.endsWith(QStringLiteral("L/min")));
        s->FigureBox->setCurrentIndex(2);
        QVERIFY(s->DiagramView->Diagram().Pipes()[0].figure.endsWith(QStringLiteral("kPa")));
        QCOMPARE(ReadInteger("SystemDiagramFigure"), 2);
        QCOMPARE(ReadInteger("SystemLowerTab"), 1);
    }

    void selectionIsSharedWithTheGrid()
    {
        TSystemForm* s = OpenBuilding();
        QVERIFY(s);
        s->Grid->setCurrentIndex(s->Table()->index(6, kId));
        QCOMPARE(s->DiagramView->Selected(), 6);
        const int riser = Named(s->DiagramView->Diagram(), QStringLiteral("Riser 3F"));
        s->DiagramView->FitToWindow();
        QTest::mouseClick(s->DiagramView, Qt::LeftButton, {}, s->DiagramView->PipePoint(riser).toPoint());
        QCOMPARE(s->Grid->currentIndex().row(), riser);
        QCOMPARE(s->DiagramView->Selected(), riser);
        // Keys zoom and fit; a click away from every pipe chooses nothing.
        const double fitted = s->DiagramView->Zoom();
        QTest::keyClick(s->DiagramView, Qt::Key_Plus);
        QVERIFY(s->DiagramView->Zoom() > fitted);
        QTest::keyClick(s->DiagramView, Qt::Key_Home);
        QCOMPARE(s->DiagramView->Zoom(), fitted);
        QTest::mouseClick(s->DiagramView, Qt::LeftButton, {}, QPoint(2, s->DiagramView->height() - 2));
        QCOMPARE(s->Grid->currentIndex().row(), riser);
    }

    // An edit is drawn at once; a row that is not part of the tree is drawn flagged, not dropped.
    void followsEditsAndShowsFaultyRows()
    {
        TSystemForm* s = OpenBuilding();
        QVERIFY(s);
        const int rows = s->Table()->rowCount();
        s->Table()->setData(s->Table()->index(rows - 1, kFrom), QStringLiteral("Nowhere"));
        s->RecalculateNow();
        const TRiserDiagram& d = s->DiagramView->Diagram();
        QCOMPARE(s->Result().status, TSystemStatus::TreeError);
        QVERIFY(!d.Empty());
        const TDiagramPipe& lost = d.Pipes()[static_cast<size_t>(rows - 1)];
        QVERIFY(lost.fault);
        QVERIFY(!lost.message.isEmpty());
        QCOMPARE(d.Layout().nodes[static_cast<size_t>(rows - 1)].fault, TRiserFault::UnknownFrom);
        QVERIFY(!d.Pipes()[0].fault);
        // Undone, it hangs from its riser again.
        s->UndoStack()->undo();
        s->RecalculateNow();
        QVERIFY(!s->DiagramView->Diagram().Pipes()[static_cast<size_t>(rows - 1)].fault);
        QVERIFY(s->DiagramView->Diagram().Layout().nodes[static_cast<size_t>(rows - 1)].parent >= 0);
        // Fixtures at an end are named as the grid names them, from the library.
        s->Table()->setData(s->Table()->index(rows - 1, kFixturesColumn), QStringLiteral("wc_tank*2; lavatory"));
        s->RecalculateNow();
        QCOMPARE(s->DiagramView->Diagram().Pipes()[static_cast<size_t>(rows - 1)].fixtures,
                 s->Table()->data(s->Table()->index(rows - 1, kFixturesColumn)).toString());
        QVERIFY(s->DiagramView->Diagram().Pipes()[static_cast<size_t>(rows - 1)].fixtures.contains(QStringLiteral("×2")));
    }

    // After edits of every kind (a figure, the tree, a rise, an id, a load, a row inserted)
    // and their undoing, the diagram kept from one edit to the next is the one drawn afresh
    // from the same rows: an edit moves the labels of rows it did not touch too.
    void redrawnAsDrawnAfresh()
    {
        TSystemForm* s = OpenBuilding();
        QVERIFY(s);
        const int rows = s->Table()->rowCount();
        const int length = static_cast<int>(TSystemColumn::Length), rise = static_cast<int>(TSystemColumn::Rise),
                  units = static_cast<int>(TSystemColumn::FixtureUnits);
        const struct {
            int row, column;
            const char* text;
        } edits[] = {{3, length, "17"}, {10, units, "40"}, {rows - 1, kFrom, "Nowhere"},
                     {2, rise, "6"},    {1, kId, "Renamed"}, {4, length, "x"}};
        auto same = [s](const char* after) {
            TDiagramOptions options;
            options.figure = static_cast<TDiagramFigure>(s->FigureBox->currentIndex());
            options.shade = static_cast<TDiagramShade>(s->ShadeBox->currentIndex());
            TRiserDiagram fresh;
            fresh.Build(s->Sections(), s->Result(), s->Settings(), s->State(), options);
            const TRiserDiagram& kept = s->DiagramView->Diagram();
            if (kept.Bounds() != fresh.Bounds() || kept.Pipes().size() != fresh.Pipes().size()) return false;
            for (size_t i = 0; i < kept.Pipes().size(); ++i) {
                const TDiagramPipe &a = kept.Pipes()[i], &b = fresh.Pipes()[i];
                const TRiserNode &m = kept.Layout().nodes[i], &n = fresh.Layout().nodes[i];
                if (std::tie(a.id, a.size, a.figure, a.fixtures, a.message, a.leaf, a.prv, a.boost, a.device, a.onPath,
                             a.critical, a.fault, a.shade, a.shaded) !=
                        std::tie(b.id, b.size, b.figure, b.fixtures, b.message, b.leaf, b.prv, b.boost, b.device, b.onPath,
                                 b.critical, b.fault, b.shade, b.shaded) ||
                    std::tie(m.placed, m.parent, m.column, m.parentColumn, m.start, m.end, m.fault) !=
                        std::tie(n.placed, n.parent, n.column, n.parentColumn, n.start, n.end, n.fault)) {
                    qWarning("after %s: row %zu differs", after, i);
                    return false;
                }
            }
            return true;
        };
        // Unless the whole drawing changed, every pipe drawn otherwise lies in an area the
        // edit says it changed, where it was and where it is: only those areas are drawn again.
        auto covered = [s](const std::vector<TDiagramPipe>& pipes, const std::vector<QRectF>& boxes) {
            const TRiserDiagram& d = s->DiagramView->Diagram();
            if (d.ChangedWhole()) return true;
            auto within = [&d](const QRectF& box) {
                const auto& areas = d.ChangedAreas();
                return box.isEmpty() || std::any_of(areas.begin(), areas.end(), [&](const QRectF& a) { return a.contains(box); });
            };
            for (size_t i = 0; i < pipes.size(); ++i) {
                const TDiagramPipe &a = pipes[i], &b = d.Pipes()[i];
                const bool moved = std::tie(a.id, a.size, a.figure, a.fixtures, a.leaf, a.onPath, a.critical, a.fault, a.shade,
                                            a.shaded) != std::tie(b.id, b.size, b.figure, b.fixtures, b.leaf, b.onPath,
                                                                  b.critical, b.fault, b.shade, b.shaded) ||
                                   boxes[i] != d.PipeBounds(static_cast<int>(i));
                if (moved && !(within(boxes[i]) && within(d.PipeBounds(static_cast<int>(i))))) return false;
            }
            return true;
        };
        for (const auto& e : edits) {
            const std::vector<TDiagramPipe> pipes = s->DiagramView->Diagram().Pipes();
            std::vector<QRectF> boxes;
            for (size_t i = 0; i < pipes.size(); ++i) boxes.push_back(s->DiagramView->Diagram().PipeBounds(static_cast<int>(i)));
            const QString supplyFlow = pipes[0].figure;
            QVERIFY(s->Table()->setData(s->Table()->index(e.row, e.column), QString::fromLatin1(e.text)));
            s->RecalculateNow();
            QVERIFY(same(e.text));
            QVERIFY2(covered(pipes, boxes), e.text);
            // The load on a floor moves the design flow of the pipe from the supply.
            if (e.column == units) QVERIFY(s->DiagramView->Diagram().Pipes()[0].figure != supplyFlow);
        }
        s->Table()->InsertRows(2, 1);
        s->RecalculateNow();
        QVERIFY(same("a row inserted"));
        s->FigureBox->setCurrentIndex(1);
        QVERIFY(same("another figure"));
        s->ShadeBox->setCurrentIndex(2);
        QVERIFY(same("another shade"));
        for (size_t i = 0; i <= std::size(edits); ++i) {
            s->UndoStack()->undo();
            s->RecalculateNow();
            QVERIFY(same("an undo"));
        }
    }

    void savesAsSvgPdfAndPng()
    {
        TSystemForm* s = OpenBuilding();
        QVERIFY(s);
        s->LowerTabs->setCurrentIndex(0);  // saved whichever tab is shown
        for (const char* name : {"d.svg", "d.pdf", "d.png"}) {
            const QString path = m_temp.filePath(QString::fromLatin1(name));
            FileDialog::SetNextFileName(path);
            s->DiagramItem->trigger();
            const QByteArray bytes = ReadAll(path);
            QVERIFY2(!bytes.isEmpty(), name);
            if (path.endsWith(QStringLiteral(".svg"))) {
                QVERIFY(bytes.contains(">Riser 3F<"));
                QVERIFY(bytes.contains(">50 [A]<"));
            }
            if (path.endsWith(QStringLiteral(".pdf"))) QVERIFY(bytes.startsWith("%PDF"));
            if (path.endsWith(QStringLiteral(".png"))) QVERIFY(bytes.startsWith("\x89PNG"));
        }
    }

    // The command line writes the same drawing through quillaby-sheet, and prints its table
    // as without the option.
    void commandLineDrawsTheDiagram()
    {
        const QString svg = m_temp.filePath(QStringLiteral("cli.svg"));
        QProcess p;
        p.start(QStringLiteral(QUILLABY_BIN_DIR "/quillaby-cli"),
                {QStringLiteral("system"), kBuilding, QStringLiteral("--diagram"), svg});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(p.readAllStandardOutput().startsWith("line,section,from"));
        const QByteArray bytes = ReadAll(svg);
        for (const char* text : {">Service<", ">Floor 5 west<", ">65 [A]<", ">32 [A]<", ">265.0 L/min<"})
            QVERIFY2(bytes.contains(text), text);
        // A name of another kind is refused before anything is read.
        p.start(QStringLiteral(QUILLABY_BIN_DIR "/quillaby-cli"),
                {QStringLiteral("system"), kBuilding, QStringLiteral("--diagram"), m_temp.filePath(QStringLiteral("d.txt"))});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 2);
    }

    // The calculation sheet of a system ends with the diagram on a page of its own.
    void sheetCarriesTheDiagram()
    {
        const QString pdf = m_temp.filePath(QStringLiteral("sheet.pdf"));
        QProcess p;
        p.start(QStringLiteral(QUILLABY_BIN_DIR "/quillaby-cli"),
                {QStringLiteral("sheet"), QStringLiteral("--system"), kBuilding, QStringLiteral("--pdf"), pdf});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(60000));
        const QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
        QVERIFY(pages.size() >= 2);
        const QString last = pages.at(pages.size() - 1).trimmed().isEmpty() ? pages.at(pages.size() - 2) : pages.last();
        QVERIFY2(last.contains(Str(1750)), qPrintable(last));
        for (const char* text : {"Riser 3F", "Floor 5 east", "50 [A]"}) QVERIFY2(last.contains(QString::fromLatin1(text)), text);
    }
};

QTEST_MAIN(RiserDiagramTest)
#include "riser_diagram_test.moc"
