// The system window, fed from the window's catalogue, styles and theme. Part of the
// windows' library (app/WindowLibrary.h).
#include "app/Form1.h"
#include "system/SystemForm.h"
#include "ui/SkinManager.h"

#include <QStandardPaths>

TSystemForm* TForm1::SystemForm() const { return qobject_cast<TSystemForm*>(m_systemWindow.data()); }

// One system window at a time: the menu item brings the open one to the front.
void TForm1::OpenSystemWindow()
{
    CompleteFlowList();
    TSystemForm* system = SystemForm();
    if (!system) {
        TSystemHost host;
        host.catalogue = &m_catalogue;
        host.styles = [this]() -> const TStyleList& { return m_styles; };
        host.styleIndex = [this] { return m_styleIndex; };
        host.colours = &SKM->Colours();
        host.documentsFolder = m_options.documentsFolder.isEmpty()
                                   ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                   : m_options.documentsFolder;
        host.programFolder = m_programFolder;
        system = new TSystemForm(std::move(host), this);
        m_systemWindow = system;
        system->setAttribute(Qt::WA_DeleteOnClose);
        connect(this, &TForm1::StyleApplied, system, &TSystemForm::HostStylesChanged);
        connect(SKM, &TSkinManager::Changed, system, &TSystemForm::LookChanged);
    }
    system->show();
    system->raise();
    system->activateWindow();
}
