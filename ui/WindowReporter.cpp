#include "ui/WindowReporter.h"

#include "ui/MessageBox.h"
#include "ui/Strings.h"

void TWindowReporter::Error(const std::string& text) { MessageBox::Error(m_parent, QString::fromStdString(text)); }

std::string TWindowReporter::Text(int number) const { return Str(number).toStdString(); }

void TWindowReporter::Warning(const std::string& text)
{
    MessageBox::Ask(m_parent, QMessageBox::Warning, Str(314), QString::fromStdString(text), QMessageBox::Ok,
                    QMessageBox::Ok);
}
