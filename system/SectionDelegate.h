#pragma once
#include <QStyledItemDelegate>

// The editors of the section grid: `from` is a drop-down of the ids above the row that
// completes as one types, the fitting counts are spin boxes, the curve a choice of two; the
// other cells are typed.
class TSectionDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
