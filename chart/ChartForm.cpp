#include "chart/ChartForm.h"

#include "chart/FrictionChartView.h"
#include "platform/AtomicFile.h"
#include "ui/FileDialog.h"
#include "ui/MessageBox.h"
#include "ui/Strings.h"

#include <QBuffer>
#include <QFile>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSvgGenerator>
#include <QVBoxLayout>

TChartForm::TChartForm(const TSizingState& state, std::function<int()> chosen, QWidget* parent)
    // A dialog-type window belongs to its owner: the window manager keeps it above the main
    // window, which may be kept on top of every other window.
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      m_state(state), m_chosen(std::move(chosen))
{
    setObjectName(QStringLiteral("ChartForm"));
    setWindowTitle(Str(702));
    m_view = new TFrictionChartView(this);
    m_view->setObjectName(QStringLiteral("ChartView"));
    m_png = new QPushButton(Str(703), this);
    m_png->setObjectName(QStringLiteral("PngBTN"));
    m_svg = new QPushButton(Str(704), this);
    m_svg->setObjectName(QStringLiteral("SvgBTN"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_png);
    buttons->addWidget(m_svg);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);
    connect(m_png, &QPushButton::clicked, this, [this] { SaveClick(false); });
    connect(m_svg, &QPushButton::clicked, this, [this] { SaveClick(true); });
    m_askPath = [this](const QString& caption, const QString& filter) {
        return FileDialog::GetSaveFileName(this, caption, FileDialog::RememberedFolder(QStringLiteral("Chart")), {}, filter);
    };
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    resize(760, 560);
    StyleApplied();
}

void TChartForm::SetDescriber(TDescriber describe)
{
    m_describe = std::move(describe);
    StyleApplied();
}

void TChartForm::StyleApplied()
{
    if (m_describe) {
        const auto [style, material] = m_describe();
        m_view->SetDescription(style, material);
    }
    m_view->Rebuild(m_state, m_chosen ? m_chosen() : -1);
}

void TChartForm::FlowSized() { m_view->UpdateDesign(m_state, m_chosen ? m_chosen() : -1); }

void TChartForm::SaveClick(bool svg)
{
    const QString path = m_askPath(TitleOfCaption(svg ? Str(704) : Str(703)), svg ? Str(706) : Str(705));
    if (path.isEmpty()) return;
    if (svg ? ExportSvg(path) : ExportPng(path)) FileDialog::RememberFolder(QStringLiteral("Chart"), path);
}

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

bool TChartForm::ExportPng(const QString& path)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    if (!m_view->grab().save(&file, "PNG")) return Failed(this, path);
    return Save(this, path, file.data());
}

bool TChartForm::ExportSvg(const QString& path)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(m_view->size());
        svg.setViewBox(QRect(QPoint(0, 0), m_view->size()));
        svg.setTitle(Str(702));
        QPainter painter;
        if (!painter.begin(&svg)) return Failed(this, path);
        m_view->render(&painter);
        painter.end();
    }
    return Save(this, path, file.data());
}
