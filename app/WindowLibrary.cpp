#include "app/WindowLibrary.h"
#include "ui/MessageBox.h"
#include "ui/Strings.h"

#include <QDir>
#include <QLibrary>

namespace {

const TWindowLibrary* registered = nullptr;

} // namespace

void RegisterWindowLibrary(const TWindowLibrary* library) { registered = library; }

QString WindowLibraryFileName() { return QStringLiteral("quillaby-windows.so"); }

const TWindowLibrary* WindowLibrary(const QString& programFolder, QWidget* parent)
{
    return registered ? registered : LoadWindowLibrary(programFolder, parent);
}

const TWindowLibrary* LoadWindowLibrary(const QString& programFolder, QWidget* parent, bool report)
{
    // Only the file in the program's own folder, by its full path: no search path can put
    // another library in its place.
    const QString path = QDir(programFolder).absoluteFilePath(WindowLibraryFileName());
    QLibrary library(path);
    // Every symbol is bound now, so a library that does not fit this program is refused here
    // rather than failing in the middle of a window. It stays loaded for the process's life.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    QString error;
    if (!library.load())
        error = library.errorString();
    else if (!registered)
        error = QDir::toNativeSeparators(path);
    if (!error.isEmpty()) {
        if (report) MessageBox::Error(parent, Str(1767) + QStringLiteral("\n") + error);
        return nullptr;
    }
    return registered;
}
