#include "ui/SvgImage.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

namespace {

std::span<const TPreDrawnPicture> preDrawn;
TSvgRender renderer = nullptr;
std::function<void()> rendererLoader;

// The picture at `path` as drawn beforehand at `pixels`, or a null image.
QImage PreDrawn(const QString& path, QSize pixels)
{
    if (pixels.width() != pixels.height()) return {};
    const QByteArray key = path.toUtf8();
    for (const TPreDrawnPicture& picture : preDrawn)
        if (picture.pixels == pixels.width() && key == picture.path)
            return QImage(reinterpret_cast<const uchar*>(picture.argb), picture.pixels, picture.pixels,
                          picture.pixels * 4, QImage::Format_ARGB32_Premultiplied);
    return {};
}

// The picture drawn into `size` device-independent pixels at `ratio`; transparent when it
// cannot be drawn.
QPixmap Drawn(const QString& path, QSize size, qreal ratio)
{
    const QImage early = PreDrawn(path, size * ratio);
    QPixmap pixmap = early.isNull() ? QPixmap(size * ratio) : QPixmap::fromImage(early);
    pixmap.setDevicePixelRatio(ratio);
    if (!early.isNull()) return pixmap;
    pixmap.fill(Qt::transparent);
    if (!renderer && rendererLoader) std::exchange(rendererLoader, nullptr)();
    if (renderer) {
        QPainter painter(&pixmap);
        renderer(path, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return pixmap;
}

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

    // Every picture is square, and is drawn square: in a space of another shape, as large as
    // fits, rather than stretched.
    QPixmap scaledPixmap(const QSize& space, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const QSize size = Square(space);
        // A picture of one colour is drawn in the text colour of the look in use, so that it
        // stands out on every theme's buttons as their captions do.
        const QRgb ink = OneColour() ? QApplication::palette().color(QPalette::Active, QPalette::ButtonText).rgba() : 0;
        const auto key = std::make_tuple(size.width(), size.height(), int(mode), qRound(scale * 100), ink);
        if (const auto found = m_drawn.find(key); found != m_drawn.end()) return found->second;
        QPixmap pixmap = Drawn(m_path, size, scale);
        if (OneColour()) {
            QPainter painter(&pixmap);
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), QColor::fromRgba(ink));
        }
        if (mode != QIcon::Normal && mode != QIcon::Active) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        m_drawn.emplace(key, pixmap);
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return Square(size); }

private:
    static QSize Square(QSize size)
    {
        const int side = std::min(size.width(), size.height());
        return {side, side};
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
    std::optional<bool> m_oneColour;
    std::map<std::tuple<int, int, int, int, QRgb>, QPixmap> m_drawn;
};

} // namespace

QPixmap SvgPixmap(const QString& path, QSize size, qreal devicePixelRatio) { return Drawn(path, size, devicePixelRatio); }

void RegisterPreDrawnPictures(const TPreDrawnPicture* pictures, std::size_t count) { preDrawn = {pictures, count}; }

void RegisterSvgRenderer(TSvgRender render) { renderer = render; }

void SetSvgRendererLoader(std::function<void()> load) { rendererLoader = std::move(load); }

QIcon SvgIcon(const QString& path) { return QIcon(new TSvgIconEngine(path)); }
