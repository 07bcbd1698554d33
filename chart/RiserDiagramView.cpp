#include "chart/RiserDiagramView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLeastZoom = 0.02, kMostZoom = 8;

} // namespace

TRiserDiagramView::TRiserDiagramView(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
}

void TRiserDiagramView::Show(const std::vector<TSystemSection>& rows, const TSystemResult& result,
                             const TSystemSettings& settings, const TSizingState& state, const TDiagramOptions& options,
                             const std::vector<char>* sameRows)
{
    m_diagram.Build(rows, result, settings, state, options, sameRows);
    bool whole = m_diagram.ChangedWhole();
    if (m_selected >= static_cast<int>(rows.size())) {
        m_selected = -1;
        whole = true;
    }
    if (m_fitted) whole = Fit() || whole;
    if (whole) {
        update();
        return;
    }
    // Only what the pipes drawn anew cover is drawn again, with all that lies there.
    for (const QRectF& area : m_diagram.ChangedAreas()) UpdateArea(area);
}

void TRiserDiagramView::Select(int section)
{
    if (section == m_selected) return;
    // The highlight lies within the pipe's box: the old and the new are drawn again, unless
    // the view moves to bring the new one in.
    UpdateArea(m_diagram.PipeBounds(m_selected));
    m_selected = section;
    const QRectF box = m_diagram.PipeBounds(section);
    if (!box.isEmpty()) {
        const QRectF seen(ToDrawing(QPointF(0, 0)), ToDrawing(QPointF(width(), height())));
        if (!seen.contains(box.center())) {
            m_origin = box.center() - QPointF(width(), height()) / (2 * m_zoom);
            m_fitted = false;
            update();
        }
    }
    UpdateArea(box);
}

void TRiserDiagramView::UpdateArea(const QRectF& area)
{
    if (!area.isEmpty()) update(QRectF(ToPixel(area.topLeft()), ToPixel(area.bottomRight())).toAlignedRect().adjusted(-2, -2, 2, 2));
}

void TRiserDiagramView::FitToWindow()
{
    Fit();
    update();
}

bool TRiserDiagramView::Fit()
{
    const QRectF b = m_diagram.Bounds();
    m_fitted = true;
    if (b.isEmpty() || width() < 2 || height() < 2) return false;
    const double zoom = std::clamp(std::min(width() / b.width(), height() / b.height()), kLeastZoom, kMostZoom);
    // Centred across, the top of the drawing at the top.
    QPointF origin(b.center().x() - width() / (2 * zoom), b.top());
    if (b.height() * zoom < height()) origin.ry() = b.center().y() - height() / (2 * zoom);
    const bool moved = zoom != m_zoom || origin.x() != m_origin.x() || origin.y() != m_origin.y();
    m_zoom = zoom;
    m_origin = origin;
    return moved;
}

QPointF TRiserDiagramView::PipePoint(int section) const { return ToPixel(m_diagram.PipeMiddle(section)); }

QPointF TRiserDiagramView::ToDrawing(const QPointF& pixel) const { return m_origin + pixel / m_zoom; }
QPointF TRiserDiagramView::ToPixel(const QPointF& drawing) const { return (drawing - m_origin) * m_zoom; }

void TRiserDiagramView::ZoomBy(double factor, const QPointF& about)
{
    const QPointF fixed = ToDrawing(about);
    m_zoom = std::clamp(m_zoom * factor, kLeastZoom, kMostZoom);
    m_origin = fixed - about / m_zoom;
    m_fitted = false;
    update();
}

void TRiserDiagramView::MoveBy(const QPointF& pixels)
{
    m_origin -= pixels / m_zoom;
    m_fitted = false;
    update();
}

void TRiserDiagramView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    TDiagramColours colours;
    colours.background = palette().color(QPalette::Base);
    colours.ink = palette().color(QPalette::Text);
    colours.faint = palette().color(QPalette::PlaceholderText);
    colours.selected = palette().color(QPalette::Highlight);
    if (colours.background.lightnessF() < 0.5) colours.path = QColor(0x80, 0x70, 0x10), colours.fault = QColor(0xff, 0x60, 0x60);
    painter.fillRect(event->rect(), colours.background);
    painter.scale(m_zoom, m_zoom);
    painter.translate(-m_origin);
    const QRectF exposed(ToDrawing(event->rect().topLeft()), ToDrawing(event->rect().bottomRight() + QPoint(1, 1)));
    m_diagram.Paint(painter, exposed, m_selected, colours);
}

void TRiserDiagramView::resizeEvent(QResizeEvent*)
{
    if (m_fitted) FitToWindow();
}

void TRiserDiagramView::wheelEvent(QWheelEvent* event)
{
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0) ZoomBy(std::pow(1.2, steps), event->position());
    event->accept();
}

void TRiserDiagramView::keyPressEvent(QKeyEvent* event)
{
    const double step = 60;
    const QPointF middle(width() / 2.0, height() / 2.0);
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: ZoomBy(1.25, middle); break;
    case Qt::Key_Minus: ZoomBy(0.8, middle); break;
    case Qt::Key_Left: MoveBy(QPointF(step, 0)); break;
    case Qt::Key_Right: MoveBy(QPointF(-step, 0)); break;
    case Qt::Key_Up: MoveBy(QPointF(0, step)); break;
    case Qt::Key_Down: MoveBy(QPointF(0, -step)); break;
    case Qt::Key_Home:
    case Qt::Key_0: FitToWindow(); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void TRiserDiagramView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    m_pressAt = event->position().toPoint();
    m_dragFrom = event->position();
    m_dragging = false;
}

void TRiserDiagramView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) return;
    if (!m_dragging && (event->position().toPoint() - m_pressAt).manhattanLength() < 4) return;
    m_dragging = true;
    setCursor(Qt::ClosedHandCursor);
    MoveBy(event->position() - m_dragFrom);
    m_dragFrom = event->position();
}

void TRiserDiagramView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    unsetCursor();
    if (m_dragging) {
        m_dragging = false;
        return;
    }
    const int section = m_diagram.PipeAt(ToDrawing(event->position()), 6 / m_zoom + 2);
    if (section < 0) return;
    m_selected = section;
    update();
    emit PipeChosen(section);
}

bool TRiserDiagramView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int section = m_diagram.PipeAt(ToDrawing(help->pos()), 6 / m_zoom + 2);
        if (section >= 0) {
            const TDiagramPipe& p = m_diagram.Pipes()[static_cast<size_t>(section)];
            QStringList lines{p.id};
            for (const QString& more : {p.size, p.figure, p.fixtures, p.message})
                if (!more.isEmpty()) lines << more;
            QToolTip::showText(help->globalPos(), lines.join(u'\n'), this);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::event(event);
}
