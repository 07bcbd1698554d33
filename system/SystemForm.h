#pragma once
#include "calc/Sizing.h"
#include "data/Catalogue.h"
#include "data/SelectionStyle.h"
#include "data/SystemProject.h"
#include "data/SystemSizing.h"

#include <QElapsedTimer>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class QToolButton;
class QUndoStack;
class TPressureProfileView;
class TSectionTable;
struct TSectionView;
struct TPressureProfile;
struct TThemeColours;

// What the system window takes from the main window: the catalogue, the styles and which
// of them is in use, and the colours of the theme. All of it outlives the window.
struct TSystemHost {
    const TPipeCatalogue* catalogue = nullptr;
    std::function<const TStyleList&()> styles;
    std::function<int()> styleIndex;
    const TThemeColours* colours = nullptr;
    QString documentsFolder;  // the first folder of the file dialogs
    QString programFolder;    // the fittings' L/D file lies there
};

// The settings as the window holds them: what the project file keeps, and which entry of
// the style box is chosen.
struct TSystemFormSettings {
    QString title;
    TProjectSettings typed;
    int styleItem = 0;
    TMethodSettings method;  // the design-flow method, static limit, allowances, fixture library
    bool operator==(const TSystemFormSettings&) const = default;
};

// The system window: a building's section table to type into, its results beside it as
// they are typed, the critical path marked, the pressure profile below, and the project
// file. It is a window of its own and not modal.
class TSystemForm : public QWidget {
    Q_OBJECT
public:
    explicit TSystemForm(TSystemHost host, QWidget* parent = nullptr);
    ~TSystemForm() override;

    TSectionTable* Table() const { return m_table; }
    QUndoStack* UndoStack() const { return m_undo; }
    const TSystemResult& Result() const { return m_result; }
    // The rows as the last calculation took them (empty while a setting does not read).
    const std::vector<TSystemSection>& Sections() const { return m_sections; }
    const QString& FilePath() const { return m_filePath; }
    // The style the project is sized with, and the state it is applied in.
    const TSelectionStyle& ChosenStyle() const { return m_style; }
    const TSizingState& State() const { return m_state; }
    const TSystemSettings& Settings() const { return m_settings; }
    bool SettingsRead() const { return m_settingsRead; }
    // The project as it stands.
    TSystemProject Project() const;
    // The profile the window shows, and the one of a path (supply → section `last`).
    const TPressureProfile& Profile() const;
    TPressureProfile ProfileOf(const std::vector<size_t>& path) const;
    TPressureProfileView* ProfileView() const { return m_profile; }

    // Runs the calculation at once (it otherwise runs once the event loop turns, so that a
    // burst of edits costs one calculation).
    void RecalculateNow();

    // False (nothing changes) after a message naming the fault.
    // `asCopy`: opened as a new, untitled project (an example beside the program).
    bool OpenProject(const QString& path, bool asCopy = false);
    bool SaveProject(const QString& path);
    bool ImportCsv(const QString& path);
    bool ExportCsv(const QString& path);
    void NewProject();
    // The main window applied another style, or changed its list.
    void HostStylesChanged();
    // The theme changed: the marks are drawn in its colours.
    void LookChanged();

    // Controls (objectName alike), for the window's tests.
    QTableView* Grid = nullptr;
    QLineEdit* TitleEdit = nullptr;
    QLineEdit* SupplyEdit = nullptr;
    QComboBox* UnitBox = nullptr;
    QComboBox* ModeBox = nullptr;
    QLineEdit* MinValveEdit = nullptr;
    QLineEdit* MinTankEdit = nullptr;
    QComboBox* StyleBox = nullptr;
    QComboBox* ProfileBox = nullptr;
    QLabel* StatusText = nullptr;
    QMenu* RecentMenu = nullptr;
    QMenu* GridMenu = nullptr;  // the grid's context menu
    QAction *OpenItem = nullptr, *SaveItem = nullptr, *SaveAsItem = nullptr, *ImportItem = nullptr,
            *ExportItem = nullptr, *SheetItem = nullptr, *CloseItem = nullptr;
    QAction *UndoItem = nullptr, *RedoItem = nullptr, *CopyItem = nullptr, *PasteItem = nullptr,
            *AddRowItem = nullptr, *InsertRowItem = nullptr, *DeleteRowsItem = nullptr, *MoveUpItem = nullptr,
            *MoveDownItem = nullptr, *DuplicateItem = nullptr;
    QAction *PngItem = nullptr, *SvgItem = nullptr;
    QAction* FittingsItem = nullptr;  // the fitting-count columns shown
    QAction *OverridesItem = nullptr, *DevicesItem = nullptr;  // given flow and size; PRV and boost
    QAction *NewItem = nullptr, *ExportResultsItem = nullptr, *PickFixturesItem = nullptr;

    // The computed table as CSV, as quillaby-cli system writes it; false after a message.
    bool ExportResults(const QString& path);
    // The riser diagram in a tab beside the pressure profile (SystemFormDiagram.cpp).
    class QTabWidget* LowerTabs = nullptr;
    class TRiserDiagramView* DiagramView = nullptr;
    QComboBox *FigureBox = nullptr, *ShadeBox = nullptr;
    QAction* DiagramItem = nullptr;
    // The design-flow method and what goes with it (only the method's own parameters show).
    QComboBox *DemandBox = nullptr, *OccupancyBox = nullptr, *CurveRuleBox = nullptr, *GbUseBox = nullptr,
              *DinUseBox = nullptr;
    QLineEdit *GbAlphaEdit = nullptr, *GbAlphaCEdit = nullptr, *MaxStaticEdit = nullptr, *LocalLossEdit = nullptr,
              *LossFactorEdit = nullptr;
    QToolButton* FixturesButton = nullptr;
    QAction *ChooseFixturesItem = nullptr, *DefaultFixturesItem = nullptr;
    QMenu* ExampleMenu = nullptr;  // File › Open Example
    // The fixture library in use: the file read (empty: none), for the sheet.
    const QString& FixturesFile() const { return m_fixturesFile; }
    // Opens an example project that comes with the program as a new, untitled project, so the
    // file beside the program is never written.
    bool OpenExample(const QString& path);

public slots:
    void OpenClick();
    bool SaveClick();
    bool SaveAsClick();
    void ImportClick();
    void ExportClick();
    void SheetClick();
    void CopyClick();
    void PasteClick();
    void AddRowClick();
    void InsertRowClick();
    void DeleteRowsClick();
    void MoveUpClick();
    void MoveDownClick();
    void DuplicateClick();
    void NewClick();
    void ExportResultsClick();
    // The fixtures of the current row picked from the library, as one edit.
    void PickFixturesClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildDiagramTabs(QWidget* profilePage);
    void BuildDiagramMenu(QMenu* file);
    void DiagramTexts();
    // Only while its tab is shown, unless `hidden`.
    void ShowDiagram(bool hidden = false);
    void SaveDiagramClick();
    void BuildControls();
    void BuildMenus(class QMenuBar* bar);
    // The method's row of settings, its texts, and which of its parameters show.
    void BuildMethodControls(class QBoxLayout* row1, class QBoxLayout* row2, class QBoxLayout* layout);
    void ApplyMethodTexts();
    void ShowMethodParameters();
    void ShowMethodSettings(const TMethodSettings& method);
    TMethodSettings CurrentMethod() const;
    void ShowMethodDefaults();
    // Reads the library a project's setting names (relative to the project's folder); false,
    // the library in use kept, when it cannot be read, after a message when `report`.
    bool UseFixtures(const std::string& stored, bool report);
    void ChooseFixturesClick();
    void FillExampleMenu();
    void ApplyTexts();
    void WidenToHeadings();
    void SetHeadings();
    void SetColumnWidths();
    // Columns of one mode only are hidden in the other.
    void ShowModeColumns();
    void ScheduleRecalc();
    void ApplyChosenStyle();
    // The style an entry of the style box stands for.
    TSelectionStyle StyleOfItem(int item) const;
    void FillStyleBox();
    TSystemFormSettings CurrentSettings() const;
    void ShowSettings(const TSystemFormSettings& settings);
    void SettingsEdited(int field);
    void UpdateTitle();
    void ShowProfile();
    void AddRecent(const QString& path);
    void FillRecentMenu();
    bool MaybeSave();
    // A file name from the file dialog (empty: cancelled); `open` for an existing file.
    QString AskPath(bool open, const QString& title, const QString& filter, const QString& fileName = {});
    std::vector<int> SelectedRows() const;
    void Focus(int row);
    // Enters the text of a cell being edited, as Tab and Enter do, before a command changes
    // the rows (a new table of rows would drop the editor and the keyboard focus with it).
    void CommitEdit();
    // The current cell `rows` rows further down, within the table.
    void MoveCurrent(int rows);
    int ColumnNamed(const QString& text) const;
    bool PasteByHeader(const std::vector<QStringList>& block);
    // A line the status line shows until the next edit (that of the undo step just made).
    void Note(const QString& text);
    // The column groups of the View menu shown as chosen, and the choice kept.
    void BuildColumnGroups(QMenu* view);
    void ShowColumnGroups();
    // What the fixture and size cells are shown with, from the settings calculated with.
    void UpdateCellContext();
    // The marks of given sizes and flows, static pressures above the limit and other flags,
    // and what the status line says of them.
    void MarkRows(std::vector<TSectionView>& views, QStringList& status) const;
    void PickFixtures(const QModelIndex& at);
    friend class TSettingsCommand;

    TSystemHost m_host;
    QUndoStack* m_undo = nullptr;
    TSectionTable* m_table = nullptr;
    TPressureProfileView* m_profile = nullptr;
    QString m_filePath;
    std::optional<TSelectionStyle> m_ownStyle;  // a project's style that the main window lacks
    TSelectionStyle m_style;
    TSizingState m_state;
    TSystemSettings m_settings;
    TFittingRatios m_ratios = DefaultFittingRatios();
    // The project's design-flow method, static limit and allowances: kept as read and saved
    // again, and calculated with, until the window can edit them.
    TMethodSettings m_method;
    std::shared_ptr<const TFixtureLibrary> m_fixtures;  // beside the program; none: `fixtures` cells fail
    QString m_fixturesFile;        // the file m_fixtures was read from
    std::string m_fixturesStored;  // the project's setting it was read for
    bool m_settingsRead = false;
    std::vector<TSystemSection> m_sections;  // the rows as last calculated
    std::vector<std::shared_ptr<const TSystemSection>> m_calcRows;  // the grid's rows they were copied from
    std::vector<std::shared_ptr<const TSystemSection>> m_diagramRows;  // those the riser diagram last drew
    // The tree's depth of every row, and the grid's rows it was found for: an edit that keeps
    // every id and `from` keeps the tree.
    std::vector<int> m_depths;
    std::vector<std::shared_ptr<const TSystemSection>> m_depthRows;
    TSystemRowMemory m_rowMemory;  // what the calculation read from each row
    TSystemResult m_result;
    TSystemFormSettings m_shown;  // the settings the undo stack last recorded
    int m_appliedItem = -1;       // the entry of the style box whose style is applied
    bool m_pending = false;
    QPersistentModelIndex m_typingAt;  // the cell being typed in, shown before it is entered
    QString m_typing;
    QElapsedTimer m_sinceCalc;    // the last calculation's start
    bool m_showing = false;  // settings are being put into the controls
    // What identifies the file's content on disk: changed by every save of any program.
    struct TFileStamp {
        bool exists = false;
        long long device = 0, inode = 0, size = 0, seconds = 0, nanoseconds = 0;
        bool operator==(const TFileStamp&) const = default;
    };
    static TFileStamp StampOf(const QString& path);
    void Watch(const TFileStamp& stamp);
    TFileStamp m_stamp;            // the project file as last read or saved here
    bool m_changedOnDisk = false;  // since then, by someone else
    class QFileSystemWatcher* m_watcher = nullptr;
    QString m_note;          // shown while the undo stack stands at m_noteIndex
    int m_noteIndex = -1;
};
