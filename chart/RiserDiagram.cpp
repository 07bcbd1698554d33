#include "chart/RiserDiagram.h"

#include "calc/NumberFormat.h"
#include "calc/Units.h"
#include "data/BatchSizing.h"
#include "data/TableText.h"
#include "ui/Strings.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Trimmed(const std::string& s) { return Q(TrimBlanks(s)); }

constexpr double kPad = 6;     // between a pipe and its labels
constexpr double kAxis = 70;   // room left of the first column for the elevation scale

QString WithUnit(const std::string& figure, const std::string& unit)
{
    const QString text = Q(figure).trimmed();
    return text.isEmpty() ? text : text + u' ' + Q(unit);
}

QFont LabelFont(bool bold = false)
{
    QFont f;
    f.setPixelSize(11);
    f.setBold(bold);
    // No ligatures, so a search of the exported file finds every id as typed.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// A step of the elevation scale: 1, 2 or 5 times a power of ten, at least `least` long.
double ScaleStep(double least)
{
    const double power = std::pow(10.0, std::floor(std::log10(std::max(least, 1e-9))));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= least) return m * power;
    return 10 * power;
}

} // namespace

void TRiserDiagram::Build(const std::vector<TSystemSection>& rows, const TSystemResult& result,
                          const TSystemSettings& settings, const TSizingState& state, const TDiagramOptions& options,
                          const std::vector<char>* sameRows)
{
    auto sameCells = [sameRows](size_t i) { return sameRows && i < sameRows->size() && (*sameRows)[i]; };
    // What every pipe is drawn with, to tell whether the whole drawing changed.
    const auto drawnWith = [this] {
        return std::tuple(m_options, m_shadeLow, m_shadeHigh, m_column, m_shadeCaption, m_supplyText, m_lengthUnit, m_bounds);
    };
    const auto before = drawnWith();
    m_options = options;
    const QFontMetricsF metrics(LabelFont()), bold(LabelFont(true));
    m_lineHeight = metrics.height();
    const size_t n = rows.size();
    // The inputs are compared where they stand and copied only where they moved: most edits
    // allocate nothing here.
    bool relayout = m_lineHeight != m_layoutLineHeight || m_layoutInputs.size() != n;
    m_layoutInputs.resize(n);
    for (size_t i = 0; i < n; ++i) {
        if (sameCells(i)) continue;
        const TSystemSection& row = rows[i];
        const std::string &id = row.Field(TSystemColumn::Section), &from = row.Field(TSystemColumn::From),
                          &rise = row.Field(TSystemColumn::Rise);
        const bool blank = IsBlank(id) && std::all_of(row.fields.begin(), row.fields.end(), IsBlank) &&
                           std::all_of(row.optional.begin(), row.optional.end(), IsBlank);
        TLayoutInput& kept = m_layoutInputs[i];
        if (kept.id == id && kept.from == from && kept.rise == rise && kept.blank == blank) continue;
        kept = {id, from, rise, blank};
        relayout = true;
    }
    if (relayout) {
        // Elevation scaled so a storey (the largest rise, as a rule) holds the labels of a floor's
        // branches, within bounds that keep a tall building drawable and a flat one readable.
        const double largest = LargestRise(rows);
        m_scale = largest > 0 ? std::clamp(6 * m_lineHeight / largest, 12.0, 60.0) : 40.0;
        m_layout = LayOutRiser(rows, (3 * m_lineHeight + 2 * kPad) / m_scale);
        m_layoutLineHeight = m_lineHeight;
    }
    const bool sized = result.sections.size() == n;
    const std::string pressure = PressureUnitLabel(settings.pressureUnit);
    const std::string flow = UnitLabel(TQuantity::Flow, state.flowUnit);
    const int tag = SizeTagString(state.materialCode, state.sizeUnit, state.sizeNotation);
    m_lengthUnit = Q(LengthUnitLabel(state.sizeUnit));
    TTextInput texts{pressure, flow,    state.materialCode, state.sizeUnit, state.sizeNotation,
                     sized,    options, tag == 510 ? Str(1608) : Str(tag), Str(1764),
                     settings.fixtures.get(), FixtureNameLanguage()};
    // Labels are formatted again only for pipes whose inputs moved, unless what every label
    // is written in (the units, the figure chosen, the language) changed.
    m_changedWhole = relayout || !(texts == m_textInput) || m_pipes.size() != n;
    m_changed.clear();
    if (!(texts == m_textInput)) m_pipeInputs.clear();
    m_textInput = std::move(texts);
    m_pipeInputs.resize(n);
    m_pipes.resize(n);
    m_pipeWidths.resize(n);

    std::vector<char> feeds(n, 0);
    for (const TRiserNode& node : m_layout.nodes)
        if (node.placed && node.parent >= 0) feeds[static_cast<size_t>(node.parent)] = 1;
    m_drawn = 0;
    bool anyShade = false;
    double widest = 0;
    static const std::string none;
    for (size_t i = 0; i < n; ++i) {
        const TRiserNode& node = m_layout.nodes[i];
        if (!node.placed) {
            m_pipes[i] = TDiagramPipe{};
            m_pipeInputs[i] = TPipeInput{};
            m_pipeWidths[i] = {};
            continue;
        }
        ++m_drawn;
        const TSystemSection& row = rows[i];
        TPipeFigures in;
        in.built = true;
        in.leaf = !feeds[i];
        in.fault = node.fault;
        const std::string *sizeLabel = &none, *error = &none;
        if (sized) {
            const TSystemSectionResult& r = result.sections[i];
            in.sizeIndex = r.sizeIndex;
            if (r.sizeIndex >= 0) sizeLabel = &r.sizeLabel;
            // Only the figure shown is formatted, as the grid formats it: a building's worth of
            // every figure would cost a frame.
            in.known = options.figure == TDiagramFigure::DesignFlow    ? r.demandKnown
                       : options.figure == TDiagramFigure::SectionLoss ? r.sizeIndex >= 0
                                                                       : r.pressureKnown;
            in.figure = options.figure == TDiagramFigure::DesignFlow    ? r.designFlow
                        : options.figure == TDiagramFigure::SectionLoss ? r.sectionLoss
                                                                        : r.endPressure;
            in.known = in.known && std::isfinite(in.figure);
            if (!in.known) in.figure = 0;
            in.onPath = r.onCriticalPath;
            in.critical = result.critical == static_cast<int>(i);
            error = &r.error;
            if (options.shade == TDiagramShade::Margin && r.hasRequired && r.pressureKnown && std::isfinite(r.margin))
                in.shade = r.margin, in.shaded = true;
            else if (options.shade == TDiagramShade::EndPressure && r.pressureKnown && std::isfinite(r.endPressure))
                in.shade = r.endPressure, in.shaded = true;
        }
        // The row's own cells, and what the calculation wrote for it: the cells are compared
        // only where the caller cannot tell they are the same.
        const auto cells = std::tie(row.Field(TSystemColumn::Section), row.Field(TOptionalColumn::Fixtures),
                                    row.Field(TOptionalColumn::Prv), row.Field(TOptionalColumn::Boost),
                                    row.Field(TSystemColumn::DeviceLoss));
        TPipeInput& kept = m_pipeInputs[i];
        auto keptCells = std::tie(kept.id, kept.fixtures, kept.prv, kept.boost, kept.device);
        TDiagramPipe& p = m_pipes[i];
        const bool same = in == kept.figures && kept.sizeLabel == *sizeLabel && kept.error == *error &&
                          (sameCells(i) || keptCells == cells);
        if (!same) {
            m_changed.push_back(i);
            keptCells = cells;
            kept.sizeLabel = *sizeLabel;
            kept.error = *error;
            kept.figures = in;
            p = TDiagramPipe{};
            p.id = Trimmed(kept.id);
            p.fixtures = FixtureListText(Trimmed(kept.fixtures), m_textInput.library, m_textInput.language);
            p.leaf = in.leaf;
            p.prv = !IsBlank(kept.prv);
            double value = 0;
            p.boost = ParseNumber(kept.boost, value) && value > 0;
            p.device = ParseNumber(kept.device, value) && value > 0;
            p.fault = in.fault != TRiserFault::None;
            if (sized) {
                if (in.sizeIndex >= 0) {
                    const QString size = Q(SizeDisplayLabel(kept.sizeLabel, state.materialCode, state.sizeUnit, state.sizeNotation));
                    p.size = tag == 510 ? m_textInput.sizeCaption.arg(size) : size + u' ' + m_textInput.sizeCaption;
                }
                if (in.known)
                    p.figure = WithUnit(FormatSignificant(in.figure, 4, false, true),
                                        options.figure == TDiagramFigure::DesignFlow ? flow : pressure);
                p.onPath = in.onPath;
                p.critical = in.critical;
                p.fault = p.fault || !kept.error.empty();
                p.message = Q(kept.error);
                p.shade = in.shade;
                p.shaded = in.shaded;
            }
            if (p.fault && p.message.isEmpty()) p.message = m_textInput.faultNote;
            m_pipeWidths[i] = {std::max({Advance(metrics, false, p.id), Advance(bold, true, p.size), Advance(metrics, false, p.figure)})};
        }
        if (p.shaded) {
            m_shadeLow = anyShade ? std::min(m_shadeLow, p.shade) : p.shade;
            m_shadeHigh = anyShade ? std::max(m_shadeHigh, p.shade) : p.shade;
            anyShade = true;
        }
        widest = std::max(widest, m_pipeWidths[i].label);
    }
    if (!anyShade) m_shadeLow = m_shadeHigh = 0;
    m_shadeCaption = options.shade == TDiagramShade::None ? QString()
                     : (options.shade == TDiagramShade::Margin ? Str(1757) : Str(1754)) + QStringLiteral(" [") +
                           Q(pressure) + u']';
    m_supplyText = Str(1761) + u' ' + Q(FormatSignificant(settings.supply, 4, false, true)).trimmed() + u' ' + Q(pressure);
    m_column = std::clamp(widest + 3 * kPad, 90.0, 230.0);

    // Each pipe's box; only those of the pipes drawn anew move, unless the layout or the
    // column did. What a pipe drew before and draws now is the area it changed.
    const bool column = std::get<3>(before) != m_column;
    m_changedAreas.clear();
    if (m_changedWhole || column || m_boxes.size() != n) {
        m_boxes.assign(n, QRectF());
        for (size_t i = 0; i < n; ++i) m_boxes[i] = PipeBox(i);
    } else {
        for (size_t i : m_changed) {
            m_changedAreas.push_back(m_boxes[i]);
            m_boxes[i] = PipeBox(i);
            m_changedAreas.push_back(m_boxes[i]);
        }
    }
    QRectF all;
    for (const QRectF& box : m_boxes) all = all.united(box);
    if (m_drawn == 0) all = QRectF(0, 0, 300, 100);
    // The supply below the roots, the scale on the left, the legend above.
    all = all.united(QRectF(0, At(0, 0).y() - 2 * m_lineHeight - 8, kAxis, 2 * m_lineHeight + 16));
    const double legendWidth = std::max(260.0, metrics.horizontalAdvance(m_shadeCaption) + 20);
    m_legend = QRectF(all.left(), all.top() - 5 * m_lineHeight - 16, legendWidth, 5 * m_lineHeight + 6);
    m_bounds = all.united(m_legend).adjusted(-10, -10, 10, 10);
    m_changedWhole = m_changedWhole || drawnWith() != before;
}

// A pipe's box: its runs, its labels and its fixture (empty for a pipe not drawn).
QRectF TRiserDiagram::PipeBox(size_t i) const
{
    const TRiserNode& node = m_layout.nodes[i];
    if (!node.placed) return {};
    const QPointF a = At(node.parentColumn, node.start), b = At(node.column, node.start), c = At(node.column, node.end);
    QRectF box = QRectF(a, c).normalized().united(QRectF(a, b).normalized()).adjusted(-8, -8, 8, 8);
    const double top = std::min(b.y(), c.y()) - 3 * m_lineHeight - kPad;
    const double bottom = std::max(std::max(b.y(), c.y()), std::min(b.y(), c.y()) + 3 * m_lineHeight + kPad) + kPad;
    box = box.united(QRectF(b.x() - m_column, top, m_column * 2, bottom - top));
    if (m_pipes[i].leaf && !m_pipes[i].fixtures.isEmpty()) box = box.united(FixturesRect(a, b, c).adjusted(-kPad, -kPad, kPad, kPad));
    return box;
}

// Most texts are the same from one edit to the next: each is measured once.
double TRiserDiagram::Advance(const QFontMetricsF& metrics, bool bold, const QString& text)
{
    QHash<QString, double>& known = m_widths[bold ? 1 : 0];
    const auto it = known.constFind(text);
    if (it != known.constEnd()) return *it;
    const double width = metrics.horizontalAdvance(text);
    if (known.size() > 100000) known.clear();
    known.insert(text, width);
    return width;
}

// The fixtures at a free end are named in the pipe's own column, on two lines at most (right
// of the end lie the next column's labels): above a level run's labels, above the end of a
// riser, below the end of a drop.
QRectF TRiserDiagram::FixturesRect(const QPointF& a, const QPointF& b, const QPointF& c) const
{
    const double width = m_column - 2 * kPad, height = 2 * m_lineHeight;
    const double top = a != b       ? std::min(c.y(), b.y() - kPad - 3 * m_lineHeight) - kPad - height
                       : c.y() < b.y() ? c.y() - kPad - height
                                       : c.y() + kPad;
    return QRectF(c.x() - 8 - width, top, width, height);
}

QPointF TRiserDiagram::At(int column, double elevation) const
{
    // A column's width left of the first one holds the labels of the risers there.
    return QPointF(kAxis + m_column + column * m_column, -elevation * m_scale);
}

QRectF TRiserDiagram::PipeBounds(int section) const
{
    return section >= 0 && static_cast<size_t>(section) < m_boxes.size() ? m_boxes[static_cast<size_t>(section)] : QRectF();
}

QPointF TRiserDiagram::PipeMiddle(int section) const
{
    if (PipeBounds(section).isEmpty()) return {};
    const TRiserNode& node = m_layout.nodes[static_cast<size_t>(section)];
    const QPointF a = At(node.parentColumn, node.start), b = At(node.column, node.start), c = At(node.column, node.end);
    return std::fabs(b.x() - a.x()) > std::fabs(c.y() - b.y()) ? (a + b) / 2 : (b + c) / 2;
}

int TRiserDiagram::PipeAt(const QPointF& at, double reach) const
{
    int best = -1;
    double bestDistance = reach;
    auto distance = [](const QPointF& p, const QPointF& a, const QPointF& b) {
        const QPointF d = b - a;
        const double length = d.x() * d.x() + d.y() * d.y();
        const double t = length > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length, 0.0, 1.0) : 0;
        const QPointF q = a + t * d;
        return std::hypot(p.x() - q.x(), p.y() - q.y());
    };
    for (size_t i = 0; i < m_layout.nodes.size(); ++i) {
        const TRiserNode& node = m_layout.nodes[i];
        if (!node.placed || !m_boxes[i].contains(at)) continue;
        const QPointF a = At(node.parentColumn, node.start), b = At(node.column, node.start), c = At(node.column, node.end);
        // A pipe's runs, and its labels, which a hand aims at as readily.
        double d = std::min(distance(at, a, b), distance(at, b, c));
        const QRectF label(b.x() - m_column + kPad, std::min(b.y(), c.y()) - 3 * m_lineHeight - kPad, m_column - 2 * kPad,
                           3 * m_lineHeight + kPad);
        if (a == b && label.contains(at)) d = std::min(d, reach * 0.9);
        if (d < bestDistance) bestDistance = d, best = static_cast<int>(i);
    }
    return best;
}

QColor TRiserDiagram::ShadeColour(double value) const
{
    // Red where the least is left, through amber, to green where the most is; a margin below
    // zero is red whatever the others are.
    if (m_options.shade == TDiagramShade::Margin && value < 0) return QColor::fromHsvF(0.0, 0.85, 0.85);
    const double low = m_options.shade == TDiagramShade::Margin ? std::max(0.0, m_shadeLow) : m_shadeLow;
    const double t = m_shadeHigh > low ? std::clamp((value - low) / (m_shadeHigh - low), 0.0, 1.0) : 1.0;
    return QColor::fromHsvF(static_cast<float>(t * 0.33), 0.85f, 0.75f);
}

void TRiserDiagram::Paint(QPainter& painter, const QRectF& exposed, int selected, const TDiagramColours& colours) const
{
    painter.save();
    // Labels too small to read are left out, and the lines drawn plainly: a whole tower
    // fitted to a window shows its shape, and is drawn again within a frame.
    const QTransform& t = painter.worldTransform();
    const bool labels = std::hypot(t.m12(), t.m22()) * m_lineHeight >= 4;
    painter.setRenderHint(QPainter::Antialiasing, labels);
    const QFont plain = LabelFont();
    std::vector<size_t> shown;
    shown.reserve(m_drawn);
    for (size_t i = 0; i < m_boxes.size(); ++i)
        if (m_layout.nodes[i].placed && m_boxes[i].intersects(exposed)) shown.push_back(i);

    // The critical path under everything, as the grid shades its rows.
    painter.setPen(QPen(colours.path, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (size_t i : shown) {
        if (!m_pipes[i].onPath) continue;
        const TRiserNode& node = m_layout.nodes[i];
        painter.drawPolyline(QPolygonF{At(node.parentColumn, node.start), At(node.column, node.start), At(node.column, node.end)});
    }
    painter.setFont(plain);
    for (size_t i : shown) PaintPipe(painter, i, static_cast<int>(i) == selected, labels, colours);

    // The elevation scale and the supply.
    if (m_drawn > 0 && labels) {
        const double step = ScaleStep(4 * m_lineHeight / m_scale);
        painter.setPen(QPen(colours.faint, 1));
        painter.setFont(plain);
        const double x = kAxis - 12;
        painter.drawLine(QPointF(x, At(0, m_layout.low).y()), QPointF(x, At(0, m_layout.high).y()));
        for (double e = std::ceil(m_layout.low / step) * step; e <= m_layout.high + 1e-9; e += step) {
            const double y = At(0, e).y();
            painter.drawLine(QPointF(x - 4, y), QPointF(x, y));
            painter.drawText(QRectF(0, y - m_lineHeight / 2, x - 6, m_lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                             Q(GeneralNumberText(std::round(e * 1000) / 1000)) + u' ' + m_lengthUnit);
        }
        painter.setPen(QPen(colours.ink, 1));
        painter.setBrush(colours.ink);
        for (size_t root : m_layout.roots) {
            if (m_layout.nodes[root].fault != TRiserFault::None) continue;
            // A triangle pointing at where the supply comes in, its pressure above it.
            const QPointF s = At(m_layout.nodes[root].column, 0);
            painter.drawPolygon(QPolygonF{s, s + QPointF(-12, -7), s + QPointF(-12, 7)});
            painter.drawText(QRectF(s.x() - m_column, s.y() - 8 - m_lineHeight, m_column - 4, m_lineHeight),
                             Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, m_supplyText);
        }
        painter.setBrush(Qt::NoBrush);
    }
    if (m_legend.intersects(exposed)) PaintLegend(painter, colours);
    painter.restore();
}

void TRiserDiagram::PaintPipe(QPainter& painter, size_t i, bool selected, bool labels, const TDiagramColours& colours) const
{
    const TRiserNode& node = m_layout.nodes[i];
    const TDiagramPipe& p = m_pipes[i];
    const QPointF a = At(node.parentColumn, node.start), b = At(node.column, node.start), c = At(node.column, node.end);
    QColor ink = p.fault ? colours.fault : p.shaded ? ShadeColour(p.shade) : m_options.shade == TDiagramShade::None ? colours.ink : colours.faint;
    // A whole building is thousands of these: the runs are drawn from the stack, and the pen
    // is made again only where it differs from the last pipe's.
    const QPointF runs[] = {a, b, c};
    if (selected) {
        painter.setPen(QPen(colours.selected, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(runs, 3);
    }
    const QPen& current = painter.pen();
    const qreal penWidth = p.onPath ? 3 : 2;
    const Qt::PenStyle style = p.fault ? Qt::DashLine : Qt::SolidLine;
    if (current.color() != ink || current.widthF() != penWidth || current.style() != style || current.capStyle() != Qt::FlatCap ||
        current.joinStyle() != Qt::MiterJoin)
        painter.setPen(QPen(ink, penWidth, style, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPolyline(runs, 3);
    if (!labels) return;
    // A tee where it leaves its feeder, a fixture at a free end.
    painter.setBrush(ink);
    if (node.parent >= 0) painter.drawEllipse(a, 2.5, 2.5);
    painter.setBrush(colours.background);
    if (p.leaf) painter.drawEllipse(c, 4, 4);

    // Symbols on the pipe, near its start: a pump, a pressure-reducing valve, a device.
    const bool level = a != b;
    const QPointF along = level ? QPointF(1, 0) : (c.y() < b.y() ? QPointF(0, -1) : QPointF(0, 1));
    const double room = level ? std::fabs(b.x() - a.x()) : std::fabs(c.y() - b.y());
    const QPointF back = level ? -along : along;  // from the symbol nearest the tee on
    QPointF at = b + back * std::min(room * 0.5, 28.0);
    painter.setPen(QPen(ink, 1.5));
    const QPointF across(along.y(), along.x());
    auto next = [&] { at += back * 16; };
    if (p.boost) {
        painter.drawEllipse(at, 6, 6);
        painter.setBrush(ink);
        painter.drawPolygon(QPolygonF{at - along * 4 + across * 4, at - along * 4 - across * 4, at + along * 5});
        painter.setBrush(colours.background);
        next();
    }
    if (p.prv) {
        painter.setBrush(colours.background);
        painter.drawPolygon(QPolygonF{at - along * 6 + across * 5, at - along * 6 - across * 5, at + along * 6 + across * 5,
                                      at + along * 6 - across * 5});
        painter.drawLine(at, at + across * 9);
        painter.drawLine(at + across * 9 - along * 4, at + across * 9 + along * 4);
        next();
    }
    if (p.device) painter.drawRect(QRectF(at - QPointF(4, 4), QSizeF(8, 8)));
    painter.setBrush(Qt::NoBrush);

    // Labels: above a level run, beside a riser.
    QStringList lines{p.id};
    if (!p.size.isEmpty()) lines << p.size;
    if (!p.figure.isEmpty()) lines << p.figure;
    const double width = m_column - 2 * kPad;
    const double height = lines.size() * m_lineHeight;
    QPointF top = level ? QPointF(b.x() - m_column + kPad, b.y() - kPad - height)
                        : QPointF(b.x() - m_column + kPad, std::min(b.y(), c.y()) + kPad);
    if (!level && b == c) top = QPointF(b.x() + kPad, b.y() - kPad - height);
    const Qt::Alignment align = level || b == c ? Qt::AlignLeft : Qt::AlignRight;
    painter.setPen(p.fault ? colours.fault : colours.ink);
    for (int k = 0; k < lines.size(); ++k) {
        const bool isSize = k == 1 && !p.size.isEmpty();
        if (isSize || p.onPath) painter.setFont(LabelFont(true));
        const QString text = QFontMetricsF(painter.font()).elidedText(lines[k], Qt::ElideRight, width);
        painter.drawText(QRectF(top.x(), top.y() + k * m_lineHeight, width, m_lineHeight), align | Qt::AlignVCenter, text);
        if (isSize || p.onPath) painter.setFont(LabelFont());
    }
    if (p.critical) painter.drawText(QPointF(c.x() - 5, c.y() - 8), QStringLiteral("★"));
    if (p.leaf && !p.fixtures.isEmpty()) {
        // What does not fit is elided; the pipe's tooltip holds the whole list.
        painter.setPen(colours.ink);
        const QRectF area = FixturesRect(a, b, c);
        const QFontMetricsF metrics(painter.font());
        const QString text = metrics.elidedText(p.fixtures, Qt::ElideRight, 2 * area.width() - metrics.averageCharWidth() * 4);
        const Qt::Alignment align = Qt::AlignRight | (a != b || c.y() < b.y() ? Qt::AlignBottom : Qt::AlignTop);
        painter.drawText(area, align | Qt::TextWordWrap, text);
    }
}

void TRiserDiagram::PaintLegend(QPainter& painter, const TDiagramColours& colours) const
{
    const double h = m_lineHeight;
    QPointF at = m_legend.topLeft() + QPointF(8, 4);
    painter.setFont(LabelFont());
    painter.setPen(QPen(colours.path, 9, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(at + QPointF(0, h / 2), at + QPointF(30, h / 2));
    painter.setPen(QPen(colours.ink, 3));
    painter.drawLine(at + QPointF(0, h / 2), at + QPointF(30, h / 2));
    painter.drawText(QRectF(at.x() + 40, at.y(), m_legend.width() - 50, h), Qt::AlignLeft | Qt::AlignVCenter, Str(1296));
    at.ry() += h + 4;
    painter.setPen(QPen(colours.fault, 2, Qt::DashLine));
    painter.drawLine(at + QPointF(0, h / 2), at + QPointF(30, h / 2));
    painter.setPen(colours.fault);
    painter.drawText(QRectF(at.x() + 40, at.y(), m_legend.width() - 50, h), Qt::AlignLeft | Qt::AlignVCenter, Str(1764));
    at.ry() += h + 4;
    if (m_shadeCaption.isEmpty()) return;
    painter.setPen(colours.ink);
    painter.drawText(QRectF(at.x(), at.y(), m_legend.width() - 10, h), Qt::AlignLeft | Qt::AlignVCenter, m_shadeCaption);
    at.ry() += h + 2;
    const QRectF bar(at.x() + 60, at.y(), 130, h * 0.8);
    const double low = m_options.shade == TDiagramShade::Margin ? std::max(0.0, m_shadeLow) : m_shadeLow;
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    for (int k = 0; k <= 4; ++k) gradient.setColorAt(k / 4.0, ShadeColour(low + (m_shadeHigh - low) * k / 4.0));
    painter.fillRect(bar, gradient);
    const auto figure = [](double v) { return Q(FormatSignificant(v, 4, false, true)).trimmed(); };
    painter.drawText(QRectF(at.x(), bar.top(), 54, bar.height()), Qt::AlignRight | Qt::AlignVCenter,
                     figure(m_options.shade == TDiagramShade::Margin ? std::min(m_shadeLow, low) : low));
    painter.drawText(QRectF(bar.right() + 4, bar.top(), 80, bar.height()), Qt::AlignLeft | Qt::AlignVCenter, figure(m_shadeHigh));
}
