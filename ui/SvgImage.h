#pragma once
// The program's pictures are SVG files in its resources. Those the first window shows are
// drawn at build time at the sizes screens ask for (app/icons/DrawIcons.cpp), so a start
// loads neither Qt's SVG renderer nor, through QIcon's file loading, the SVG icon engine and
// every image-format plugin. Any other size is drawn by the SVG renderer, which comes with
// the windows' library and is loaded the first time it is needed.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

class QPainter;
class QRectF;

// The picture at `path` drawn into `size` device-independent pixels at the given
// device-pixel ratio; a transparent pixmap when it cannot be drawn.
QPixmap SvgPixmap(const QString& path, QSize size, qreal devicePixelRatio = 1.0);

// An icon that draws the picture at each size and mode when it is first shown.
QIcon SvgIcon(const QString& path);

// A picture drawn beforehand: `pixels` square, premultiplied ARGB, row by row.
struct TPreDrawnPicture {
    const char* path;
    int pixels;
    const std::uint32_t* argb;
};
void RegisterPreDrawnPictures(const TPreDrawnPicture* pictures, std::size_t count);
// The program's own pictures, drawn at build time.
void RegisterPreDrawnPictures();

// Draws the picture at `path` over `bounds`; false when it cannot be read.
using TSvgRender = bool (*)(const QString& path, QPainter& painter, const QRectF& bounds);
void RegisterSvgRenderer(TSvgRender render);
// Called once, when a picture first needs the renderer and none is registered.
void SetSvgRendererLoader(std::function<void()> load);
