#pragma once
#include <QColor>
#include <QHeaderView>
#include <QTableWidget>

// The recommended-velocity grid: one editable row of velocities, one column per pipe size.
// Its fixed heading row (the size labels) and heading column (the velocity heading, with the
// size heading in the corner) are the table's headers, so they stay in place while the sizes
// scroll. Row 0 is drawn money green, row 1 cream; every text is centred, one pixel below
// the cell's top, in the window-text colour.
class TVelocityGrid : public QTableWidget {
    Q_OBJECT
public:
    static constexpr QColor kMoneyGreen{192, 220, 192};
    static constexpr QColor kCream{255, 251, 240};

    explicit TVelocityGrid(QWidget* parent = nullptr);

    // Cell (column, row) as the dialog counts them: column 0 and row 0 are the headings.
    QString CellText(int column, int row) const;
    void SetCellText(int column, int row, const QString& text);
    void SetSizeCount(int count);
    // Row height and heading column width follow the font: height + 5, 6 and 3 heights.
    void SizeFromFont(int fontPixelHeight);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_corner;
    QWidget* m_cornerButton = nullptr;
};
