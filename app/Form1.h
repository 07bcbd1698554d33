#pragma once
#include "app/EntryHistory.h"
#include "ui/WindowSettings.h"
#include "calc/Sizing.h"
#include "data/Catalogue.h"
#include "data/SelectionStyle.h"
#include "entry/Evaluator.h"

#include <QFont>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <utility>

class QAction;
class QActionGroup;
class QCheckBox;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QRadioButton;
class QTimer;
class QToolButton;
class TDropDownComboBox;
class TChartForm;
class TConfHost;
class TSystemForm;
class TFlowGrid;
class TSizeListDelegate;
class TSkinManager;
class TWindowReporter;

// Where the outside world comes in; empty texts take the running program's own.
struct TForm1Options {
    QString programFolder;    // data files, style files, Skins/, language modules
    QString documentsFolder;  // first folder of the export and import dialogs
};

// The main window. It owns, for the life of the process, the pipe catalogue, the style
// list, the working values of the calculation, the entry histories and the interface state.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(const TForm1Options& options = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // False when no style could be loaded: the messages have been shown and the program
    // ends with status 0 without showing the window.
    bool Started() const { return m_started; }

    // Writes the exit group of registry values (also before a restart).
    void FormDestroy();

    // State other windows and tests reach through the one main window.
    int LangIndex() const { return m_langIndex; }
    int StyleIndex() const { return m_styleIndex; }
    bool FixtureRowShown() const { return m_fixtureRowShown; }
    const std::string& ConfigFolder() const { return m_configFolder; }
    const QString& ProgramFolder() const { return m_programFolder; }
    const QString& VersionText() const { return m_versionText; }
    const TPipeCatalogue& Catalogue() const { return m_catalogue; }
    const TStyleList& Styles() const { return m_styles; }
    // The flow list is completed first when start-up left it for after the first paint.
    const TSizingState& SizingState()
    {
        CompleteFlowList();
        return m_state;
    }
    // The flow list grid, built when first asked for: the page is hidden at start, and the
    // first paint need not pay for it.
    TFlowGrid* FlowGrid();
    const TEntryHistory& FlowHistory() const { return m_flowHistory; }
    const TEntryHistory& FixtureHistory() const { return m_fixtureHistory; }
    int HistoryPosition() const { return m_historyPosition; }
    // The interface state the style editor shows and changes.
    const QString& FontName() const { return m_fontName; }
    const QString& FontStyleText() const { return m_fontStyleText; }
    int FontSize() const { return m_fontSize; }
    int FontCharset() const { return m_fontCharset; }
    void SetConfigFolder(const std::string& folder) { m_configFolder = folder; }
    // The window as the style editor sees it (Form1Editor.cpp); the window opens the editor.
    TConfHost& EditorHost();
    // The style editor's hand-over (Form1Editor.cpp): the style box shows the names with
    // entry `selected` chosen, and the list replaces the window's. The editor has checked
    // every style; the chosen one is applied when it closes.
    void TakeStyles(const TStyleList& styles, int selected);
    // The size the last sizing chose; −1 when it chose none.
    int ChosenSize() const { return m_chosenSize; }
    // The friction-loss chart window while it is open.
    TChartForm* ChartForm() const;
    QWidget* ChartWindow() const { return m_chartWindow; }
    // The system window while it is open.
    TSystemForm* SystemForm() const;
    QWidget* SystemWindow() const { return m_systemWindow; }
    // Closes the system window, asking about unsaved changes; false when the user kept it.
    bool SystemFormMayClose();
    // The windows' library opens these (Form1Chart.cpp, Form1System.cpp), as do the menu
    // items once it is loaded (Form1Windows.cpp).
    void OpenFrictionChart();
    void OpenCalcSheet();
    void OpenSystemWindow();

signals:
    // A style was applied: sizes, ranges and units may all have changed.
    void StyleApplied();
    // A flow (typed, or made from fixture units) was sized, or the results were cleared.
    void FlowSized();

public slots:
    void PropBTNClick();
    void StylCbChange();
    void StylCbDropDown();
    void CalRyuClick();
    void CalFukaClick();
    void K1Click();
    void YKClick();
    void BtnUClick();
    void BtnDClick();
    void Timer1Timer();
    // The context menu (Form1Menu.cpp).
    void topviewClick();
    void Help1Click();
    void aboutClick();
    void English1Click();
    // The friction-loss chart, the calculation sheet and the system window (Form1Windows.cpp).
    void FrictionChart1Click();
    void CalcSheet1Click();
    void System1Click();
    // The two pages of the window and the flow list (Form1FlowList.cpp).
    void FlowList1Click();
    void NextPageClick();
    void PrevPageClick();
    void CalMaxClick();
    // The resize arrangement and the layout pass of the window.
    void BasePnResize();
    void FormShow();

public:
    // The layout pass for a given pixel density (FormShow takes the screen's).
    void LayoutPass(int ppi);
    // Saves the state, starts the program anew and ends this instance.
    void RestartProgram();
    // How a restart starts the new instance (tests watch it); by default QProcess::startDetached.
    using TProgramStarter = std::function<bool(const QString& program)>;
    void SetProgramStarter(TProgramStarter starter) { m_startProgram = std::move(starter); }
    // Runs a modal dialog; while it is open the window does not stay on top of others.
    int ExecDialog(QDialog& dialog);
    // Puts the shown window's whole frame where it belongs: at the stored position, kept
    // inside the screen, or centred on a first start. Runs once the window system reports
    // the frame around the window; tests give the margins.
    void PlaceFrame(const QMargins& frameMargins);

    // Themes (Form1Menu.cpp). The Theme menu's items, "&Default" first, all go through
    // Skin00Click; ChooseTheme(k) acts as a click on item k of that menu (0 the default look,
    // k the k-th of ThemeNames()), as the style editor's theme choice does.
    void BuildThemeMenu();
    void Skin00Click(QAction* item);
    void ChooseTheme(int index);
    void ApplyTheme(const QString& name);
    const QStringList& ThemeNames() const { return m_themeNames; }
    int ThemeIndex() const { return m_themeIndex; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Building the window (Form1Build.cpp).
    void BuildControls();
    QWidget* BuildSizingPage();
    QWidget* BuildFlowListPage();
    void BuildStatusBar();
    void BuildPopupMenu();
    void ApplyResourceTexts();
    void CheckActiveLanguage();

    // Placing the controls (Form1Layout.cpp).
    void ArrangeInputPanel();
    void RelayoutNow();
    int ScreenPpi() const;
    void WatchScreen();

    // The flow list page (Form1FlowList.cpp).
    void SetFlowGridHeadings();
    void SetStyleHeadings();
    void CompleteFlowList();
    void SetFlowCell(int column, int row, const QString& text);
    void FillFlowList();
    void FillFlowListValues();
    void ShowPage(bool flowList);

    // The window as a whole (Form1Menu.cpp).
    void SetStayOnTop(bool onTop);

    // Start-up and window state (Form1.cpp).
    void ChooseLanguage();
    bool FormCreate();
    void ApplyInterfaceFont();
    void RestoreWindowPlacement();
    void ReadInterfaceGroup();
    void FormClose();

    // The sizing page (Form1Sizing.cpp).
    void FillSizeList();
    void SetSizeColumns();
    void ShowSizeResult(const TSizeResult& result);
    void SelectSize(int index);
    void ShowSelectedSize();
    void ClearResultFields();
    void E_KEnter(QLineEdit* field);
    bool EntryKeyDown(QLineEdit* field, int key);
    void EntryWheel(bool up);
    void SetFixtureRowVisible(bool visible);
    bool SizingPageVisible() const;

public:
    // Controls, named as the window's layout names them (objectName alike).
    QWidget* BasePn = nullptr;
    QWidget* PS_Panel = nullptr;
    QWidget* PS_Panel_Middle = nullptr;
    QWidget* PS_Panel_botom = nullptr;
    QWidget* FL_Panel = nullptr;
    QWidget* FL_Panel_Top = nullptr;
    QWidget* BotmCp = nullptr;
    TDropDownComboBox* StylCb = nullptr;
    QToolButton* PropBTN = nullptr;
    QLabel* cap1 = nullptr;
    QToolButton* NextPage = nullptr;
    QLabel* SYU = nullptr;
    QLineEdit* Ryuu = nullptr;
    QToolButton* CalRyu = nullptr;
    QFrame* Shape1 = nullptr;
    QToolButton* BtnU = nullptr;
    QToolButton* BtnD = nullptr;
    QLabel* L_fxu = nullptr;
    QLineEdit* Fuka = nullptr;
    QToolButton* CalFuka = nullptr;
    QRadioButton* K1 = nullptr;
    QRadioButton* K2 = nullptr;
    QGroupBox* GB_sz = nullptr;
    QListWidget* YK = nullptr;
    QLabel* SelectKei = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label12 = nullptr;
    QLineEdit* E_K = nullptr;
    QLineEdit* E_P = nullptr;
    QLineEdit* E_V = nullptr;
    QLineEdit* O_D = nullptr;
    QLineEdit* I_D = nullptr;
    QLineEdit* W_T = nullptr;
    QLabel* cap2 = nullptr;
    QToolButton* PrevPage = nullptr;
    QToolButton* CalMax = nullptr;
    TFlowGrid* KeiG = nullptr;
    QLabel* LogoText = nullptr;
    QLabel* LogoShadow = nullptr;
    QTimer* Timer1 = nullptr;

    QMenu* Popr = nullptr;
    QMenu* View = nullptr;
    QAction* PipeSize1 = nullptr;
    QAction* FlowList1 = nullptr;
    QMenu* Skin1 = nullptr;
    QAction* Skin00 = nullptr;
    QMenu* Language1 = nullptr;
    QAction* English1 = nullptr;
    QAction* Japanese1 = nullptr;
    QAction* Chinese1 = nullptr;
    QAction* topview = nullptr;
    QAction* Help1 = nullptr;
    QAction* about = nullptr;
    TSkinManager* SKM = nullptr;
    QAction* FrictionChart1 = nullptr;
    QAction* CalcSheet1 = nullptr;
    QAction* System1 = nullptr;

private:
    TForm1Options m_options;
    QString m_programFolder;
    QString m_versionText = QStringLiteral(QUILLABY_VERSION);
    std::unique_ptr<TWindowReporter> m_reporter;
    TWindowSettings m_settings;

    int m_langIndex = 0;
    QString m_fontName, m_fontStyleText;
    int m_fontSize = 0, m_fontCharset = 0;
    std::optional<QFont> m_designedFont;  // the application's font before the interface font
    QStringList m_themeNames;
    int m_themeIndex = 0;
    int m_styleIndex = 0;
    bool m_fixtureRowShown = true;
    bool m_placementRestored = false;
    QPoint m_storedPosition;   // the frame's top left as stored, pixels
    bool m_framePlaced = false; // PlaceFrame has run with the window system's margins
    std::string m_configFolder;
    bool m_started = false;
    bool m_shownOnce = false;
    bool m_flowListLeft = false;  // the applied style's ranges and flow list are still to compute
    bool m_paintedOnce = false;
    QMetaObject::Connection m_dpiWatch;  // the current screen's pixel density
    int m_flowRowHeight = 20;            // pixels: the flow list's rows, set at start
    int m_layoutPpi = 0;                 // pixels per inch of the last layout pass
    TProgramStarter m_startProgram;

    TPipeCatalogue m_catalogue;
    TStyleList m_styles;
    TSizingState m_state;
    TExpressionEvaluator m_evaluator;
    TSizeListDelegate* m_sizeDelegate = nullptr;

    TEntryHistory m_flowHistory, m_fixtureHistory;
    int m_historyPosition = 0;
    bool m_wheelReady = true;
    QString m_copiedText;  // the text a result field last put on the clipboard
    int m_chosenSize = -1;
    QPointer<QWidget> m_chartWindow;  // a TChartForm
    std::unique_ptr<TConfHost> m_editorHost;
    QPointer<QWidget> m_systemWindow;  // a TSystemForm
};
