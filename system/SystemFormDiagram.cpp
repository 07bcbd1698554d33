// The system window's riser diagram: its tab beside the pressure profile, its choices (kept in
// the settings store), the selection shared with the grid, and saving it as a file.
#include "system/SystemForm.h"

#include "chart/RiserDiagramExport.h"
#include "chart/RiserDiagramView.h"
#include "data/StyleStore.h"
#include "platform/Registry.h"
#include "ui/MessageBox.h"
#include "ui/Strings.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The choices of the diagram, as the settings store keeps them.
constexpr const char* kTabSetting = "SystemLowerTab";
constexpr const char* kFigureSetting = "SystemDiagramFigure";
constexpr const char* kShadeSetting = "SystemDiagramShade";

int StoredChoice(const char* name, int count, int fallback)
{
    TRegistry registry;
    const TReporter::Default texts;
    int32_t value = fallback;
    if (!registry.OpenKey(SettingsKey(texts), false) || !registry.ReadInteger(name, value) || value < 0 || value >= count)
        return fallback;
    return value;
}

void StoreChoice(const char* name, int value)
{
    TRegistry registry;
    const TReporter::Default texts;
    if (registry.OpenKey(SettingsKey(texts), true)) registry.WriteInteger(name, value);
}

} // namespace

QWidget* TSystemForm::BuildDiagramTabs(QWidget* profilePage)
{
    LowerTabs = new QTabWidget(this);
    LowerTabs->setObjectName(QStringLiteral("LowerTabs"));
    LowerTabs->setDocumentMode(true);
    LowerTabs->addTab(profilePage, QString());

    auto* page = new QWidget(LowerTabs);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    auto* figureLabel = new QLabel(page);
    figureLabel->setObjectName(QStringLiteral("FigureLabel"));
    FigureBox = new QComboBox(page);
    FigureBox->setObjectName(QStringLiteral("FigureBox"));
    FigureBox->addItems({QString(), QString(), QString()});
    figureLabel->setBuddy(FigureBox);
    auto* shadeLabel = new QLabel(page);
    shadeLabel->setObjectName(QStringLiteral("ShadeLabel"));
    ShadeBox = new QComboBox(page);
    ShadeBox->setObjectName(QStringLiteral("ShadeBox"));
    ShadeBox->addItems({QString(), QString(), QString()});
    shadeLabel->setBuddy(ShadeBox);
    auto* fit = new QPushButton(page);
    fit->setObjectName(QStringLiteral("FitButton"));
    for (QWidget* w : std::initializer_list<QWidget*>{figureLabel, FigureBox, shadeLabel, ShadeBox, fit}) bar->addWidget(w);
    bar->addStretch();
    layout->addLayout(bar);
    DiagramView = new TRiserDiagramView(page);
    DiagramView->setObjectName(QStringLiteral("DiagramView"));
    layout->addWidget(DiagramView, 1);
    LowerTabs->addTab(page, QString());

    FigureBox->setCurrentIndex(StoredChoice(kFigureSetting, 3, 0));
    ShadeBox->setCurrentIndex(StoredChoice(kShadeSetting, 3, 1));
    LowerTabs->setCurrentIndex(StoredChoice(kTabSetting, 2, 0));
    connect(FigureBox, &QComboBox::currentIndexChanged, this, [this](int i) {
        StoreChoice(kFigureSetting, i);
        ShowDiagram();
    });
    connect(ShadeBox, &QComboBox::currentIndexChanged, this, [this](int i) {
        StoreChoice(kShadeSetting, i);
        ShowDiagram();
    });
    connect(LowerTabs, &QTabWidget::currentChanged, this, [this](int i) {
        StoreChoice(kTabSetting, i);
        ShowDiagram();
    });
    connect(fit, &QPushButton::clicked, DiagramView, &TRiserDiagramView::FitToWindow);
    // One selection: a row chosen in the grid lights its pipe, a pipe clicked chooses its row.
    connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& at) { DiagramView->Select(at.isValid() ? at.row() : -1); });
    connect(DiagramView, &TRiserDiagramView::PipeChosen, this, [this](int section) { Focus(section); });
    return LowerTabs;
}

void TSystemForm::BuildDiagramMenu(QMenu* file)
{
    DiagramItem = file->addAction(QString());
    DiagramItem->setObjectName(QStringLiteral("DiagramItem"));
    connect(DiagramItem, &QAction::triggered, this, &TSystemForm::SaveDiagramClick);
}

void TSystemForm::DiagramTexts()
{
    LowerTabs->setTabText(0, Str(1297));
    LowerTabs->setTabText(1, Str(1750));
    findChild<QLabel*>(QStringLiteral("FigureLabel"))->setText(Str(1751));
    findChild<QLabel*>(QStringLiteral("ShadeLabel"))->setText(Str(1755));
    const int figures[] = {1752, 1753, 1754}, shades[] = {1756, 1757, 1754};
    for (int i = 0; i < 3; ++i) {
        FigureBox->setItemText(i, Str(figures[i]));
        ShadeBox->setItemText(i, Str(shades[i]));
    }
    findChild<QPushButton*>(QStringLiteral("FitButton"))->setText(Str(1758));
    DiagramView->setToolTip(QString());
    DiagramView->setWhatsThis(Str(1766));
    DiagramItem->setText(Str(1759));
}

// Drawn again after every calculation while its tab is shown, else when it is shown (or saved).
void TSystemForm::ShowDiagram(bool hidden)
{
    if (!DiagramView || (!hidden && LowerTabs->currentIndex() != 1)) return;
    TDiagramOptions options;
    options.figure = static_cast<TDiagramFigure>(std::max(0, FigureBox->currentIndex()));
    options.shade = static_cast<TDiagramShade>(std::max(0, ShadeBox->currentIndex()));
    // The rows whose cells are as when the diagram was last drawn: the same row of the grid
    // behind them (a row being typed in has none).
    const size_t n = m_sections.size();
    std::vector<char> same(n, 0);
    m_diagramRows.resize(n);
    for (size_t r = 0; r < n; ++r) {
        if (r >= m_calcRows.size() || !m_calcRows[r]) m_diagramRows[r] = nullptr;
        else if (m_diagramRows[r] == m_calcRows[r]) same[r] = 1;
        else m_diagramRows[r] = m_calcRows[r];
    }
    DiagramView->Show(m_sections, m_result, m_settings, m_state, options, &same);
    const QModelIndex at = Grid->currentIndex();
    DiagramView->Select(at.isValid() ? at.row() : -1);
}

void TSystemForm::SaveDiagramClick()
{
    RecalculateNow();
    ShowDiagram(true);
    const QString name = (m_filePath.isEmpty() ? Str(1252) : QFileInfo(m_filePath).completeBaseName()) + QStringLiteral(".svg");
    QString path = AskPath(false, Str(1759), Str(1760), name);
    if (path.isEmpty()) return;
    TDiagramFormat format;
    if (!DiagramFormatOf(path, format)) path += QStringLiteral(".svg");
    QString error;
    const QString title = Str(1750) + QStringLiteral(" — ") + (TitleEdit->text().isEmpty() ? Str(1252) : TitleEdit->text());
    if (!WriteRiserDiagram(DiagramView->Diagram(), path, title, error))
        MessageBox::Error(this, Str(527) + path + Str(528) + u'\n' + error);
}
