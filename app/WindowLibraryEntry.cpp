// The windows' library registers itself as it is loaded (app/WindowLibrary.h).
#include "app/Form1.h"
#include "app/WindowLibrary.h"
#include "system/SystemForm.h"
#include "ui/SvgImage.h"

#include <QAction>
#include <QSvgRenderer>

namespace {

// The SVG renderer for the pictures not drawn beforehand (ui/SvgImage.h).
bool RenderSvg(const QString& path, QPainter& painter, const QRectF& bounds)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) return false;
    renderer.render(&painter, bounds);
    return true;
}

const TWindowLibrary library{
    [](TForm1& window) { window.OpenFrictionChart(); },
    [](TForm1& window) { window.OpenCalcSheet(); },
    [](TForm1& window) { window.OpenSystemWindow(); },
    [](TForm1& window, const QString& project) {
        window.OpenSystemWindow();
        if (TSystemForm* system = window.SystemForm()) {
            system->resize(1420, 760);
            system->FittingsItem->setChecked(false);  // the results beside the lengths
            if (!project.isEmpty()) system->OpenProject(project);
            system->RecalculateNow();
        }
    },
};

[[maybe_unused]] const bool registered = (RegisterWindowLibrary(&library), RegisterSvgRenderer(&RenderSvg), true);

} // namespace
