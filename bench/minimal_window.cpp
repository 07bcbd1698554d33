// The yardstick of the start-up benchmark: one empty Qt Widgets window, shown and painted.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {

class TEmptyWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QWidget::paintEvent(event);
        if (qEnvironmentVariableIntValue("QUILLABY_EXIT_AFTER_PAINT") == 1)
            QTimer::singleShot(0, qApp, [] { std::_Exit(0); }); // as the program under test does
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TEmptyWindow window;
    window.resize(260, 300);
    window.show();
    return QApplication::exec();
}
