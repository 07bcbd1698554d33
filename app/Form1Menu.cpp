// The context menu and the commands of the window as a whole: keep on top, help, the
// language and theme choices and the restart.
#include "app/Form1.h"
#include "ui/AboutBox.h"
#include "ui/MessageBox.h"
#include "ui/PageOpener.h"
#include "ui/SkinManager.h"
#include "ui/Strings.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QUrl>

void TForm1::contextMenuEvent(QContextMenuEvent* event) { Popr->popup(event->globalPos()); }

// Changing the flags of a shown window hides it: it is shown again where it was.
void TForm1::SetStayOnTop(bool onTop)
{
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    const QRect placement = geometry();
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    setGeometry(placement);
    if (wasVisible) show();
}

// The check mark of the item is the state; it has already toggled when this runs.
void TForm1::topviewClick() { SetStayOnTop(topview->isChecked()); }

// A dialog opened from a window kept on top would open beneath it on some desktops, and the
// window would cover it while it waits: the window stays on top only outside the dialog.
int TForm1::ExecDialog(QDialog& dialog)
{
    const bool onTop = topview->isChecked();
    if (onTop) SetStayOnTop(false);
    const int result = dialog.exec();
    if (onTop) SetStayOnTop(true);
    return result;
}

// The help page beside the program; a language module may name another. When nothing opens
// it, a message says where it is.
void TForm1::Help1Click()
{
    OpenPage(this, QUrl::fromLocalFile(m_programFolder + QStringLiteral("/") + Str(571)));
}

void TForm1::aboutClick()
{
    TAboutBox box(this, m_versionText, SKM->VersionText(), m_programFolder, ScreenPpi());
    ExecDialog(box);
}

// The three Language items, told apart by their tags 100, 101, 102.
void TForm1::English1Click()
{
    auto* item = qobject_cast<QAction*>(sender());
    if (!item) return;
    const int tag = item->data().toInt();
    const QString code = Str(89);
    const bool inUse = (tag == 100 && code == QStringLiteral("ENU")) || (tag == 101 && code == QStringLiteral("JPN")) ||
                       (tag == 102 && code == QStringLiteral("CHS"));
    if (inUse) {
        CheckActiveLanguage();
        return;
    }
    if (!SystemFormMayClose()) {
        CheckActiveLanguage();
        return;
    }
    item->setChecked(true);
    m_langIndex = tag == 102 ? 2 : tag == 101 ? 1 : 0;
    RestartProgram();
}

void TForm1::RestartProgram()
{
    FormDestroy();
    // The program's own executable, no shell and no arguments. A failure to start it is not
    // reported: this instance ends all the same.
    const QString program = QCoreApplication::applicationFilePath();
    if (m_startProgram) m_startProgram(program);
    else QProcess::startDetached(program, {});
    QCoreApplication::quit();
}

// The Theme menu: "&Default", then one item per theme file in Skins/, at most 64. The
// files are listed by name, ignoring case; folders and hidden files get no item. The
// stored theme is activated when its file is found (names compared ignoring case).
void TForm1::BuildThemeMenu()
{
    // A second start-up sequence replaces the items of the first.
    for (QAction* item : Skin1->actions())
        if (item != Skin00) delete item;
    m_themeNames.clear();
    m_themeIndex = 0;

    constexpr int kMaxThemes = 64;
    const QFileInfoList files = QDir(SKM->SkinsDirectory())
                                    .entryInfoList({QStringLiteral("*.asz")}, QDir::Files | QDir::CaseSensitive,
                                                   QDir::Name | QDir::IgnoreCase);
    QActionGroup* group = Skin00->actionGroup();
    int k = 0;
    for (const QFileInfo& file : files) {
        if (k == kMaxThemes) break;
        const QString name = file.completeBaseName(); // "My.Theme.asz" is "My.Theme"
        m_themeNames.append(name);
        auto* item = new QAction(Skin1);
        item->setObjectName(QStringLiteral("Skin%1").arg(k + 1, 2, 10, QLatin1Char('0')));
        item->setText(ThemeDisplayName(name).replace(u'&', QStringLiteral("&&")));
        item->setCheckable(true);
        item->setData(k + 11);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { Skin00Click(item); });
        if (!SKM->SkinName().isEmpty() && SKM->SkinName().compare(name, Qt::CaseInsensitive) == 0) {
            item->setChecked(true);
            SKM->SetSkinName(name);
            if (SKM->Activate()) m_themeIndex = k + 1;
        }
        Skin1->addAction(item);
        ++k;
    }
}

// Every Theme item: tags 10 ("&Default"), 11, 12, ...
void TForm1::Skin00Click(QAction* item)
{
    if (!item) return;
    item->setChecked(true);
    m_themeIndex = item->data().toInt() - 10;
    if (m_themeIndex > 0 && m_themeIndex <= m_themeNames.size()) ApplyTheme(m_themeNames.at(m_themeIndex - 1));
    else ApplyTheme(QString());
}

void TForm1::ChooseTheme(int index)
{
    const QList<QAction*> items = Skin1->actions();
    if (index >= 0 && index < items.size()) items.at(index)->trigger();
}

// A theme file that has gone, or that cannot be used, leaves the look as it is.
void TForm1::ApplyTheme(const QString& name)
{
    if (name.isEmpty()) {
        Skin00->setChecked(true);
        SKM->Deactivate();
        return;
    }
    const QString path = QDir(m_programFolder).filePath(QStringLiteral("Skins/") + name + QStringLiteral(".asz"));
    if (!QFileInfo(path).isFile()) return;
    const QString previous = SKM->SkinName();
    SKM->SetSkinsDirectory(QFileInfo(path).absolutePath());
    SKM->SetSkinName(name);
    if (SKM->Activate()) return;
    // The check mark goes back to the look in use, and the user is told why nothing changed.
    SKM->SetSkinName(previous);
    QAction* inUse = Skin00;
    if (SKM->Active())
        for (QAction* item : Skin1->actions()) {
            const qsizetype k = item->data().toInt() - 11;
            if (k >= 0 && k < m_themeNames.size() && m_themeNames.at(k).compare(previous, Qt::CaseInsensitive) == 0)
                inUse = item;
        }
    inUse->setChecked(true);
    m_themeIndex = inUse->data().toInt() - 10;
    MessageBox::Error(this, Str(800) + QDir::toNativeSeparators(path));
}
