#pragma once
#include "chart/RiserDiagram.h"

#include <QWidget>

// The riser diagram on screen: drawn in the palette's colours, only what the window shows of
// it; zoomed with the wheel (about the pointer) and with + and −, moved by dragging or with
// the arrow keys, fitted to the window with Home. A click on a pipe chooses its section.
// It stays fitted to the window until the user zooms or moves it.
class TRiserDiagramView : public QWidget {
    Q_OBJECT
public:
    explicit TRiserDiagramView(QWidget* parent = nullptr);

    // Rebuilds the drawing from a calculation; the zoom and the place stay as they were.
    // `sameRows` as TRiserDiagram::Build takes it.
    void Show(const std::vector<TSystemSection>& rows, const TSystemResult& result, const TSystemSettings& settings,
              const TSizingState& state, const TDiagramOptions& options, const std::vector<char>* sameRows = nullptr);
    const TRiserDiagram& Diagram() const { return m_diagram; }
    // Highlights a section's pipe and brings it into view (−1: none). No signal.
    void Select(int section);
    int Selected() const { return m_selected; }
    void FitToWindow();
    double Zoom() const { return m_zoom; }
    // Where a section's pipe is drawn, in the widget's pixels (for tests and tooltips).
    QPointF PipePoint(int section) const;

signals:
    void PipeChosen(int section);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Fits the drawing to the window; true when the zoom or the place moved.
    bool Fit();
    // Draws again what lies in an area of the drawing.
    void UpdateArea(const QRectF& area);
    QPointF ToDrawing(const QPointF& pixel) const;
    QPointF ToPixel(const QPointF& drawing) const;
    void ZoomBy(double factor, const QPointF& about);
    void MoveBy(const QPointF& pixels);

    TRiserDiagram m_diagram;
    int m_selected = -1;
    double m_zoom = 1;
    QPointF m_origin;    // the drawing's point at the widget's top left
    bool m_fitted = true;
    QPoint m_pressAt;
    QPointF m_dragFrom;
    bool m_dragging = false;
};
