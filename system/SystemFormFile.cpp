// The system window's project file, CSV import and export, recent projects and closing.
#include "system/SystemForm.h"

#include "data/StyleStore.h"
#include "platform/Registry.h"
#include "system/SectionTable.h"
#include "ui/FileDialog.h"
#include "ui/MessageBox.h"
#include "ui/Strings.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QSaveFile>
#include <QUndoStack>

#include <fstream>
#include <sstream>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Texts of the core in the active language.
class TActiveTexts : public TReporter {
public:
    void Error(const std::string&) override {}
    std::string Text(int number) const override { return Str(number).toStdString(); }
};

constexpr int kRecentCount = 6;

std::string RecentName(int i) { return "SystemRecent" + std::to_string(i + 1); }

QStringList RecentProjects()
{
    TRegistry registry;
    const TReporter::Default texts;
    QStringList paths;
    if (!registry.OpenKey(SettingsKey(texts), false)) return paths;
    for (int i = 0; i < kRecentCount; ++i) {
        std::string path;
        if (registry.ReadString(RecentName(i), path) && !path.empty()) paths << Q(path);
    }
    return paths;
}

bool WriteWhole(const QString& path, const std::string& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) return false;
    return file.commit();
}

bool SameStyle(const TSelectionStyle& a, const TSelectionStyle& b)
{
    return BuildStyleLines({a}) == BuildStyleLines({b});
}

} // namespace

QString TSystemForm::AskPath(bool open, const QString& title, const QString& filter, const QString& fileName)
{
    const QString folder = m_filePath.isEmpty() ? m_host.documentsFolder : QFileInfo(m_filePath).absolutePath();
    return open ? FileDialog::GetOpenFileName(this, title, folder, filter)
                : FileDialog::GetSaveFileName(this, title, folder, fileName, filter);
}

TSystemProject TSystemForm::Project() const
{
    TSystemProject p;
    p.title = m_shown.title.toStdString();
    p.settings = m_shown.typed;
    p.hasStyle = true;
    p.style = m_style;
    p.sections = m_table->RowValues();
    return p;
}

void TSystemForm::UpdateTitle()
{
    const QString name = m_filePath.isEmpty() ? Str(1252) : QFileInfo(m_filePath).fileName();
    setWindowTitle(name + QStringLiteral("[*] - ") + Str(1251));
    setWindowModified(!m_undo->isClean());
}

void TSystemForm::NewProject()
{
    m_ownStyle.reset();
    FillStyleBox();
    ShowSettings(TSystemFormSettings{QString(), TProjectSettings{}, StyleBox->currentIndex()});
    ApplyChosenStyle();
    m_table->SetRows({std::make_shared<const TSystemSection>()});
    m_undo->clear();
    m_filePath.clear();
    UpdateTitle();
}

void TSystemForm::OpenClick()
{
    if (!MaybeSave()) return;
    const QString path = AskPath(true, Str(1283), Str(1281));
    if (!path.isEmpty()) OpenProject(path);
}

bool TSystemForm::OpenProject(const QString& path)
{
    TSystemProject project;
    std::string error;
    const TActiveTexts texts;
    if (!ReadSystemProject(path.toStdString(), project, error, texts)) {
        MessageBox::Error(this, Str(1288) + u'\n' + path + u'\n' + Q(error));
        return false;
    }
    // The project's style: the main window's entry when one is the same, its own otherwise.
    m_ownStyle.reset();
    int item = -1;
    if (project.hasStyle) {
        const TStyleList& styles = m_host.styles();
        for (size_t k = 0; k < styles.size() && item < 0; ++k)
            if (SameStyle(styles[k], project.style)) item = static_cast<int>(k);
        if (item < 0) m_ownStyle = project.style;
    }
    FillStyleBox();
    if (m_ownStyle) item = 0;
    if (item < 0) item = StyleBox->currentIndex();
    ShowSettings(TSystemFormSettings{Q(project.title), project.settings, item});
    ApplyChosenStyle();
    TSectionRows rows;
    rows.reserve(project.sections.size());
    for (TSystemSection& s : project.sections) rows.push_back(std::make_shared<const TSystemSection>(std::move(s)));
    m_table->SetRows(std::move(rows));
    m_undo->clear();
    m_filePath = QFileInfo(path).absoluteFilePath();
    AddRecent(m_filePath);
    UpdateTitle();
    RecalculateNow();
    return true;
}

bool TSystemForm::SaveClick()
{
    if (m_filePath.isEmpty()) return SaveAsClick();
    return SaveProject(m_filePath);
}

bool TSystemForm::SaveAsClick()
{
    QString path = AskPath(false, Str(1284), Str(1281),
                           m_filePath.isEmpty() ? QStringLiteral("system.qsys") : QFileInfo(m_filePath).fileName());
    if (path.isEmpty()) return false;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".qsys");
    return SaveProject(path);
}

bool TSystemForm::SaveProject(const QString& path)
{
    if (!WriteWhole(path, SystemProjectText(Project()))) {
        MessageBox::Error(this, Str(527) + path + Str(528));
        return false;
    }
    m_filePath = QFileInfo(path).absoluteFilePath();
    m_undo->setClean();
    AddRecent(m_filePath);
    UpdateTitle();
    return true;
}

void TSystemForm::ImportClick()
{
    const QString path = AskPath(true, Str(1285), Str(1282));
    if (!path.isEmpty()) ImportCsv(path);
}

bool TSystemForm::ImportCsv(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::vector<TSystemSection> sections;
    const TActiveTexts texts;
    TSectionTableRead read;
    if (in) read = ReadSectionTable(in, texts, sections);
    else read.error = Str(1105).toStdString();
    if (!read.ok) {
        MessageBox::Error(this, Str(1298) + u'\n' + path + u'\n' + Q(read.error));
        return false;
    }
    m_table->ReplaceRows(sections, Str(1236));
    return true;
}

void TSystemForm::ExportClick()
{
    const QString base = m_filePath.isEmpty() ? QStringLiteral("sections") : QFileInfo(m_filePath).completeBaseName();
    QString path = AskPath(false, Str(1286), Str(1282), base + QStringLiteral(".csv"));
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
    ExportCsv(path);
}

bool TSystemForm::ExportCsv(const QString& path)
{
    std::ostringstream out;
    WriteSectionTable(out, m_table->RowValues());
    if (!WriteWhole(path, out.str())) {
        MessageBox::Error(this, Str(527) + path + Str(528));
        return false;
    }
    return true;
}

void TSystemForm::AddRecent(const QString& path)
{
    QStringList paths = RecentProjects();
    paths.removeAll(path);
    paths.prepend(path);
    TRegistry registry;
    const TReporter::Default texts;
    if (registry.OpenKey(SettingsKey(texts), true))
        for (int i = 0; i < kRecentCount; ++i)
            registry.WriteString(RecentName(i), i < paths.size() ? paths.at(i).toStdString() : std::string());
    FillRecentMenu();
}

void TSystemForm::FillRecentMenu()
{
    RecentMenu->clear();
    const QStringList paths = RecentProjects();
    int k = 0;
    for (const QString& path : paths) {
        QAction* item = RecentMenu->addAction(QStringLiteral("&%1 ").arg(++k) + QString(path).replace(u'&', QStringLiteral("&&")));
        connect(item, &QAction::triggered, this, [this, path] {
            if (MaybeSave()) OpenProject(path);
        });
    }
    RecentMenu->setEnabled(!paths.isEmpty());
}

// True when the window may drop its project: saved, not changed, or the user said so.
bool TSystemForm::MaybeSave()
{
    if (m_undo->isClean()) return true;
    const MessageBox::Button answer =
        MessageBox::Ask(this, QMessageBox::Warning, Str(314), Str(1287), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                        QMessageBox::Yes);
    if (answer == QMessageBox::Yes) return SaveClick();
    return answer == QMessageBox::No;
}

void TSystemForm::closeEvent(QCloseEvent* event)
{
    if (MaybeSave()) event->accept();
    else event->ignore();
}
