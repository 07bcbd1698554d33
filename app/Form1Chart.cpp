// The friction-loss chart window and the calculation sheet, both fed from the window's
// working state. Part of the windows' library (app/WindowLibrary.h).
#include "app/Form1.h"
#include "app/LayoutRules.h"
#include "chart/ChartForm.h"
#include "sheet/SheetDialog.h"
#include "ui/Strings.h"

#include <QDate>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>

TChartForm* TForm1::ChartForm() const { return qobject_cast<TChartForm*>(m_chartWindow.data()); }

// One chart window at a time: the menu item brings the open one to the front.
void TForm1::OpenFrictionChart()
{
    CompleteFlowList();
    TChartForm* chart = ChartForm();
    if (!chart) {
        chart = new TChartForm(m_state, [this] { return m_chosenSize; }, this);
        m_chartWindow = chart;
        chart->setAttribute(Qt::WA_DeleteOnClose);
        connect(this, &TForm1::StyleApplied, chart, &TChartForm::StyleApplied);
        connect(this, &TForm1::FlowSized, chart, &TChartForm::FlowSized);
        chart->SetDescriber([this] {
            // The style the results come from, which a failed style change leaves in place
            // while the style box shows the one that failed.
            std::pair<QString, QString> shown;
            if (m_state.styleIndex >= 0 && static_cast<size_t>(m_state.styleIndex) < m_styles.size())
                shown.first = QString::fromStdString(m_styles[static_cast<size_t>(m_state.styleIndex)].Name);
            shown.second = QString::fromStdString(m_state.materialCode);
            const size_t m = FindMaterial(m_catalogue, m_state.materialCode);
            if (m < m_catalogue.size())
                shown.second += QStringLiteral(" — ") + MaterialName(m_catalogue[m], Str(89) == QStringLiteral("JPN"));
            return shown;
        });
        // Beside the window rather than wherever the window manager puts it; the chart's own
        // frame is not known before it is shown, so the window's margins stand in for it.
        if (const QScreen* screen = this->screen()) {
            const QRect available = screen->availableGeometry();
            const QSize margins = frameGeometry().size() - size();
            const QRect owner = frameGeometry().translated(-available.topLeft());
            chart->move(available.topLeft() +
                        BesideFramePosition(owner, chart->size() + margins, available.size()));
        }
    }
    chart->show();
    chart->raise();
    chart->activateWindow();
}

void TForm1::OpenCalcSheet()
{
    CompleteFlowList();
    TSheetDialog dialog([this] {
        TSheetContent c;
        c.date = QDate::currentDate();
        // The style whose values the results hold, which is not the style box's entry when
        // that one could not be applied.
        if (m_state.styleIndex >= 0 && static_cast<size_t>(m_state.styleIndex) < m_styles.size())
            c.style = &m_styles[static_cast<size_t>(m_state.styleIndex)];
        const size_t m = FindMaterial(m_catalogue, m_state.materialCode);
        c.material = m < m_catalogue.size() ? &m_catalogue[m] : nullptr;
        c.state = &m_state;
        c.chosen = m_chosenSize;
        const bool fromFixtureUnits = !Fuka->text().trimmed().isEmpty() && m_state.HasResults();
        c.input = fromFixtureUnits ? TSheetContent::TInput::FixtureUnits : TSheetContent::TInput::Flow;
        c.fixtureUnits = Fuka->text();
        c.valves = K1->isChecked();
        c.flowText = m_state.HasResults() ? Ryuu->text() : QString();
        if (m_state.HasResults() && m_chosenSize < 0) c.message = Str(509);
        return c;
    }, this);
    ExecDialog(dialog);
}
