#pragma once
#include <QPersistentModelIndex>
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

signals:
    // A cell's text as it is being typed, before it is entered: the window shows its figures
    // at once. An editor closed without entering ends it.
    void Typing(const QPersistentModelIndex& index, const QString& text) const;
};
