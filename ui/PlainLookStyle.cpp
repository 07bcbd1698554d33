#include "ui/PlainLookStyle.h"

#include <algorithm>

#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>

void TPlainLookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    if (element != PE_FrameGroupBox || baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Fusion's frame: a one-pixel rounded line, the frame starting below the title.
    constexpr int kGroupBoxTopMargin = 3;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    int top = kGroupBoxTopMargin;
    if (!box || box->isCheckable() || !box->title().isEmpty())
        top += std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
    const QRect frame = option->rect.adjusted(0, top, -1, -1);
    // Straight lines with the corner pixels left out: as round as Fusion's, and cheap.
    const QColor line = option->palette.window().color().darker(140);
    painter->save();
    painter->setPen(line);
    painter->drawLine(frame.left() + 2, frame.top(), frame.right() - 2, frame.top());
    painter->drawLine(frame.left() + 2, frame.bottom(), frame.right() - 2, frame.bottom());
    painter->drawLine(frame.left(), frame.top() + 2, frame.left(), frame.bottom() - 2);
    painter->drawLine(frame.right(), frame.top() + 2, frame.right(), frame.bottom() - 2);
    QColor corner = line;
    corner.setAlphaF(0.5f);
    painter->setPen(corner);
    painter->drawPoints(QPolygon({frame.topLeft() + QPoint(1, 1), frame.topRight() + QPoint(-1, 1),
                                  frame.bottomLeft() + QPoint(1, -1), frame.bottomRight() + QPoint(-1, -1)}));
    painter->restore();
}
