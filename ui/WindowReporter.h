#pragma once
#include "data/Reporter.h"

#include <string>

class QWidget;

// The core's reporter inside the desktop program: errors become message boxes over the
// given window, texts come from the active string table.
class TWindowReporter : public TReporter {
public:
    explicit TWindowReporter(QWidget* parent = nullptr) : m_parent(parent) {}
    void Error(const std::string& text) override;
    void Warning(const std::string& text) override;
    std::string Text(int number) const override;

private:
    QWidget* m_parent;
};
