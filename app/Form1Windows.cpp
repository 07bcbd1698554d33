// The menu items of the chart, the calculation sheet and the system window, which load the
// windows' library on first use (app/WindowLibrary.h).
#include "app/Form1.h"
#include "app/WindowLibrary.h"

void TForm1::FrictionChart1Click()
{
    if (const TWindowLibrary* windows = WindowLibrary(m_programFolder, this)) windows->frictionChart(*this);
}

void TForm1::CalcSheet1Click()
{
    if (const TWindowLibrary* windows = WindowLibrary(m_programFolder, this)) windows->calcSheet(*this);
}

void TForm1::System1Click()
{
    if (const TWindowLibrary* windows = WindowLibrary(m_programFolder, this)) windows->system(*this);
}

// The system window's own close event asks about unsaved changes.
bool TForm1::SystemFormMayClose() { return !m_systemWindow || m_systemWindow->close(); }
