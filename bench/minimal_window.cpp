// The yardstick of the start-up benchmark: the least a Qt Widgets program with text does. A
// label, a line edit and a drop-down with one item, so that the font machinery (fontconfig,
// the text layout) starts here as it does in the program under test; shown and painted.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdlib>

namespace {

class TMinimalWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QWidget::paintEvent(event);
        if (qEnvironmentVariableIntValue("QUILLABY_EXIT_AFTER_PAINT") == 1 && !m_done) {
            m_done = true;
            QTimer::singleShot(0, qApp, [] { std::_Exit(0); }); // as the program under test does
        }
    }

private:
    bool m_done = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TMinimalWindow window;
    auto* column = new QVBoxLayout(&window);
    column->addWidget(new QLabel(QStringLiteral("Flow"), &window));
    column->addWidget(new QLineEdit(QStringLiteral("60"), &window));
    auto* box = new QComboBox(&window);
    box->addItem(QStringLiteral("Carbon steel"));
    column->addWidget(box);
    column->addStretch(1);
    window.resize(260, 300);
    window.show();
    return QApplication::exec();
}
