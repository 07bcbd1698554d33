#include "app/Form1.h"
#include "app/WindowLibrary.h"
#include "editor/Conf.h"
#include "ui/PlainLookStyle.h"
#include "data/StringTable.h"
#include "ui/SvgImage.h"

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace {

// QUILLABY_EXIT_AFTER_PAINT=1 ends the process as soon as the main window has painted, so
// the start-up can be timed from outside (bench/startup_bench.sh); nothing is saved.
// QUILLABY_SCREENSHOT=file.png saves the window first; for it QUILLABY_SCREENSHOT_SIZE=320x400
// resizes the window, QUILLABY_SCREENSHOT_FLOW=60 sizes that flow and
// QUILLABY_SCREENSHOT_PAGE=flowlist shows the flow list page, =editor pictures the style
// editor instead of the window, =chart the friction-loss chart window (scripts/screenshots.sh).
class TExitAfterPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            auto* window = qobject_cast<TForm1*>(watched);
            QTimer::singleShot(0, qApp, [window] {
                const QString shot = qEnvironmentVariable("QUILLABY_SCREENSHOT");
                if (!shot.isEmpty() && window) {
                    Prepare(*window);
                    if (qEnvironmentVariable("QUILLABY_SCREENSHOT_PAGE") == QStringLiteral("editor")) {
                        TConf editor(window->EditorHost(), window);
                        editor.show();
                        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
                        editor.grab().save(shot);
                    } else if (QWidget* system = window->SystemWindow()) {
                        system->grab().save(shot);
                    } else if (QWidget* chart = window->ChartWindow()) {
                        chart->grab().save(shot);
                    } else {
                        window->grab().save(shot);
                    }
                }
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void Prepare(TForm1& window)
    {
        const QStringList size = qEnvironmentVariable("QUILLABY_SCREENSHOT_SIZE").split(u'x');
        if (size.size() == 2) window.resize(size[0].toInt(), size[1].toInt());
        const QString flow = qEnvironmentVariable("QUILLABY_SCREENSHOT_FLOW");
        if (!flow.isEmpty()) {
            window.Ryuu->setText(flow);
            window.CalRyuClick();
        }
        if (qEnvironmentVariable("QUILLABY_SCREENSHOT_PAGE") == QStringLiteral("flowlist")) window.NextPageClick();
        if (qEnvironmentVariable("QUILLABY_SCREENSHOT_PAGE") == QStringLiteral("chart")) {
            window.FrictionChart1->trigger();
            if (QWidget* chart = window.ChartWindow()) chart->resize(760, 540);
        }
        if (qEnvironmentVariable("QUILLABY_SCREENSHOT_PAGE") == QStringLiteral("system")) {
            if (const TWindowLibrary* windows = WindowLibrary(window.ProgramFolder(), &window))
                windows->systemScreenshot(window, qEnvironmentVariable("QUILLABY_SCREENSHOT_PROJECT"));
        }
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(); // layout and paint settle
    }

    bool m_done = false;
};

// Without a display server Qt's default platform plugin aborts with a core dump. A platform
// chosen explicitly (QT_QPA_PLATFORM or -platform, e.g. offscreen) is left to Qt.
bool HasDesktopSession(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return true;
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // The version of the About box, without a window: for scripts and bug reports.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("quillaby %s\n", QUILLABY_VERSION);
        return 0;
    }
    if (!HasDesktopSession(argc, argv)) {
        // No language module is loaded yet: the program's own text.
        std::fprintf(stderr, "%s\n", EnglishText(660).c_str());
        return 1;
    }
    // The desktop entry's name without ".desktop": docks group the windows under its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILLABY_APP_ID));
    QApplication application(argc, argv);
    QApplication::setStyle(new TPlainLookStyle(QApplication::style()->name()));
    QApplication::setApplicationName(QStringLiteral("Quillaby"));
    QApplication::setOrganizationName(QStringLiteral("Norvane"));
    // The first window's pictures, drawn at build time: its first paint needs no SVG renderer.
    RegisterPreDrawnPictures();
    // Drawn by the program's own icon engine when first asked for, as the window's own icon
    // is: Qt's SVG icon plugin would be loaded for it at every start.
    QApplication::setWindowIcon(SvgIcon(QStringLiteral(":/icons/quillaby.svg")));
    try {
        TForm1 window;
        if (!window.Started()) return 0;
        if (qEnvironmentVariableIntValue("QUILLABY_EXIT_AFTER_PAINT") == 1)
            window.installEventFilter(new TExitAfterPaint(&window));
        window.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QStringLiteral("Quillaby"), QString::fromLocal8Bit(error.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, QStringLiteral("Quillaby"), QString());
    }
    return 0;
}
