// The context menu and the commands of the window as a whole: keep on top, help, the
// language and theme choices and the restart.
#include "app/Form1.h"
#include "ui/Strings.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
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

// The help page beside the program; a language module may name another. Neither a missing
// file nor a failure to open it is reported.
void TForm1::Help1Click()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_programFolder + QStringLiteral("/") + Str(571)));
}

// The version box is yet to come; its item stays in place, disabled.
void TForm1::aboutClick() {}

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

// The Theme items, tags 10 ("&Default"), 11, 12, ...; only the plain look exists so far.
void TForm1::Skin00Click()
{
    auto* item = qobject_cast<QAction*>(sender());
    m_themeIndex = item ? item->data().toInt() - 10 : 0;
    if (m_themeIndex == 0) Skin00->setChecked(true);
}
