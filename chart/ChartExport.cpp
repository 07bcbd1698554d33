#include "chart/ChartExport.h"

#include "platform/AtomicFile.h"
#include "ui/MessageBox.h"
#include "ui/Strings.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <QWidget>

namespace {

bool Failed(QWidget* parent, const QString& path)
{
    MessageBox::Error(parent, Str(527) + path + Str(528));
    return false;
}

// Drawn in memory, then written as every file the program saves: whole or not at all, through
// links to their real target, never over a pipe, a device or a folder.
bool Save(QWidget* parent, const QString& path, const QByteArray& bytes)
{
    if (!WriteFileAtomically(QFile::encodeName(path).toStdString(), bytes.toStdString(), nullptr,
                             TFolders::MustExist))
        return Failed(parent, path);
    return true;
}

} // namespace

bool SaveViewPng(QWidget* view, const QString& path, QWidget* parent)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    if (!view->grab().save(&file, "PNG")) return Failed(parent, path);
    return Save(parent, path, file.data());
}

bool SaveViewSvg(QWidget* view, const QString& path, const QString& title, QWidget* parent)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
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
    return Save(parent, path, file.data());
}
