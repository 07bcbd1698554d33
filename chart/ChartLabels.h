#pragma once
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

// A line's name to be written near one end of it, in the chart's pixels.
struct TChartLabel {
    QSizeF size;       // of the text
    QPointF anchor;    // the line's end the label belongs to
    QPolygonF line;    // the labelled line itself, which the label must not cover
};

// Where each label goes, in order of importance: the first place near its anchor (above,
// then beside, then below) that lies inside `area`, keeps clear of the labels placed before
// it and does not cover its own line. A label with no such place is left out (nullopt), as
// a printed chart leaves out a name where the lines crowd.
std::vector<std::optional<QRectF>> PlaceChartLabels(const std::vector<TChartLabel>& labels, const QRectF& area);

// Whether any segment of `line` passes through `box`.
bool LineCrossesBox(const QPolygonF& line, const QRectF& box);
