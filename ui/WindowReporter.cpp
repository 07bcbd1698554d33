#include "ui/WindowReporter.h"

#include "ui/MessageBox.h"
#include "ui/Strings.h"

void TWindowReporter::Error(const std::string& text) { MessageBox::Error(m_parent, QString::fromStdString(text)); }

std::string TWindowReporter::Text(int number) const { return Str(number).toStdString(); }
