// How the style editor ends and what leaves it: Apply and Save hand the working list to
// the main window, the file buttons export and import it, Help opens the help page.
#include "editor/Conf.h"

#include "data/StyleEditing.h"
#include "data/StyleStore.h"
#include "editor/ConfHost.h"
#include "editor/ConfText.h"
#include "platform/Registry.h"
#include "ui/DropDownComboBox.h"
#include "ui/FileDialog.h"
#include "ui/MessageBox.h"
#include "ui/Strings.h"
#include "ui/WindowReporter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableWidget>

// The one place where the editor chooses a theme: the main window's Theme menu entry of that
// index runs as if the user had picked it there.
void TConf::RunThemeEntry(int index) { m_host.ChooseTheme(index); }

void TConf::ApplyBTNClick() { ApplySteps(); }

// The hand-over comes first: when a value of the current style fails its check, the main
// window already holds the working list and the values read before the bad one.
int TConf::ApplySteps()
{
    const int s = m_current;
    m_host.TakeStyles(m_styles, s);

    const QString chosenName = CBFontname->currentIndex() >= 0 ? CBFontname->currentText() : m_fontName;
    bool sizeRead = false;
    const int listedSize = CBFontsize->currentText().toInt(&sizeRead);
    const TInterfaceFont running = m_host.Font();
    const int chosenSize = CBFontsize->currentIndex() >= 0 && sizeRead ? listedSize : running.size;

    if (const int message = TakeStyleValues(m_styles[static_cast<size_t>(s)], m_host.CurrentValues())) {
        MessageBox::Error(this, Str(message));
        return message;
    }

    const bool fontChanged = chosenName != running.name || chosenSize != running.size;
    if (fontChanged) {
        TRegistry registry;
        TReporter::Default texts;
        if (registry.OpenKey(SettingsKey(texts), true)) {
            registry.WriteInteger("Font_Charset", m_fontCharset);
            registry.WriteString("Font_Name", chosenName.toStdString());
            registry.WriteInteger("Font_Size", chosenSize);
            registry.WriteString("Font_Style", m_fontStyleText.toStdString());
            registry.CloseKey();
        }
    }
    if (CB_SKN->currentIndex() >= 0 && CB_SKN->currentIndex() != m_host.ThemeIndex())
        RunThemeEntry(CB_SKN->currentIndex());
    if (CB_VT->isChecked() != m_host.OnTop()) m_host.SetOnTop(CB_VT->isChecked());

    const int chosenLanguage = CB_LAG->currentIndex() >= 0 ? CB_LAG->currentData().toInt() : -1;
    const bool languageChanged = chosenLanguage >= 0 && chosenLanguage != m_host.RunningLanguage();
    accept();
    if (languageChanged) m_host.ChooseLanguage(chosenLanguage);
    else if (fontChanged) m_host.RestartProgram();
    return 0;
}

void TConf::SaveBTNClick()
{
    std::string folder = m_host.ConfigFolder();
    TWindowReporter reporter(this);
    WriteStyleLines({}, BuildStyleLines(m_styles), TStyleDestination::Registry, folder, reporter);
    ApplySteps();
}

void TConf::BTN_StoFClick()
{
    const QString folder = Q(m_host.ConfigFolder());
    const QString path = FileDialog::GetSaveFileName(this, Str(360), folder, Str(94), Str(359));
    if (path.isEmpty()) return;
    if (QFileInfo::exists(path)) {
        QString question = Str(363);
        question.replace(QStringLiteral("%s"), path);
        if (MessageBox::Ask(this, QMessageBox::Question, Str(360), question, QMessageBox::Ok | QMessageBox::Cancel,
                            QMessageBox::Cancel) != QMessageBox::Ok)
            return;
    }
    std::string configFolder = m_host.ConfigFolder();
    TWindowReporter reporter(this);
    ExportStyles(path.toStdString(), m_styles, configFolder, reporter);
    m_host.SetConfigFolder(configFolder);
}

void TConf::BTN_LfFClick()
{
    const QString path = FileDialog::GetOpenFileName(this, Str(361), Q(m_host.ConfigFolder()), Str(359));
    if (path.isEmpty()) return;
    TWindowReporter reporter(this);
    ImportStyles(path.toStdString(), m_host.Catalogue(), m_host.CurrentCalc(), m_host.Styles(), m_styles,
                 reporter);
    m_filling = true;
    SGN->setRowCount(static_cast<int>(m_styles.size()));
    for (int row = 0; row < SGN->rowCount(); ++row) {
        if (!SGN->item(row, 0)) SGN->setItem(row, 0, new QTableWidgetItem);
        SGN->item(row, 0)->setText(Q(m_styles[static_cast<size_t>(row)].Name));
    }
    m_filling = false;
    m_current = 0;
    SelectRow(0);
}

void TConf::HelpBTNClick() { m_host.ShowHelp(); }
