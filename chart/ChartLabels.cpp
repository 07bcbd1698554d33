#include "chart/ChartLabels.h"

#include <QLineF>

bool LineCrossesBox(const QPolygonF& line, const QRectF& box)
{
    const QLineF edges[] = {{box.topLeft(), box.topRight()}, {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()}, {box.bottomLeft(), box.topLeft()}};
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (box.contains(line[i])) return true;
        if (i == 0) continue;
        const QLineF segment(line[i - 1], line[i]);
        for (const QLineF& edge : edges)
            if (segment.intersects(edge, nullptr) == QLineF::BoundedIntersection) return true;
    }
    return false;
}

std::vector<std::optional<QRectF>> PlaceChartLabels(const std::vector<TChartLabel>& labels, const QRectF& area)
{
    constexpr double gap = 3;
    std::vector<std::optional<QRectF>> placed;
    placed.reserve(labels.size());
    for (const TChartLabel& label : labels) {
        const double w = label.size.width(), h = label.size.height();
        const QPointF a = label.anchor;
        const QPointF corners[] = {
            {a.x() - w / 2, a.y() - h - gap},      // above
            {a.x() + gap, a.y() - h - gap},        // above, to the right
            {a.x() - w - gap, a.y() - h - gap},    // above, to the left
            {a.x() + gap, a.y() - h / 2},          // to the right
            {a.x() - w - gap, a.y() - h / 2},      // to the left
            {a.x() + gap, a.y() + gap},            // below, to the right
            {a.x() - w - gap, a.y() + gap},        // below, to the left
            {a.x() - w / 2, a.y() - 2 * h - gap},  // a line higher
            {a.x() + gap, a.y() - 2 * h - gap},
        };
        std::optional<QRectF> chosen;
        for (const QPointF& corner : corners) {
            const QRectF box(corner, label.size);
            if (!area.contains(box) || LineCrossesBox(label.line, box)) continue;
            bool clear = true;
            for (const std::optional<QRectF>& other : placed)
                if (other && other->adjusted(-1, -1, 1, 1).intersects(box)) clear = false;
            if (!clear) continue;
            chosen = box;
            break;
        }
        placed.push_back(chosen);
    }
    return placed;
}
