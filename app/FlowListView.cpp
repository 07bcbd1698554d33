#include "app/FlowListView.h"

#include "app/LayoutRules.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

void KeiGDrawCell(QPainter& painter, const TFlowCell& cell, const QPalette& palette, const QFont& font)
{
    painter.save();
    painter.setFont(font);
    const bool highlighted = cell.selected && !cell.current && !cell.fixed;
    QColor background = palette.color(QPalette::Window); // the grid's colour: button face
    if (cell.fixed) background = palette.color(QPalette::Button);
    else if (highlighted) background = palette.color(QPalette::Highlight);
    painter.fillRect(cell.rect, background);

    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(cell.text);
    // The point size stands for pixels here; a font given in pixels has no point size.
    const int margin = std::max(0, QFontInfo(font).pointSize());
    const int left = FlowCellTextLeft(cell.rect, width, cell.column, cell.row, margin);
    painter.setPen(palette.color(highlighted ? QPalette::HighlightedText : QPalette::WindowText));
    painter.setClipRect(cell.rect);
    painter.drawText(QPoint(left, cell.rect.top() + 1 + metrics.ascent()), cell.text);
    if (cell.current && cell.focused) {
        QPen dotted(palette.color(QPalette::WindowText), 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(cell.rect.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

TFlowGridHeader::TFlowGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("KeiGHeadings"));
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
}

void TFlowGridHeader::SetRowHeight(int pixels)
{
    m_rowHeight = std::max(1, pixels);
    updateGeometry();
    viewport()->update();
}

QSize TFlowGridHeader::sizeHint() const
{
    return {QHeaderView::sizeHint().width(), TFlowGrid::kHeadingRows * m_rowHeight};
}

void TFlowGridHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QAbstractItemModel* grid = model();
    if (!grid) return;
    const auto left = [this](int c) { return sectionViewportPosition(c); };
    const auto width = [this](int c) { return sectionSize(c); };
    const QColor line = QColor::fromRgba(static_cast<QRgb>(
        style()->styleHint(QStyle::SH_Table_GridLineColor, nullptr, this)));
    const int columns = grid->columnCount();
    for (int row = 0; row < TFlowGrid::kHeadingRows && row < grid->rowCount(); ++row) {
        // Left to right, so the second cell of a merged pair paints its text over the first.
        for (int c = 0; c < columns; ++c) {
            TFlowCell cell;
            cell.column = c;
            cell.row = row;
            cell.fixed = true;
            const int top = row * m_rowHeight;
            const QRect area = row == 0 && columns == 5 ? MergedHeadingRect(c, top, m_rowHeight, left, width)
                                                        : QRect(left(c), top, width(c), m_rowHeight);
            cell.rect = area.adjusted(0, 0, -1, -1); // the grid line takes the last pixel
            cell.text = grid->index(row, c).data().toString();
            KeiGDrawCell(painter, cell, palette(), font());
            painter.setPen(line);
            painter.drawLine(area.right(), area.top(), area.right(), area.bottom());
            painter.drawLine(area.left(), area.bottom(), area.right(), area.bottom());
        }
    }
}

void TFlowCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    TFlowCell cell;
    cell.column = index.column();
    cell.row = index.row();
    cell.rect = option.rect;
    cell.text = index.data(Qt::DisplayRole).toString();
    cell.fixed = index.row() < TFlowGrid::kHeadingRows;
    cell.current = view && view->currentIndex() == index;
    cell.selected = option.state.testFlag(QStyle::State_Selected);
    cell.focused = view && view->hasFocus();
    KeiGDrawCell(*painter, cell, option.palette, option.font);
}

TFlowGrid::TFlowGrid(QWidget* parent) : QTableWidget(kHeadingRows, 5, parent)
{
    m_header = new TFlowGridHeader(this);
    setHorizontalHeader(m_header);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int row = 0; row < kHeadingRows; ++row) setRowHidden(row, true);
    setItemDelegate(new TFlowCellDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
}

void TFlowGrid::SetRowHeight(int pixels)
{
    verticalHeader()->setDefaultSectionSize(pixels);
    m_header->SetRowHeight(pixels);
    updateGeometries();
}
