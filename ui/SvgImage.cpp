#include "ui/SvgImage.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <map>
#include <memory>
#include <tuple>

namespace {

// Draws the picture when a size is first asked for, and keeps what it drew.
class TSvgIconEngine : public QIconEngine {
public:
    explicit TSvgIconEngine(const QString& path) : m_path(path) {}

    QIconEngine* clone() const override { return new TSvgIconEngine(m_path); }
    QString key() const override { return QStringLiteral("QuillabySvg"); }
    bool isNull() override { return !QFile::exists(m_path); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, ratio));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const auto key = std::make_tuple(size.width(), size.height(), int(mode), qRound(scale * 100));
        if (const auto found = m_drawn.find(key); found != m_drawn.end()) return found->second;
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        if (Renderer().isValid()) {
            QPainter painter(&pixmap);
            Renderer().render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        if (mode != QIcon::Normal && mode != QIcon::Active) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        m_drawn.emplace(key, pixmap);
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

private:
    QSvgRenderer& Renderer()
    {
        if (!m_renderer) m_renderer = std::make_unique<QSvgRenderer>(m_path);
        return *m_renderer;
    }

    QString m_path;
    std::unique_ptr<QSvgRenderer> m_renderer;
    std::map<std::tuple<int, int, int, int>, QPixmap> m_drawn;
};

} // namespace

QPixmap SvgPixmap(const QString& path, QSize size, qreal devicePixelRatio)
{
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return pixmap;
}

QIcon SvgIcon(const QString& path) { return QIcon(new TSvgIconEngine(path)); }
