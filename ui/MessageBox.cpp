#include "ui/MessageBox.h"

#include "ui/Strings.h"

#include <QList>

namespace {

struct TAnswers {
    QList<MessageBox::Button> queue;
    bool automatic = false;
    QStringList shown;
};

TAnswers& Answers()
{
    static TAnswers answers;
    return answers;
}

} // namespace

void MessageBox::Error(QWidget* parent, const QString& text)
{
    Ask(parent, QMessageBox::Critical, Str(117), text, QMessageBox::Ok, QMessageBox::Ok);
}

MessageBox::Button MessageBox::Ask(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                   const QString& text, QMessageBox::StandardButtons buttons, Button defaultButton)
{
    TAnswers& answers = Answers();
    if (!answers.queue.isEmpty() || answers.automatic) {
        answers.shown.append(text);
        Button answer = answers.queue.isEmpty() ? QMessageBox::Ok : answers.queue.takeFirst();
        if (!buttons.testFlag(answer)) {
            // The first button offered, as a user pressing Enter on an unfamiliar box would.
            for (int bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1)
                if (buttons.testFlag(static_cast<Button>(bit))) return static_cast<Button>(bit);
            return QMessageBox::NoButton;
        }
        return answer;
    }
    QMessageBox box(icon, caption, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
    return static_cast<Button>(box.exec());
}

void MessageBox::SetNextAnswer(Button answer) { Answers().queue.append(answer); }

void MessageBox::SetAutoAnswer(bool on) { Answers().automatic = on; }

QStringList MessageBox::Shown() { return Answers().shown; }

void MessageBox::ClearShown() { Answers().shown.clear(); }
