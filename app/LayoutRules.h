#pragma once
// The numbers of the main window's layout, as small pure functions so that tests can give
// them any pixel density or font size. Lengths are pixels, font sizes points.
#include <QPoint>
#include <QRect>
#include <QSize>

// The bitmap a button image is drawn into: room for two square images side by side (the
// normal and the disabled look), PPI/3 × PPI/6 (32 × 16 at 96 pixels per inch). Invalid when
// the screen reports no pixel density (ppi ≤ 0): the images are then left as they are.
QSize ButtonImageSize(int ppi);

// The one image of a button that Qt shows (it derives the disabled look itself): the square
// half of the bitmap above.
QSize ButtonIconSize(const QSize& imageSize);

// Caption labels (style summaries, logo line): 80 % of the interface font, truncated, at least 7.
int CaptionFontSize(int interfacePointSize);

// Each of the flow grid's five columns: a fifth of the page's client width less 5, truncated.
int FlowGridColumnWidth(int clientWidth);

// How much the window grows so that the size list keeps at least two entry rows of height
// (less 6); 0 when the list is tall enough.
int SizeListShortfall(int sizeListHeight, int entryHeight);

// Top of a control of `ownHeight` centred on a control at `top` with `height`.
int CentredTop(int top, int height, int ownHeight);

// Left edge of a flow grid text. Values and the second heading row of columns 1 to 4 end
// `marginPoints` pixels before the cell's right edge (the font's point size used as pixels);
// column 0 and the first heading row are centred. `cell` is the cell's (or merged heading's)
// rectangle.
int FlowCellTextLeft(const QRect& cell, int textWidth, int column, int row, int marginPoints);

// Where a stored window goes: its frame at the stored position, moved back where the frame
// (the client size plus the frame margins) would pass the screen's right or bottom edge, and
// never left of or above the screen's origin.
QPoint ClampedFramePosition(const QPoint& stored, const QSize& frame, const QSize& screen);

// A stored client size kept to the screen: each side between 0 and the screen's (the layout's
// minimum then makes it larger where it must). A size from a larger screen or edited by hand
// cannot make a window no screen can draw.
QSize ClampedStoredSize(const QSize& stored, const QSize& screen);

// The frame position that centres a frame of that size on the screen (truncated toward zero),
// never left of or above the screen's origin.
QPoint CentredFramePosition(const QSize& frame, const QSize& screen);

// Where a companion window (the chart) opens: its frame beside the owner's frame, to the right
// when it fits on the screen, else to the left, else kept inside the screen at the right;
// level with the owner's top.
QPoint BesideFramePosition(const QRect& ownerFrame, const QSize& frame, const QSize& screen);
