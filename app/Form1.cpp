// The main window: construction, start-up, placement, the layout pass and the saving at exit.
#include "app/Form1.h"

#include "ui/DropDownComboBox.h"
#include "app/FlowListView.h"
#include "app/LayoutRules.h"
#include "app/SizeListDelegate.h"
#include "app/WindowLibrary.h"
#include "data/StyleStore.h"
#include "data/TextFile.h"
#include "editor/ConfHost.h"
#include "platform/Registry.h"
#include "ui/FontFamilies.h"
#include "ui/LanguageFonts.h"
#include "ui/SkinManager.h"
#include "ui/SvgImage.h"
#include "ui/Strings.h"
#include "ui/WindowReporter.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace {

QString DefaultProgramFolder() { return QCoreApplication::applicationDirPath(); }

QSize PrimaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

} // namespace

TForm1::TForm1(const TForm1Options& options, QWidget* parent)
    : QWidget(parent), m_options(options), m_reporter(std::make_unique<TWindowReporter>(this))
{
    m_programFolder = QDir::cleanPath(options.programFolder.isEmpty() ? DefaultProgramFolder() : options.programFolder);
    // A picture at a size not drawn beforehand needs the SVG renderer of the windows' library.
    SetSvgRendererLoader([folder = m_programFolder] { LoadWindowLibrary(folder, nullptr, false); });
    SKM = new TSkinManager(this);
    BuildControls();
    // The size list draws with the theme's own colours.
    connect(SKM, &TSkinManager::Changed, YK->viewport(), qOverload<>(&QWidget::update));

    connect(StylCb, &QComboBox::activated, this, &TForm1::StylCbChange);
    connect(StylCb, &TDropDownComboBox::DropDown, this, &TForm1::StylCbDropDown);
    connect(CalRyu, &QToolButton::clicked, this, &TForm1::CalRyuClick);
    connect(CalFuka, &QToolButton::clicked, this, &TForm1::CalFukaClick);
    connect(Ryuu, &QLineEdit::returnPressed, this, &TForm1::CalRyuClick);
    connect(Fuka, &QLineEdit::returnPressed, this, &TForm1::CalFukaClick);
    connect(K1, &QRadioButton::clicked, this, &TForm1::K1Click);
    connect(K2, &QRadioButton::clicked, this, &TForm1::K1Click);
    connect(YK, &QListWidget::itemClicked, this, &TForm1::YKClick);
    connect(YK, &QListWidget::itemSelectionChanged, this, &TForm1::ShowSelectedSize);
    connect(BtnU, &QToolButton::clicked, this, &TForm1::BtnUClick);
    connect(BtnD, &QToolButton::clicked, this, &TForm1::BtnDClick);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(topview, &QAction::triggered, this, &TForm1::topviewClick);
    connect(Help1, &QAction::triggered, this, &TForm1::Help1Click);
    connect(about, &QAction::triggered, this, &TForm1::aboutClick);
    connect(FrictionChart1, &QAction::triggered, this, &TForm1::FrictionChart1Click);
    connect(CalcSheet1, &QAction::triggered, this, &TForm1::CalcSheet1Click);
    connect(System1, &QAction::triggered, this, &TForm1::System1Click);
    for (QAction* item : {PipeSize1, FlowList1}) connect(item, &QAction::triggered, this, &TForm1::FlowList1Click);
    for (QAction* item : {English1, Japanese1, Chinese1})
        connect(item, &QAction::triggered, this, &TForm1::English1Click);
    connect(Skin00, &QAction::triggered, this, [this] { Skin00Click(Skin00); });
    connect(NextPage, &QToolButton::clicked, this, &TForm1::NextPageClick);
    connect(PrevPage, &QToolButton::clicked, this, &TForm1::PrevPageClick);
    connect(CalMax, &QToolButton::clicked, this, &TForm1::CalMaxClick);
    BasePn->installEventFilter(this);
    for (QObject* watched : {static_cast<QObject*>(Ryuu), static_cast<QObject*>(Fuka)}) watched->installEventFilter(this);
    for (QLineEdit* field : {E_K, E_P, E_V, O_D, I_D, W_T}) field->installEventFilter(this);
    connect(PropBTN, &QToolButton::clicked, this, &TForm1::PropBTNClick);

    ChooseLanguage();
    m_started = FormCreate();
}

TForm1::~TForm1()
{
    if (m_started) FormDestroy();
    // The look and the font go with the window, while all its controls are still whole.
    SKM->Deactivate();
    if (m_designedFont) QApplication::setFont(*m_designedFont);
}

// Construction: the language is chosen once, before any text is loaded.
void TForm1::ChooseLanguage()
{
    bool fromRegistry = false;
    TRegistry registry;
    if (registry.OpenKey(SettingsKey(*m_reporter), false)) {
        fromRegistry = m_settings.ReadGroup(registry, TSettingGroup::Language);
        registry.CloseKey();
    }
    if (fromRegistry) {
        m_langIndex = m_settings.Number(TSetting::Lang);
    } else {
        const int system = SystemLocaleId();
        m_langIndex = system == kLocaleJapanese ? 1 : system == kLocaleChinese ? 2 : 0;
        m_settings.SetNumber(TSetting::Lang, m_langIndex);
    }
    int localeId = kLocaleEnglish;
    if (m_langIndex == 2) {
        Chinese1->setChecked(true);
        localeId = kLocaleChinese;
    } else if (m_langIndex == 1) {
        Japanese1->setChecked(true);
        localeId = kLocaleJapanese;
    } else {
        English1->setChecked(true);
    }
    LoadNewResourceModule(m_programFolder, localeId);
}

bool TForm1::FormCreate()
{
    m_placementRestored = false;
    for (TSetting font : {TSetting::Font_Charset, TSetting::Font_Size}) m_settings.SetNumber(font, 0);
    for (TSetting font : {TSetting::Font_Name, TSetting::Font_Style}) m_settings.SetText(font, {});
    {
        TRegistry registry;
        if (registry.OpenKey(SettingsKey(*m_reporter), false)) {
            m_settings.ReadGroup(registry, TSettingGroup::Font);
            registry.CloseKey();
        }
    }
    ApplyInterfaceFont();

    const QString copyright = QStringLiteral("Copyright \u00A9 Norvane");
    LogoText->setText(copyright);
    LogoShadow->setText(copyright);
    LogoText->move(4, 3);
    LogoShadow->move(5, 4);

    m_styles.clear();
    m_flowHistory.Clear();
    m_fixtureHistory.Clear();
    m_historyPosition = 0;
    m_wheelReady = true;

    ApplyResourceTexts();
    m_catalogue.clear();
    // Without a material nothing can be sized: say which file is missing, in the window's
    // language, rather than start with an empty size list.
    LoadCatalogue(m_programFolder.toStdString(), m_catalogue, *m_reporter);
    if (m_catalogue.empty()) {
        const std::string path = JoinPath(m_programFolder.toStdString(), m_reporter->Text(93));
        m_reporter->Error(m_reporter->Text(525) + path + m_reporter->Text(526));
        return false;
    }

    Fuka->clear();
    Ryuu->clear();
    ClearResultFields();

    const int s = m_fontSize;
    auto sized = [](QFont font, int points, bool bold) {
        font.setPointSize(points);
        if (bold) font.setBold(true);
        return font;
    };
    StylCb->setFont(sized(font(), s + 1, false));
    Ryuu->setFont(sized(font(), s + 2, true));
    Fuka->setFont(sized(font(), s + 2, true));
    YK->setFont(sized(font(), s + 2, true));
    for (QLineEdit* field : {E_K, E_P, E_V, O_D, I_D, W_T}) field->setFont(sized(font(), s, true));

    RestoreWindowPlacement();
    ReadInterfaceGroup();

    if (m_configFolder.empty()) {
        QString documents = m_options.documentsFolder.isEmpty()
                                ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                : m_options.documentsFolder;
        if (documents.isEmpty() || !QDir().mkpath(documents)) documents = m_programFolder;
        m_configFolder = QDir(documents).absolutePath().toStdString() + "/";
    }

    const QString skins = QDir(m_programFolder).filePath(QStringLiteral("Skins"));
    if (QFileInfo(skins).isDir()) {
        SKM->SetSkinsDirectory(skins);
        BuildThemeMenu();
    }
    if (!SKM->Active()) Skin00->setChecked(true);
    CheckActiveLanguage();

    ReportSetAsideSettings(*m_reporter); // a broken settings file was kept aside: say so once
    StylCb->clear();
    if (!LoadStylesAtStart(m_programFolder.toStdString(), m_langIndex, m_catalogue, m_state.calc, m_styles,
                           m_styleIndex, *m_reporter))
        return false;
    for (const TSelectionStyle& style : m_styles) StylCb->addItem(QString::fromStdString(style.Name));
    if (m_styleIndex < 0 || StylCb->count() <= m_styleIndex) m_styleIndex = 0;
    StylCb->setCurrentIndex(m_styleIndex);
    StylCbChange();

    const QFontInfo fontInfo(font());
    m_flowRowHeight = 7 + fontInfo.pixelSize(); // 7 pixels taller than the characters
    if (KeiG) {
        KeiG->horizontalHeader()->setDefaultSectionSize(std::max(1, (KeiG->width() - 24) / 5));
        KeiG->SetRowHeight(m_flowRowHeight);
        SetFlowGridHeadings();
    }
    BasePnResize();

    const QDir program(m_programFolder);
    Japanese1->setVisible(QFileInfo::exists(program.filePath(QStringLiteral("Quillaby.JPN"))));
    Chinese1->setVisible(QFileInfo::exists(program.filePath(QStringLiteral("Quillaby.CHS"))));
    if (!m_fixtureRowShown) SetFixtureRowVisible(false);
    return true;
}

void TForm1::ApplyInterfaceFont()
{
    if (!m_designedFont) m_designedFont = QApplication::font();
    const QFont designed = *m_designedFont;
    m_fontCharset = m_settings.Number(TSetting::Font_Charset);
    m_fontName = QString::fromStdString(m_settings.Text(TSetting::Font_Name));
    m_fontSize = m_settings.Number(TSetting::Font_Size);
    m_fontStyleText = QString::fromStdString(m_settings.Text(TSetting::Font_Style));
    // The character set has no meaning here: it is kept and written back unchanged.
    if (m_fontName.isEmpty()) m_fontName = designed.family();
    if (m_fontSize < 4 || m_fontSize > 15) m_fontSize = designed.pointSize() > 0 ? designed.pointSize() : 9;

    // A font that is not installed (any more) gives way to the designed one; its name stays
    // the chosen one, so the style editor shows and keeps it.
    const bool installed = m_fontName == designed.family() || IsInstalledFamily(m_fontName);
    QFont font(installed ? m_fontName : designed.family(), m_fontSize);
    font.setBold(m_fontStyleText.contains(u'B'));
    font.setItalic(m_fontStyleText.contains(u'I'));
    font.setUnderline(m_fontStyleText.contains(u'U'));
    font.setStrikeOut(m_fontStyleText.contains(u'S'));
    // Ideographs the chosen font lacks take the window language's glyph forms.
    font = WithLanguageFaces(font);
    setFont(font);
    // Every window and dialog is a window of its own, which inherits no font from this one;
    // and under a theme's style sheet a dialog's controls, once styled, no longer follow the
    // font set on the dialog. As the application's font it is every control's from the start.
    QApplication::setFont(font);
}

void TForm1::RestoreWindowPlacement()
{
    if (m_placementRestored) return;
    const QSize screen = PrimaryScreenSize();
    TRegistry registry;
    if (registry.OpenKey(SettingsKey(*m_reporter), false)) {
        if (!m_settings.ReadGroup(registry, TSettingGroup::Placement)) {
            // Not restored: the window keeps its designed size and is shown centred.
            const int ppi = ScreenPpi();
            resize(260 * ppi / 96, 300 * ppi / 96);
            move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
            return;
        }
        const QSize stored(m_settings.Number(TSetting::Width), m_settings.Number(TSetting::Height));
        const QSize size = ClampedStoredSize(stored, screen);
        // The input panel lies inside the window.
        const int middle = std::clamp(m_settings.Number(TSetting::Mid_ht), 0, size.height());
        // The frame is not known before the window is shown: kept inside the screen with the
        // client size here, and with the whole frame once it is shown (PlaceFrame).
        m_storedPosition = QPoint(m_settings.Number(TSetting::Left), m_settings.Number(TSetting::Top));
        move(ClampedFramePosition(m_storedPosition, size, screen));
        resize(size);
        if (middle > 0) PS_Panel_Middle->setFixedHeight(middle);
        registry.CloseKey();
        m_placementRestored = true;
        return;
    }
    // First start: 260 × 300 client pixels at 96 pixels per inch, centred.
    const int ppi = ScreenPpi();
    resize(260 * ppi / 96, 300 * ppi / 96);
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
}

void TForm1::ReadInterfaceGroup()
{
    TRegistry registry;
    if (!registry.OpenKey(SettingsKey(*m_reporter), false)) return;
    m_settings.ReadGroup(registry, TSettingGroup::Interface);
    registry.CloseKey();
    m_fixtureRowShown = m_settings.Flag(TSetting::BTNDN);
    m_styleIndex = m_settings.Number(TSetting::STYNUM);
    if (m_settings.Flag(TSetting::S_TOP)) {
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        topview->setChecked(true);
    }
    m_configFolder = m_settings.Text(TSetting::CfgPath);
    // The theme becomes active only when the Theme menu finds its file.
    if (!m_settings.Text(TSetting::SKM_SkinName).empty())
        SKM->SetSkinName(QString::fromStdString(m_settings.Text(TSetting::SKM_SkinName)));
}

void TForm1::FormDestroy()
{
    TRegistry registry;
    if (!registry.OpenKey(SettingsKey(*m_reporter), true)) return;
    m_settings.SetNumber(TSetting::Top, y());
    m_settings.SetNumber(TSetting::Left, x());
    m_settings.SetNumber(TSetting::Width, width());
    m_settings.SetNumber(TSetting::Height, height());
    // Before the first layout the panel has no real height: keep what was stored.
    if (m_shownOnce) m_settings.SetNumber(TSetting::Mid_ht, PS_Panel_Middle->height());
    m_settings.SetNumber(TSetting::STYNUM, m_styleIndex);
    m_settings.SetFlag(TSetting::BTNDN, m_fixtureRowShown);
    m_settings.SetFlag(TSetting::S_TOP, topview->isChecked());
    m_settings.SetText(TSetting::CfgPath, m_configFolder);
    m_settings.SetText(TSetting::SKM_SkinName, SKM->Active() ? SKM->SkinName().toStdString() : std::string());
    m_settings.SetNumber(TSetting::Lang, m_langIndex);
    m_settings.Write(registry, kExitGroup);
    registry.CloseKey();
}

void TForm1::FormClose()
{
    m_flowHistory.Clear();
    m_fixtureHistory.Clear();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // A system project with unsaved changes is asked about first; cancelled, nothing closes.
    if (!SystemFormMayClose()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        FormShow();
        WatchScreen();
        // Typing starts in the flow field.
        Ryuu->setFocus();
        // The layout has set the window's real size: place it with what is known of the
        // frame now, and again when the window system has framed it.
        PlaceFrame(windowHandle() ? windowHandle()->frameMargins() : QMargins());
        if (windowHandle()) windowHandle()->installEventFilter(this);
    }
}

void TForm1::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (m_paintedOnce) return;
    m_paintedOnce = true;
    QTimer::singleShot(0, this, &TForm1::CompleteFlowList);
}

void TForm1::PlaceFrame(const QMargins& frameMargins)
{
    const QSize frame = size().grownBy(frameMargins);
    const QSize screen = PrimaryScreenSize();
    move(m_placementRestored ? ClampedFramePosition(m_storedPosition, frame, screen)
                             : CentredFramePosition(frame, screen));
}
