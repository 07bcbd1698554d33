#pragma once
// The program's pictures are SVG files in its resources. They are drawn by the SVG renderer
// straight into pixmaps: going through QIcon's file loading would load the SVG icon engine
// and every image-format plugin (and the JPEG library) at start for nothing.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The picture at `path` drawn into `size` device-independent pixels at the given
// device-pixel ratio; a transparent pixmap when it cannot be read.
QPixmap SvgPixmap(const QString& path, QSize size, qreal devicePixelRatio = 1.0);

// An icon that draws the picture at each size and mode when it is first shown.
QIcon SvgIcon(const QString& path);
