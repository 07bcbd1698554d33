#include "ui/PageOpener.h"

#include "ui/MessageBox.h"
#include "ui/Strings.h"

#include <QDesktopServices>
#include <QDir>

void OpenPage(QWidget* parent, const QUrl& page)
{
    if (QDesktopServices::openUrl(page)) return;
    const QString where = page.isLocalFile() ? QDir::toNativeSeparators(page.toLocalFile()) : page.toDisplayString();
    MessageBox::Error(parent, Str(801) + where);
}
