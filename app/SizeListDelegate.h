#pragma once
#include <QStyledItemDelegate>

struct TSizingState;

// Draws the sizes of the size list: the selected one on money green, every size whose
// flow range holds the entered flow on yellow, the uncommon sizes in sky blue, all others
// in navy; the label centred.
class TSizeListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TSizeListDelegate(const TSizingState& state, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static const QColor& MoneyGreen();
    static const QColor& SkyBlue();

private:
    const TSizingState& m_state;
};
