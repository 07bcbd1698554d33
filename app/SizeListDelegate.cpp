#include "app/SizeListDelegate.h"

#include "calc/Sizing.h"
#include "calc/Units.h"
#include "ui/ThemeFile.h"

#include <QPainter>

TSizeListDelegate::TSizeListDelegate(const TSizingState& state, const TThemeColours& colours, QObject* parent)
    : QStyledItemDelegate(parent), m_state(state), m_colours(colours)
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

    const QColor plain =
        m_colours.sizeBackground.isValid() ? m_colours.sizeBackground : option.palette.color(QPalette::Base);
    QColor background = selected ? m_colours.sizeSelected : plain;
    QColor foreground = m_colours.sizeText;
    painter->save();
    painter->fillRect(rect, background);
    if (SizeFits(m_state, i)) {
        QFontMetrics metrics(option.font);
        const int width = metrics.horizontalAdvance(text);
        const int left = (rect.left() + rect.right()) / 2 - width / 2;
        painter->fillRect(QRect(left, rect.top() + 1, width, metrics.height()), m_colours.sizeFit);
        foreground = m_colours.sizeFitText.isValid() ? m_colours.sizeFitText : option.palette.color(QPalette::WindowText);
    }
    if (IsMarkedSize(text.toStdString())) foreground = m_colours.sizeMark;

    painter->setFont(option.font);
    painter->setPen(foreground);
    QFontMetrics metrics(option.font);
    const int left = (rect.left() + rect.right()) / 2 - metrics.horizontalAdvance(text) / 2;
    painter->drawText(QPoint(left, rect.top() + 1 + metrics.ascent()), text);
    painter->restore();
}
