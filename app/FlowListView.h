#pragma once
// The flow list grid: two heading rows that stay in place above one row per size, every
// cell drawn by KeiGDrawCell.
#include <QFont>
#include <QHeaderView>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStyledItemDelegate>
#include <QTableWidget>

class QPainter;

// One cell as it is drawn. `rect` is the cell's rectangle, or for the first heading row of
// columns 1 to 4 the rectangle of the merged pair.
struct TFlowCell {
    int column = 0, row = 0;
    QRect rect;
    QString text;
    bool fixed = false;     // a heading cell
    bool current = false;   // the grid's current cell
    bool selected = false;  // in the selected range (the current cell included)
    bool focused = false;   // the grid has the keyboard focus
};

// Fills the cell and places its text: headings on the button colour, the current cell on the
// grid's colour with a focus rectangle while the grid has the focus, other selected cells on
// the highlight colour; values right-aligned with a margin of the font's point size.
void KeiGDrawCell(QPainter& painter, const TFlowCell& cell, const QPalette& palette, const QFont& font);

// The rectangle a first-row heading fills: columns 1 and 2 together, and 3 and 4 together.
// `left(c)` and `width(c)` give the position and width of column c.
template <typename Left, typename Width> QRect MergedHeadingRect(int column, int top, int height, Left left, Width width)
{
    if (column == 1 || column == 3) return {left(column), top, width(column) + width(column + 1), height};
    if (column == 2 || column == 4) return {left(column - 1), top, width(column - 1) + width(column), height};
    return {left(column), top, width(column), height};
}

// The heading rows, drawn where a table's column header sits, so they stay in place while
// the sizes scroll beneath them. Their texts are rows 0 and 1 of the grid's own model.
class TFlowGridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit TFlowGridHeader(QWidget* parent);
    void SetRowHeight(int pixels);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_rowHeight = 20;
};

// The data cells.
class TFlowCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The grid `KeiG`: 5 columns, rows 0 and 1 the headings (shown by the header, hidden in the
// body), rows from 2 the sizes.
class TFlowGrid : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kHeadingRows = 2;
    explicit TFlowGrid(QWidget* parent);
    // The height of every row, the two heading rows included.
    void SetRowHeight(int pixels);

private:
    TFlowGridHeader* m_header = nullptr;
};
