#include "app/SizeListDelegate.h"

#include "calc/Sizing.h"
#include "calc/Units.h"

#include <QPainter>

TSizeListDelegate::TSizeListDelegate(const TSizingState& state, QObject* parent)
    : QStyledItemDelegate(parent), m_state(state)
{
}

const QColor& TSizeListDelegate::MoneyGreen()
{
    static const QColor colour(0xC0, 0xDC, 0xC0);
    return colour;
}

const QColor& TSizeListDelegate::SkyBlue()
{
    static const QColor colour(0xA6, 0xCA, 0xF0);
    return colour;
}

void TSizeListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect rect = option.rect;
    const QString text = index.data(Qt::DisplayRole).toString();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const auto i = static_cast<size_t>(index.row());

    QColor background = selected ? MoneyGreen() : option.palette.color(QPalette::Base);
    QColor foreground(Qt::darkBlue); // navy
    painter->save();
    painter->fillRect(rect, background);
    if (SizeFits(m_state, i)) {
        QFontMetrics metrics(option.font);
        const int width = metrics.horizontalAdvance(text);
        const int left = (rect.left() + rect.right()) / 2 - width / 2;
        painter->fillRect(QRect(left, rect.top() + 1, width, metrics.height()), QColor(Qt::yellow));
        foreground = option.palette.color(QPalette::WindowText);
    }
    if (IsMarkedSize(text.toStdString())) foreground = SkyBlue();

    painter->setFont(option.font);
    painter->setPen(foreground);
    QFontMetrics metrics(option.font);
    const int left = (rect.left() + rect.right()) / 2 - metrics.horizontalAdvance(text) / 2;
    painter->drawText(QPoint(left, rect.top() + 1 + metrics.ascent()), text);
    painter->restore();
}
