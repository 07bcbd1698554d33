#pragma once
#include <QStringList>

class QWidget;

// The captions of a window's buttons, labels, check boxes, groups and drop-down lists that do
// not show whole: a text wider than the room the look leaves inside its control (frame and
// padding of a theme included), or a control reaching out of its window. Hidden controls
// show nothing and are passed over.
QStringList CutCaptions(const QWidget& window);

// The width a window's frame needs to show its whole title beside the window manager's icon
// and buttons. The manager's own title font is not known: the window's font in bold stands in
// for it, and five squares of the title bar's height for the icon, the buttons and the edges.
int TitleBarWidth(const QWidget& window);
