// The style editor: creation, the name list, the properties of the current style, Apply,
// Save and the file buttons. The controls are built in ConfBuild.cpp and arranged in
// ConfLayout.cpp.
#include "editor/Conf.h"

#include "calc/Units.h"
#include "data/StyleEditing.h"
#include "data/StyleStore.h"
#include "editor/ConfHost.h"
#include "editor/PipeStyle.h"
#include "editor/VelocityGrid.h"
#include "platform/Registry.h"
#include "ui/DropDownComboBox.h"
#include "ui/FileDialog.h"
#include "ui/MessageBox.h"
#include "ui/Strings.h"
#include "ui/WindowReporter.h"
#include "ui/WindowSettings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString Bracketed(TQuantity quantity, int index) { return QStringLiteral(" [") + Q(UnitLabel(quantity, index)) + u']'; }

// The installed fonts a user can choose: scalable outline fonts, no bitmap and no symbol
// fonts, none of the vertical "@" or internal "$" faces.
QStringList ChoosableFontFamilies()
{
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        if (family.startsWith(u'$') || family.startsWith(u'@')) continue;
        if (!QFontDatabase::isScalable(family) || QFontDatabase::isBitmapScalable(family)) continue;
        if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol)) continue;
        families.append(family);
    }
    families.sort(Qt::CaseInsensitive);
    families.removeDuplicates();
    return families;
}

} // namespace

TConf::TConf(TConfHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    setObjectName(QStringLiteral("Conf"));
    BuildControls();

    connect(NewBTN, &QPushButton::clicked, this, &TConf::NewBTNClick);
    connect(RenameBTN, &QPushButton::clicked, this, &TConf::RenameBTNClick);
    connect(DelBTN, &QPushButton::clicked, this, &TConf::DelBTNClick);
    connect(UP, &QToolButton::clicked, this, &TConf::UPClick);
    connect(DN, &QToolButton::clicked, this, &TConf::DNClick);
    connect(SGN, &QTableWidget::currentCellChanged, this, [this](int row) { SGNSelectCell(row); });
    connect(SGN, &QTableWidget::itemChanged, this, &TConf::SGNSetEditText);

    connect(MatCB, &QComboBox::activated, this, &TConf::MatCBSelect);
    connect(MatCB, &TDropDownComboBox::DropDown, this, &TConf::MatCBDropDown);
    connect(BTN_def, &QPushButton::clicked, this, &TConf::BTN_defClick);
    connect(CB_CM, &QComboBox::activated, this, &TConf::CB_CMSelect);
    connect(CB_CM, &TDropDownComboBox::DropDown, this, &TConf::CB_CMDropDown);
    connect(CCE, &QLineEdit::textChanged, this, &TConf::CCEChange);
    connect(EPUE, &QLineEdit::textChanged, this, &TConf::EPUEChange);
    connect(TEMP, &QComboBox::activated, this, &TConf::TEMPChange);
    connect(CB_FL, &QComboBox::activated, this, &TConf::CB_FLChange);
    connect(CB_LS, &QComboBox::activated, this, &TConf::CB_LSChange);
    connect(CB_FV, &QComboBox::activated, this, &TConf::CB_FVChange);
    connect(CB_SZ, &QComboBox::activated, this, &TConf::CB_SZChange);
    connect(CB_TM, &QComboBox::activated, this, &TConf::CB_TMChange);
    connect(CB_SS, &QComboBox::activated, this, &TConf::CB_SSChange);
    connect(Av_CHK, &QCheckBox::clicked, this, &TConf::Av_CHKClick);
    connect(Sv_CHK, &QCheckBox::clicked, this, &TConf::Sv_CHKClick);
    for (QLineEdit* limit : {AVmax, LPmax, LPmin, LVmin}) connect(limit, &QLineEdit::textChanged, this, &TConf::LimitChange);
    connect(RVSG, &QTableWidget::itemChanged, this, &TConf::RVSGSetEditText);
    for (TDropDownComboBox* box : {CB_SKN, CB_LAG, CBFontname})
        connect(box, &TDropDownComboBox::DropDown, this, &TConf::MatCBDropDown);

    connect(ApplyBTN, &QPushButton::clicked, this, &TConf::ApplyBTNClick);
    connect(SaveBTN, &QPushButton::clicked, this, &TConf::SaveBTNClick);
    connect(CancelBTN, &QPushButton::clicked, this, &QDialog::reject);
    connect(BTN_StoF, &QPushButton::clicked, this, &TConf::BTN_StoFClick);
    connect(BTN_LfF, &QPushButton::clicked, this, &TConf::BTN_LfFClick);
    connect(HelpBTN, &QPushButton::clicked, this, &TConf::HelpBTNClick);

    FormCreate();
}

TConf::~TConf() = default;

void TConf::FormCreate()
{
    const TInterfaceFont chosen = m_host.Font();
    m_fontName = chosen.name;
    m_fontStyleText = chosen.styleText;
    m_fontSize = chosen.size;
    m_fontCharset = chosen.charset;

    const QStringList families = ChoosableFontFamilies();
    CBFontname->addItems(families);
    CBFontname->setCurrentIndex(static_cast<int>(families.indexOf(m_fontName)));
    for (int points = 8; points <= 12; ++points) CBFontsize->addItem(QString::number(points));
    CBFontsize->setCurrentIndex(CBFontsize->findText(QString::number(m_fontSize), Qt::MatchExactly));

    setFont(chosen.font);
    CBFontname->setFont(chosen.font);
    CBFontsize->setFont(chosen.font);

    const int ppi = EditorPpi();
    const double scale = m_fontSize / 9.0;
    resize(static_cast<int>((ppi * 640 / 96) * scale), static_cast<int>((ppi * 412 / 96) * scale));

    m_movingStyles = false;
    RVSG->SizeFromFont(QFontMetrics(font()).height());
    SetResourceTexts();
    BTN_def->setFixedWidth(static_cast<int>(QFontMetrics(BTN_def->font()).horizontalAdvance(BTN_def->text()) * 1.2));
    FillCommonGroup();
    setWindowTitle(Str(524));

    const bool japanese = ConfigG->title() == QStringLiteral("配管材料");
    for (const TPipeMaterial& m : m_host.Catalogue()) MatCB->addItem(Q(japanese ? m.NameJa : m.NameEn));
    MatCB->setToolTip(Str(623));

    LoadWorkingList();
    for (int i = 0; i < UnitCount(TQuantity::Flow); ++i) CB_FL->addItem(Q(UnitLabel(TQuantity::Flow, i)));
    for (int i = 0; i < UnitCount(TQuantity::Loss); ++i) CB_LS->addItem(Q(UnitLabel(TQuantity::Loss, i)));
    for (int i = 0; i < UnitCount(TQuantity::Velocity); ++i) CB_FV->addItem(Q(UnitLabel(TQuantity::Velocity, i)));
    for (int i = 0; i < UnitCount(TQuantity::Size); ++i) CB_SZ->addItem(Q(UnitLabel(TQuantity::Size, i)));
    for (int i = 0; i < UnitCount(TQuantity::Temperature); ++i)
        CB_TM->addItem(Q(UnitLabel(TQuantity::Temperature, i)));

    const int selected = m_host.SelectedStyle();
    m_current = selected >= 0 && selected < static_cast<int>(m_styles.size()) ? selected : 0;
    SelectRow(m_current);
    ArrangeControls();
    setFixedSize(size());  // a fixed dialog border: the user cannot resize it
    PlaceAtStart();
}

// The stored position when both values read, else centred; a position that would leave the
// editor off a screen that has shrunk since is brought back onto it.
void TConf::PlaceAtStart()
{
    const QScreen* screen = HostScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    TWindowSettings settings;
    TRegistry registry;
    TReporter::Default texts;
    bool stored = false;
    if (registry.OpenKey(SettingsKey(texts), false)) {
        stored = settings.ReadGroup(registry, TSettingGroup::Editor);
        registry.CloseKey();
    }
    if (!stored) {
        move(area.x() + static_cast<int>((area.width() - width()) * 0.5),
             area.y() + static_cast<int>((area.height() - height()) * 0.5));
        return;
    }
    int left = settings.Number(TSetting::CfgLeft);
    int top = settings.Number(TSetting::CfgTop);
    left = std::max(area.left(), std::min(left, area.right() + 1 - width()));
    top = std::max(area.top(), std::min(top, area.bottom() + 1 - height()));
    move(left, top);
}

// The screen of the window that opened the editor.
const QScreen* TConf::HostScreen() const
{
    const QWidget* host = parentWidget();
    return host && host->screen() ? host->screen() : QGuiApplication::primaryScreen();
}

int TConf::EditorPpi() const
{
    const QScreen* screen = HostScreen();
    return screen ? static_cast<int>(screen->logicalDotsPerInch()) : 96;
}

TSelectionStyle& TConf::Current() { return m_styles[static_cast<size_t>(m_current)]; }

size_t TConf::CurrentMaterial() const
{
    return FindMaterial(m_host.Catalogue(), m_styles[static_cast<size_t>(m_current)].Material);
}

void TConf::LoadWorkingList()
{
    m_styles = m_host.Styles();
    m_filling = true;
    SGN->setRowCount(static_cast<int>(m_styles.size()));
    for (int i = 0; i < SGN->rowCount(); ++i) SGN->setItem(i, 0, new QTableWidgetItem(Q(m_styles[static_cast<size_t>(i)].Name)));
    m_filling = false;
}

// Selecting the row that is already selected still shows it (after a delete the row number
// stays while the style in it changes).
void TConf::SelectRow(int row)
{
    if (SGN->currentRow() == row) SGNSelectCell(row);
    else SGN->setCurrentCell(row, 0);
}

void TConf::SGNSelectCell(int row)
{
    if (m_movingStyles || row < 0 || row >= static_cast<int>(m_styles.size())) return;
    m_current = row;
    ShowSelectedStyle();
}

void TConf::SGNSetEditText(QTableWidgetItem* item)
{
    if (m_filling || !item) return;
    const int row = item->row();
    if (row < 0 || row >= static_cast<int>(m_styles.size())) return;
    const std::string name = WithoutDoubleQuotes(item->text().toStdString());
    m_styles[static_cast<size_t>(row)].Name = name;
    m_filling = true;
    item->setText(Q(name));
    m_filling = false;
}

// ---- The name list ----

void TConf::NewBTNClick()
{
    TPipeStyle dialog(m_styles, TPipeStyle::TMode::New, m_host.Font().font, this);
    dialog.move(x() + (width() - dialog.width()) / 2, y() + (height() - dialog.height()) / 2);
    dialog.name->setText(Q(ProposeStyleName(m_styles, Str(311).toStdString())));
    dialog.name->selectAll();  // typing replaces the proposal
    if (dialog.exec() != QDialog::Accepted) return;
    const std::string name = dialog.Name().toStdString();
    m_styles.push_back(NewEditorStyle(name, m_host.Catalogue(), m_host.CurrentCalc()));
    const int row = SGN->rowCount();
    m_filling = true;
    SGN->setRowCount(row + 1);
    SGN->setItem(row, 0, new QTableWidgetItem(Q(name)));
    m_filling = false;
    SelectRow(row);
}

void TConf::RenameBTNClick()
{
    const int i = m_current;
    TPipeStyle dialog(m_styles, TPipeStyle::TMode::Rename, m_host.Font().font, this);
    dialog.move(x() + (width() - dialog.width()) / 2, y() + (height() - dialog.height()) / 2);
    dialog.name->setText(Q(m_styles[static_cast<size_t>(i)].Name));
    dialog.name->selectAll();
    if (dialog.exec() != QDialog::Accepted) return;
    m_styles[static_cast<size_t>(i)].Name = dialog.Name().toStdString();
    m_filling = true;
    SGN->item(i, 0)->setText(dialog.Name());
    m_filling = false;
}

void TConf::DelBTNClick()
{
    if (m_styles.size() == 1) {
        MessageBox::Error(this, Str(620));
        return;
    }
    const int i = SGN->currentRow();
    if (i < 0) return;
    const QString question = Str(621) + Q(m_styles[static_cast<size_t>(i)].Name) + Str(622);
    if (MessageBox::Ask(this, QMessageBox::Warning, Str(314), question, QMessageBox::Yes | QMessageBox::No,
                        QMessageBox::No) != QMessageBox::Yes)
        return;
    int next = i;
    if (!DeleteStyle(m_styles, static_cast<size_t>(i), next)) return;
    m_filling = true;
    m_movingStyles = true;  // the rows shift under the selection: show the style once, below
    SGN->setRowCount(static_cast<int>(m_styles.size()));
    for (int row = 0; row < SGN->rowCount(); ++row) SGN->item(row, 0)->setText(Q(m_styles[static_cast<size_t>(row)].Name));
    m_movingStyles = false;
    m_filling = false;
    SelectRow(next);
}

void TConf::UPClick()
{
    const int i = SGN->currentRow();
    if (i >= 1) MoveStyle(i, i - 1);
}

void TConf::DNClick()
{
    const int i = SGN->currentRow();
    if (i >= 0 && i < SGN->rowCount() - 1) MoveStyle(i, i + 1);
}

// Swaps rows i and j of the grid and the working list, and follows the style to row j. The row
// change must not redraw the panel: the style shown stays the same, only its place moves.
void TConf::MoveStyle(int i, int j)
{
    m_movingStyles = true;
    m_filling = true;
    SGN->item(j, 0)->setText(Q(m_styles[static_cast<size_t>(i)].Name));
    SGN->item(i, 0)->setText(Q(m_styles[static_cast<size_t>(j)].Name));
    m_filling = false;
    SwapStyles(m_styles, static_cast<size_t>(i), static_cast<size_t>(j));
    SGN->setCurrentCell(j, 0);
    m_current = j;
    m_movingStyles = false;
}

// ---- The properties of the current style ----

// Setting a box's text runs its change handler, as a user edit does, so the style then holds
// exactly the text shown.
void TConf::SetText(QLineEdit* box, const std::string& text) { box->setText(Q(text)); }

void TConf::ShowSelectedStyle()
{
    if (m_styles.empty()) return;
    const TSelectionStyle s = Current();
    const size_t m = CurrentMaterial();
    MatCB->setCurrentIndex(m < static_cast<size_t>(MatCB->count()) ? static_cast<int>(m) : -1);

    CB_CM->setCurrentIndex(IndexOr(s.Method, -1));
    ShowMethodControls();
    SetText(CCE, s.Coefficient);
    SetText(EPUE, s.WallRoughness);
    TEMP->setCurrentIndex(IndexOr(s.TempIndex, 2));

    CB_SS->setCurrentIndex(IndexOr(s.SelectType, 0) - 1);
    ShowSelectionControls();
    SetText(LPmin, s.LossLow);
    SetText(LPmax, s.LossHigh);
    SetText(AVmax, s.VelocityHigh);
    SetText(LVmin, s.VelocityLow);
    Av_CHK->setChecked(s.CheckHigh == "1");
    Sv_CHK->setChecked(s.CheckLow == "1");

    const int lossUnit = IndexOr(s.LossUnit, -1), velocityUnit = IndexOr(s.VelocityUnit, -1);
    for (QLabel* label : {Label10, Label23}) label->setText(Bracketed(TQuantity::Loss, lossUnit));
    for (QLabel* label : {Label16, Label19}) label->setText(Bracketed(TQuantity::Velocity, velocityUnit));
    CB_FL->setCurrentIndex(IndexOr(s.FlowUnit, -1));
    CB_LS->setCurrentIndex(lossUnit);
    CB_FV->setCurrentIndex(velocityUnit);
    CB_SZ->setCurrentIndex(IndexOr(s.SizeUnit, -1));
    CB_TM->setCurrentIndex(IndexOr(s.TempUnit, -1));
    ShowTemperature();
    FillVelocityGrid(m);
    RefreshCheckAppearance();
}

void TConf::ShowMethodControls()
{
    const bool roughness = Current().Method == "0";
    for (QWidget* w : std::initializer_list<QWidget*>{Label6, CCE}) w->setVisible(!roughness);
    for (QWidget* w : std::initializer_list<QWidget*>{Label14, EPUE, Label7, Label1, TEMP, Label5})
        w->setVisible(roughness);
}

void TConf::ShowSelectionControls()
{
    const bool limits = Current().SelectType == "1";
    for (QWidget* w : std::initializer_list<QWidget*>{Av_CHK, AVmax, Label16, Label17, Label8, LPmax, Label23, Label2,
                                                      Label3, LPmin, Label10, Label18, Sv_CHK, LVmin, Label19, Label13})
        w->setVisible(limits);
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, RVSG, BTN_def}) w->setVisible(!limits);
}

void TConf::ShowTemperature()
{
    const TSelectionStyle& s = Current();
    Label5->setText(Bracketed(TQuantity::Temperature, IndexOr(s.TempUnit, -1)));
    const auto entries = TemperatureEntries(s.TempUnit);
    TEMP->clear();
    for (const std::string& entry : entries) TEMP->addItem(Q(entry));
    TEMP->setCurrentIndex(IndexOr(s.TempIndex, 2));
}

void TConf::FillVelocityGrid(size_t material)
{
    const TPipeCatalogue& catalogue = m_host.Catalogue();
    const TSelectionStyle& s = Current();
    const std::string code = material < catalogue.size() ? catalogue[material].Code : std::string();
    const int sizeUnit = s.SizeUnit == "0" ? 0 : 1;
    m_filling = true;
    const int sizes = material < catalogue.size() ? static_cast<int>(catalogue[material].SizeCount()) : 0;
    RVSG->SetSizeCount(sizes);
    for (int i = 0; i < sizes; ++i) {
        const auto at = static_cast<size_t>(i);
        RVSG->SetCellText(i + 1, 1, at < s.RecVelocities.size() ? Q(s.RecVelocities[at]) : QString());
        RVSG->SetCellText(i + 1, 0, Q(SizeDisplayLabel(catalogue[material].SizeLabels[at], code, sizeUnit)));
    }
    Label7->setText(Bracketed(TQuantity::Size, IndexOr(s.SizeUnit, -1)));
    RVSG->SetCellText(0, 0, Str(310) + Str(SizeTagString(code, sizeUnit)));
    RVSG->SetCellText(0, 1, Str(313) + u'[' + Q(UnitLabel(TQuantity::Velocity, IndexOr(s.VelocityUnit, -1))) + u']');
    m_filling = false;
}

// A velocity typed beyond the end of a shortened list extends it with empty texts, so what
// the user typed is kept.
void TConf::RVSGSetEditText(QTableWidgetItem* item)
{
    if (m_filling || !item || item->row() != 0) return;
    std::vector<std::string>& velocities = Current().RecVelocities;
    const auto column = static_cast<size_t>(item->column());
    if (velocities.size() <= column) velocities.resize(column + 1);
    velocities[column] = item->text().toStdString();
}

void TConf::RefreshCheckAppearance()
{
    auto paint = [](QWidget* w, bool active) {
        QPalette palette = w->palette();
        const QColor colour = QApplication::palette().color(active ? QPalette::Active : QPalette::Disabled,
                                                             QPalette::WindowText);
        palette.setColor(QPalette::WindowText, colour);
        palette.setColor(QPalette::Text, colour);
        w->setPalette(palette);
    };
    for (QWidget* w : std::initializer_list<QWidget*>{Label17, Label16, AVmax}) paint(w, Av_CHK->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{Label19, Label13}) paint(w, Sv_CHK->isChecked());
    LVmin->setEnabled(Sv_CHK->isChecked());
}

void TConf::MatCBSelect()
{
    const int m = MatCB->currentIndex();
    if (m < 0) return;
    ChooseMaterial(Current(), m_host.Catalogue(), static_cast<size_t>(m), m_host.CurrentCalc());
    const TSelectionStyle s = Current();
    SetText(CCE, s.Coefficient);
    SetText(EPUE, s.WallRoughness);
    FillVelocityGrid(static_cast<size_t>(m));
    MatCB->setToolTip(MatCB->currentText());
}

void TConf::BTN_defClick() { MatCBSelect(); }

void TConf::CB_CMSelect()
{
    Current().Method = std::to_string(CB_CM->currentIndex());
    ShowMethodControls();
}

void TConf::CCEChange() { Current().Coefficient = CCE->text().toStdString(); }

void TConf::EPUEChange() { Current().WallRoughness = EPUE->text().toStdString(); }

void TConf::TEMPChange() { Current().TempIndex = std::to_string(TEMP->currentIndex()); }

void TConf::CB_FLChange() { Current().FlowUnit = std::to_string(CB_FL->currentIndex()); }

void TConf::CB_LSChange()
{
    const int unit = CB_LS->currentIndex();
    ChangeLossUnit(Current(), unit);
    for (QLabel* label : {Label10, Label23}) label->setText(Bracketed(TQuantity::Loss, unit));
    const TSelectionStyle s = Current();
    SetText(LPmin, s.LossLow);
    SetText(LPmax, s.LossHigh);
}

void TConf::CB_FVChange()
{
    const int unit = CB_FV->currentIndex();
    ChangeVelocityUnit(Current(), unit);
    for (QLabel* label : {Label16, Label19}) label->setText(Bracketed(TQuantity::Velocity, unit));
    const TSelectionStyle s = Current();
    SetText(AVmax, s.VelocityHigh);
    SetText(LVmin, s.VelocityLow);
    // Refilled whatever was converted, so the grid always shows the texts the style holds.
    FillVelocityGrid(CurrentMaterial());
}

void TConf::CB_SZChange()
{
    ChangeSizeUnit(Current(), CB_SZ->currentIndex());
    SetText(EPUE, Current().WallRoughness);
    FillVelocityGrid(CurrentMaterial());
}

void TConf::CB_TMChange()
{
    Current().TempUnit = std::to_string(CB_TM->currentIndex());
    ShowTemperature();
}

void TConf::CB_SSChange()
{
    Current().SelectType = std::to_string(CB_SS->currentIndex() + 1);
    ShowSelectionControls();
}

void TConf::Av_CHKClick()
{
    Current().CheckHigh = Av_CHK->isChecked() ? "1" : "0";
    RefreshCheckAppearance();
}

void TConf::Sv_CHKClick()
{
    Current().CheckLow = Sv_CHK->isChecked() ? "1" : "0";
    RefreshCheckAppearance();
}

void TConf::LimitChange()
{
    TSelectionStyle& s = Current();
    s.VelocityHigh = AVmax->text().toStdString();
    s.LossHigh = LPmax->text().toStdString();
    s.LossLow = LPmin->text().toStdString();
    s.VelocityLow = LVmin->text().toStdString();
}

void TConf::DropDownWidth(QComboBox* box, int extra, int emptyWidth)
{
    const QFontMetrics metrics(box->font());
    int widest = box->count() == 0 ? emptyWidth : 0;
    for (int i = 0; i < box->count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(box->itemText(i)));
    if (box->count() > 0) widest += extra;
    const int scrollBar = box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box);
    const QWidget* host = parentWidget() ? parentWidget() : this;
    const int ppi = std::max(1, host->logicalDpiX());
    box->view()->setMinimumWidth((widest + scrollBar) * 96 / ppi);
}

void TConf::MatCBDropDown()
{
    if (auto* box = qobject_cast<QComboBox*>(sender())) DropDownWidth(box, 4, 4);
}

void TConf::CB_CMDropDown() { DropDownWidth(CB_CM, 0, 0); }

// ---- Closing, the file buttons and help ----

// The one place where the editor chooses a theme: the main window's Theme menu entry of that
// index runs as if the user had picked it there.
void TConf::RunThemeEntry(int index) { m_host.ChooseTheme(index); }

void TConf::ApplyBTNClick() { ApplySteps(); }

// The hand-over comes first: when a value of the current style fails its check, the main
// window already holds the working list and the values read before the bad one.
int TConf::ApplySteps()
{
    const int s = m_current;
    m_host.TakeStyles(m_styles, s);

    const QString chosenName = CBFontname->currentIndex() >= 0 ? CBFontname->currentText() : m_fontName;
    bool sizeRead = false;
    const int listedSize = CBFontsize->currentText().toInt(&sizeRead);
    const TInterfaceFont running = m_host.Font();
    const int chosenSize = CBFontsize->currentIndex() >= 0 && sizeRead ? listedSize : running.size;

    if (const int message = TakeStyleValues(m_styles[static_cast<size_t>(s)], m_host.CurrentValues())) {
        MessageBox::Error(this, Str(message));
        return message;
    }

    const bool fontChanged = chosenName != running.name || chosenSize != running.size;
    if (fontChanged) {
        TRegistry registry;
        TReporter::Default texts;
        if (registry.OpenKey(SettingsKey(texts), true)) {
            registry.WriteInteger("Font_Charset", m_fontCharset);
            registry.WriteString("Font_Name", chosenName.toStdString());
            registry.WriteInteger("Font_Size", chosenSize);
            registry.WriteString("Font_Style", m_fontStyleText.toStdString());
            registry.CloseKey();
        }
    }
    if (CB_SKN->currentIndex() >= 0 && CB_SKN->currentIndex() != m_host.ThemeIndex())
        RunThemeEntry(CB_SKN->currentIndex());
    if (CB_VT->isChecked() != m_host.OnTop()) m_host.SetOnTop(CB_VT->isChecked());

    const int chosenLanguage = CB_LAG->currentIndex() >= 0 ? CB_LAG->currentData().toInt() : -1;
    const bool languageChanged = chosenLanguage >= 0 && chosenLanguage != m_host.RunningLanguage();
    accept();
    if (languageChanged) m_host.ChooseLanguage(chosenLanguage);
    else if (fontChanged) m_host.RestartProgram();
    return 0;
}

void TConf::SaveBTNClick()
{
    std::string folder = m_host.ConfigFolder();
    TWindowReporter reporter(this);
    WriteStyleLines({}, BuildStyleLines(m_styles), TStyleDestination::Registry, folder, reporter);
    ApplySteps();
}

void TConf::BTN_StoFClick()
{
    const QString folder = Q(m_host.ConfigFolder());
    const QString path = FileDialog::GetSaveFileName(this, Str(360), folder, Str(94), Str(359));
    if (path.isEmpty()) return;
    if (QFileInfo::exists(path)) {
        QString question = Str(363);
        question.replace(QStringLiteral("%s"), path);
        if (MessageBox::Ask(this, QMessageBox::Question, Str(360), question, QMessageBox::Ok | QMessageBox::Cancel,
                            QMessageBox::Cancel) != QMessageBox::Ok)
            return;
    }
    std::string configFolder = m_host.ConfigFolder();
    TWindowReporter reporter(this);
    ExportStyles(path.toStdString(), m_styles, configFolder, reporter);
    m_host.SetConfigFolder(configFolder);
}

void TConf::BTN_LfFClick()
{
    const QString path = FileDialog::GetOpenFileName(this, Str(361), Q(m_host.ConfigFolder()), Str(359));
    if (path.isEmpty()) return;
    TWindowReporter reporter(this);
    ImportStyles(path.toStdString(), m_host.Catalogue(), m_host.CurrentCalc(), m_host.Styles(), m_styles,
                 reporter);
    m_filling = true;
    SGN->setRowCount(static_cast<int>(m_styles.size()));
    for (int row = 0; row < SGN->rowCount(); ++row) {
        if (!SGN->item(row, 0)) SGN->setItem(row, 0, new QTableWidgetItem);
        SGN->item(row, 0)->setText(Q(m_styles[static_cast<size_t>(row)].Name));
    }
    m_filling = false;
    m_current = 0;
    SelectRow(0);
}

void TConf::HelpBTNClick() { m_host.ShowHelp(); }

// ---- Events ----

bool TConf::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TConf::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    SGN->setFocus();
}

bool TConf::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) SGN->setFocus();  // FormActivate
    if (event->type() == QEvent::ScreenChangeInternal) ArrangeControls();
    return QDialog::event(event);
}
