#pragma once
#include "calc/Sizing.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

class QPushButton;
class TFrictionChartView;

// The friction-loss chart window. It shows the main window's working state and is told
// when that changes: a style applied redraws everything, a flow sized moves the design
// line and point. PNG and SVG exports are written whole or not at all, as every saved file.
class TChartForm : public QWidget {
    Q_OBJECT
public:
    // `state` belongs to the main window and outlives this one; `chosen` tells which size the
    // last sizing chose (−1 for none).
    TChartForm(const TSizingState& state, std::function<int()> chosen, QWidget* parent = nullptr);

    TFrictionChartView* View() const { return m_view; }
    QPushButton* PngButton() const { return m_png; }
    QPushButton* SvgButton() const { return m_svg; }

    // How the export buttons ask for a file name (a save dialog by default; tests answer it).
    using TPathAsker = std::function<QString(const QString& caption, const QString& filter)>;
    void SetPathAsker(TPathAsker asker) { m_askPath = std::move(asker); }

    // What the chart's title names besides the design flow: the style and its material,
    // asked again at each style change. Redraws at once.
    using TDescriber = std::function<std::pair<QString, QString>()>;
    void SetDescriber(TDescriber describe);

    // False after a message box telling the file could not be written.
    bool ExportPng(const QString& path);
    bool ExportSvg(const QString& path);

public slots:
    void StyleApplied();
    void FlowSized();

private:
    void SaveClick(bool svg);

    const TSizingState& m_state;
    std::function<int()> m_chosen;
    TFrictionChartView* m_view = nullptr;
    QPushButton* m_png = nullptr;
    QPushButton* m_svg = nullptr;
    TPathAsker m_askPath;
    TDescriber m_describe;
};
