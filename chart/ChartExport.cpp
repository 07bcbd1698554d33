#include "chart/ChartExport.h"

#include "ui/MessageBox.h"
#include "ui/Strings.h"

#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

namespace {

bool Failed(QWidget* parent, const QString& path)
{
    MessageBox::Error(parent, Str(527) + path + Str(528));
    return false;
}

} // namespace

bool SaveViewPng(QWidget* view, const QString& path, QWidget* parent)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return Failed(parent, path);
    if (!view->grab().save(&file, "PNG") || !file.commit()) return Failed(parent, path);
    return true;
}

bool SaveViewSvg(QWidget* view, const QString& path, const QString& title, QWidget* parent)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return Failed(parent, path);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(view->size());
        svg.setViewBox(QRect(QPoint(0, 0), view->size()));
        svg.setTitle(title);
        QPainter painter;
        if (!painter.begin(&svg)) return Failed(parent, path);
        view->render(&painter);
        painter.end();
    }
    if (!file.commit()) return Failed(parent, path);
    return true;
}
