#pragma once
#include <QStyledItemDelegate>

struct TSizingState;
struct TThemeColours;

// Draws the sizes of the size list: the selected one on money green, every size whose
// flow range holds the entered flow on yellow, the uncommon sizes in sky blue, all others
// in navy; the label centred. A theme replaces these colours by its own.
class TSizeListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TSizeListDelegate(const TSizingState& state, const TThemeColours& colours, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static const QColor& MoneyGreen();
    static const QColor& SkyBlue();

private:
    const TSizingState& m_state;
    const TThemeColours& m_colours;
};
