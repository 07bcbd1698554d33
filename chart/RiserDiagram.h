#pragma once
#include "data/RiserLayout.h"
#include "data/SystemSizing.h"

#include <QColor>
#include <QHash>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

// The figure each pipe carries under its id and size.
enum class TDiagramFigure { DesignFlow, SectionLoss, EndPressure };
// What the colour of the pipes shows.
enum class TDiagramShade { None, Margin, EndPressure };

struct TDiagramOptions {
    TDiagramFigure figure = TDiagramFigure::DesignFlow;
    TDiagramShade shade = TDiagramShade::Margin;
    bool operator==(const TDiagramOptions&) const = default;
};

// The colours the diagram is drawn in: the window's palette on screen, black on white on paper.
struct TDiagramColours {
    QColor background{Qt::white};
    QColor ink{Qt::black};
    QColor faint{0x90, 0x90, 0x90};
    QColor path{Qt::yellow};        // under the critical path, as the grid marks its rows
    QColor selected{0x30, 0x80, 0xe0};
    QColor fault{0xd0, 0x20, 0x20};
};

// One section as the diagram draws it.
struct TDiagramPipe {
    QString id, size, figure;  // figure: the chosen figure with its unit; empty when not known
    QString fixtures;          // what its far end serves (the fixtures cell), empty: none named
    bool leaf = false;         // nothing hangs below it: its far end is a fixture
    bool prv = false, boost = false, device = false;
    bool onPath = false, critical = false;
    bool fault = false;        // its row has a fault (the layout's or the calculation's)
    QString message;           // why, for the tooltip
    double shade = 0;          // the colour scale's value
    bool shaded = false;       // `shade` is known
};

// A sized system drawn as a riser diagram: the supply at the bottom, risers climbing with the
// rises, branches out to the fixtures, every pipe labelled. Coordinates are the drawing's own
// (about a pixel at zoom 1), elevation upwards.
class TRiserDiagram {
public:
    // `rows` and `result` as the calculation took and gave them (a result of another length,
    // such as none while a setting does not read, draws the pipes without figures).
    // `sameRows`, when given, tells which rows hold the same cells as when this diagram was last
    // built (sameRows[i] for row i; rows past its end count as changed): their cells are not
    // compared again. Their results still are, since an edit moves the figures of many rows.
    void Build(const std::vector<TSystemSection>& rows, const TSystemResult& result, const TSystemSettings& settings,
               const TSizingState& state, const TDiagramOptions& options, const std::vector<char>* sameRows = nullptr);

    const std::vector<TDiagramPipe>& Pipes() const { return m_pipes; }
    const TRiserLayout& Layout() const { return m_layout; }
    // Everything drawn, the legend included.
    QRectF Bounds() const { return m_bounds; }
    bool Empty() const { return m_drawn == 0; }
    // The rectangle a pipe and its labels take (empty for a blank row).
    QRectF PipeBounds(int section) const;
    // The middle of a section's longer run.
    QPointF PipeMiddle(int section) const;
    // The section whose pipe passes within `reach` of `at`, else −1.
    int PipeAt(const QPointF& at, double reach) const;
    // What the last Build changed of the drawing: all of it, or only what lies in these areas
    // (what the pipes drawn anew covered before and cover now).
    bool ChangedWhole() const { return m_changedWhole; }
    const std::vector<QRectF>& ChangedAreas() const { return m_changedAreas; }

    // Draws what lies in `exposed` (drawing coordinates), `selected` highlighted (−1: none).
    void Paint(QPainter& painter, const QRectF& exposed, int selected, const TDiagramColours& colours) const;

private:
    QRectF FixturesRect(const QPointF& a, const QPointF& b, const QPointF& c) const;
    QRectF PipeBox(size_t i) const;
    QPointF At(int column, double elevation) const;
    void PaintPipe(QPainter& painter, size_t i, bool selected, bool labels, const TDiagramColours& colours) const;
    void PaintLegend(QPainter& painter, const TDiagramColours& colours) const;
    QColor ShadeColour(double value) const;
    double Advance(const class QFontMetricsF& metrics, bool bold, const QString& text);

    TRiserLayout m_layout;
    std::vector<TDiagramPipe> m_pipes;
    std::vector<QRectF> m_boxes;  // of each pipe with its labels
    std::vector<size_t> m_changed;  // pipes drawn anew by the last Build
    std::vector<QRectF> m_changedAreas;
    bool m_changedWhole = true;
    size_t m_drawn = 0;
    double m_scale = 40;          // drawing units per length unit of elevation
    double m_column = 150;        // drawing units per column
    double m_lineHeight = 14;
    QRectF m_bounds, m_legend;
    QString m_lengthUnit, m_shadeCaption, m_supplyText;
    double m_shadeLow = 0, m_shadeHigh = 0;
    TDiagramOptions m_options;
    QHash<QString, double> m_widths[2];  // of texts in the label font, plain and bold

    // What the last drawing was built from, so an edit that leaves the tree and the rises as
    // they were keeps the layout, and a pipe whose row and figures did not move keeps its labels.
    struct TLayoutInput {
        std::string id, from, rise;
        bool blank = false;
    };
    struct TPipeFigures {
        int sizeIndex = -1;
        double figure = 0, shade = 0;
        bool known = false, onPath = false, critical = false, shaded = false, leaf = false;
        bool built = false;  // false: nothing drawn from it yet
        TRiserFault fault = TRiserFault::None;
        bool operator==(const TPipeFigures&) const = default;
    };
    struct TPipeInput {
        std::string id, fixtures, prv, boost, device, sizeLabel, error;
        TPipeFigures figures;
    };
    struct TTextInput {
        std::string pressure, flow, material;
        int sizeUnit = 0;
        TSizeNotation notation{};
        bool sized = false;
        TDiagramOptions options;
        QString sizeCaption, faultNote;  // in the language shown
        const TFixtureLibrary* library = nullptr;  // the fixtures' names, in `language`
        int language = 0;
        bool operator==(const TTextInput&) const = default;
    };
    std::vector<TLayoutInput> m_layoutInputs;
    double m_layoutLineHeight = -1;
    std::vector<TPipeInput> m_pipeInputs;
    struct TPipeWidths {
        double label = 0;  // its widest label under the pipe
    };
    std::vector<TPipeWidths> m_pipeWidths;
    TTextInput m_textInput;
};
