#pragma once
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

// Every message box of the program goes through here, so tests can answer them without a
// modal loop: queue answers with SetNextAnswer and read what was asked from Shown().
class MessageBox {
public:
    using Button = QMessageBox::StandardButton;

    // A box with an OK button; the caption is the active table's "Quillaby - Error".
    static void Error(QWidget* parent, const QString& text);
    // A box with the given caption, buttons and default; returns the button pressed.
    static Button Ask(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
                      QMessageBox::StandardButtons buttons, Button defaultButton = QMessageBox::NoButton);

    // While answers are queued, boxes are not shown: each takes the next answer (OK or
    // the first button offered when the queued one is not offered).
    static void SetNextAnswer(Button answer);
    // Answer every box without showing it, until switched off (tests of whole windows).
    static void SetAutoAnswer(bool on);
    // Texts of the boxes answered from the queue or automatically, oldest first.
    static QStringList Shown();
    static void ClearShown();
};
