// The settings button: the style editor opens modally over the window and hands its list back.
#include "ui/DropDownComboBox.h"
#include "app/Form1.h"
#include "data/StyleStore.h"
#include "editor/Conf.h"
#include "platform/Registry.h"
#include "ui/WindowReporter.h"

#include <QAction>

void TForm1::PropBTNClick()
{
    TConf editor(*this);
    // ExecDialog lets the window stay on top again afterwards only if the editor left
    // "View on top" checked: the editor may have changed the check.
    const bool onTop = topview->isChecked();
    if (onTop) SetStayOnTop(false);
    const int result = editor.exec();
    if (result == QDialog::Accepted) StylCbChange();
    if (topview->isChecked()) SetStayOnTop(true);

    TRegistry registry;
    if (registry.OpenKey(SettingsKey(*m_reporter), true)) {
        m_settings.SetNumber(TSetting::CfgTop, editor.y());
        m_settings.SetNumber(TSetting::CfgLeft, editor.x());
        m_settings.Write(registry, {TSetting::CfgTop, TSetting::CfgLeft});
        registry.CloseKey();
    }
    BasePnResize();
}

void TForm1::TakeStyles(const TStyleList& styles, int selected)
{
    StylCb->clear();
    for (const TSelectionStyle& style : styles) StylCb->addItem(QString::fromStdString(style.Name));
    StylCb->setCurrentIndex(selected);
    StylCb->repaint();
    m_styles = styles;
}
