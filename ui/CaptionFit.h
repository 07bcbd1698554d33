#pragma once
#include <QStringList>

class QWidget;

// The captions of a window's buttons, labels, check boxes, groups and drop-down lists that do
// not show whole: a text wider than the room the look leaves inside its control (frame and
// padding of a theme included), or a control reaching out of its window. Hidden controls
// show nothing and are passed over.
QStringList CutCaptions(const QWidget& window);
