#include "app/Form1.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>

#include <cstdlib>
#include <exception>

namespace {

// QUILLABY_EXIT_AFTER_PAINT=1 ends the process as soon as the main window has painted, so
// the start-up can be timed from outside (bench/startup_bench.sh); nothing is saved.
// QUILLABY_SCREENSHOT=file.png saves the window first.
class TExitAfterPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            auto* window = qobject_cast<QWidget*>(watched);
            QTimer::singleShot(0, qApp, [window] {
                const QString shot = qEnvironmentVariable("QUILLABY_SCREENSHOT");
                if (!shot.isEmpty() && window) window->grab().save(shot);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillaby"));
    QApplication::setOrganizationName(QStringLiteral("Norvane"));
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
