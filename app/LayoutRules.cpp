#include "app/LayoutRules.h"

#include <algorithm>

QSize ButtonImageSize(int ppi)
{
    if (ppi <= 0) return {};
    return {ppi / 3, ppi / 6};
}

QSize ButtonIconSize(const QSize& imageSize) { return {imageSize.height(), imageSize.height()}; }

int CaptionFontSize(int interfacePointSize) { return std::max(7, static_cast<int>(interfacePointSize * 0.8)); }

int FlowGridColumnWidth(int clientWidth) { return std::max(0, static_cast<int>(clientWidth * 0.2 - 5)); }

int SizeListShortfall(int sizeListHeight, int entryHeight) { return std::max(0, 2 * entryHeight - 6 - sizeListHeight); }

int CentredTop(int top, int height, int ownHeight) { return static_cast<int>(top + (height - ownHeight) * 0.5); }

int FlowCellTextLeft(const QRect& cell, int textWidth, int column, int row, int marginPoints)
{
    // The right edge is the first pixel past the cell, as the margin counts from it.
    const int left = cell.x();
    const int right = cell.x() + cell.width();
    if (column >= 1 && row != 0) return right - textWidth - marginPoints;
    return static_cast<int>((left + right) * 0.5 - textWidth * 0.5);
}

QPoint ClampedFramePosition(const QPoint& stored, const QSize& frame, const QSize& screen)
{
    // Compared without adding, so that a stored position near the end of int cannot overflow.
    int left = stored.x();
    int top = stored.y();
    if (left > screen.width() - frame.width()) left = screen.width() - frame.width();
    if (top > screen.height() - frame.height()) top = screen.height() - frame.height();
    return {std::max(left, 0), std::max(top, 0)};
}

QSize ClampedStoredSize(const QSize& stored, const QSize& screen)
{
    return {std::clamp(stored.width(), 0, std::max(screen.width(), 0)),
            std::clamp(stored.height(), 0, std::max(screen.height(), 0))};
}

QPoint CentredFramePosition(const QSize& frame, const QSize& screen)
{
    // A frame larger than the screen keeps its title bar on it.
    return {std::max(0, (screen.width() - frame.width()) / 2), std::max(0, (screen.height() - frame.height()) / 2)};
}

QPoint BesideFramePosition(const QRect& ownerFrame, const QSize& frame, const QSize& screen)
{
    int left = ownerFrame.x() + ownerFrame.width();
    if (left + frame.width() > screen.width() && ownerFrame.x() - frame.width() >= 0)
        left = ownerFrame.x() - frame.width();
    return ClampedFramePosition({left, ownerFrame.y()}, frame, screen);
}
