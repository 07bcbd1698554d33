#pragma once
// The friction-loss chart, the calculation sheet and the system window are built into a
// library of their own (quillaby-windows.so beside the program), loaded when one of them is
// first opened: with them come Qt Charts, Qt Print Support and OpenGL, whose loading and
// binding would otherwise be paid at every start before the first paint. Programs that
// link the windows in (the tests and benchmarks) have them registered before main.
#include <QString>

class QWidget;
class TForm1;

struct TWindowLibrary {
    void (*frictionChart)(TForm1& window);
    void (*calcSheet)(TForm1& window);
    void (*system)(TForm1& window);
    // For the screenshots: the system window shown with its results beside the lengths,
    // `project` opened in it when not empty.
    void (*systemScreenshot)(TForm1& window, const QString& project);
};

// Called once, by the library as it is loaded (or by a program that links it in).
void RegisterWindowLibrary(const TWindowLibrary* library);

// The library, loaded from `programFolder` on first use. Null when it cannot be loaded; the
// user has then been told why, over `parent`.
const TWindowLibrary* WindowLibrary(const QString& programFolder, QWidget* parent);

// Loads the library from `programFolder` whether or not one is registered already; tells the
// user when it cannot, unless `report` is false.
const TWindowLibrary* LoadWindowLibrary(const QString& programFolder, QWidget* parent, bool report = true);

// The file name of the library in the program folder.
QString WindowLibraryFileName();
