#include "ui/SvgImage.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <map>
#include <memory>
#include <optional>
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
        // A picture of one colour is drawn in the text colour of the look in use, so that it
        // stands out on every theme's buttons as their captions do.
        const QRgb ink = OneColour() ? QApplication::palette().color(QPalette::Active, QPalette::ButtonText).rgba() : 0;
        const auto key = std::make_tuple(size.width(), size.height(), int(mode), qRound(scale * 100), ink);
        if (const auto found = m_drawn.find(key); found != m_drawn.end()) return found->second;
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        if (Renderer().isValid()) {
            QPainter painter(&pixmap);
            Renderer().render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
            if (OneColour()) {
                painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
                painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), QColor::fromRgba(ink));
            }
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

    // Whether the file names exactly one colour ("#4a5560" in every fill and stroke).
    bool OneColour()
    {
        if (!m_oneColour) {
            QFile file(m_path);
            QSet<QString> colours;
            if (file.open(QIODevice::ReadOnly)) {
                static const QRegularExpression colour(QStringLiteral("(?:fill|stroke)=\"(#[0-9a-fA-F]{3,8})\""));
                for (const QRegularExpressionMatch& m : colour.globalMatch(QString::fromUtf8(file.readAll())))
                    colours.insert(m.captured(1).toLower());
            }
            m_oneColour = colours.size() == 1;
        }
        return *m_oneColour;
    }

    QString m_path;
    std::unique_ptr<QSvgRenderer> m_renderer;
    std::optional<bool> m_oneColour;
    std::map<std::tuple<int, int, int, int, QRgb>, QPixmap> m_drawn;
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
