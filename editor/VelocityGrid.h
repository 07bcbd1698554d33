#pragma once
#include <QColor>
#include <QHeaderView>
#include <QTableWidget>

// The recommended-velocity grid: one editable row of velocities, one column per pipe size.
// Its fixed heading row (the size labels) and heading column (the velocity heading, with the
// size heading in the corner) are the table's headers, so they stay in place while the sizes
// scroll. Row 0 is drawn money green, row 1 cream (or the theme's colours for them); every
// text is centred, one pixel below the cell's top, in the window-text colour unless the theme
// names a text colour for the grid.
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
    // The theme's colours; an invalid text colour means the palette's window text.
    void SetColours(const QColor& headingRow, const QColor& valueRow, const QColor& text);
    const QColor& HeadingRowColour() const { return m_headingRow; }
    const QColor& ValueRowColour() const { return m_valueRow; }
    QColor TextColour() const;
    // Stores the text of a cell that is being edited and closes its editor, as leaving the
    // cell does: a button pressed straight after typing takes the typed text.
    void CommitEdit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QColor m_headingRow = kMoneyGreen;
    QColor m_valueRow = kCream;
    QColor m_text;
    QString m_corner;
    QWidget* m_cornerButton = nullptr;
};
