// The style editor's name list: New, Rename, Delete, UP and DN act on the working list and
// its grid together.
#include "editor/Conf.h"

#include "data/StyleEditing.h"
#include "editor/ConfHost.h"
#include "editor/ConfText.h"
#include "editor/PipeStyle.h"
#include "ui/MessageBox.h"
#include "ui/Strings.h"

#include <QLineEdit>
#include <QTableWidget>

void TConf::NewBTNClick()
{
    TPipeStyle dialog(m_styles, TPipeStyle::TMode::New, m_host.Font().font, this);
    dialog.move(x() + (width() - dialog.width()) / 2, y() + (height() - dialog.height()) / 2);
    dialog.name->setText(Q(ProposeStyleName(m_styles, Str(311).toStdString())));
    dialog.name->selectAll();  // typing replaces the proposal
    if (dialog.exec() != QDialog::Accepted) return;
    const std::string name = dialog.Name().toStdString();
    m_styles.push_back(NewEditorStyle(name, m_host.Catalogue(), m_host.CurrentCalc()));
    const int row = SGN->rowCount();
    m_filling = true;
    SGN->setRowCount(row + 1);
    SGN->setItem(row, 0, new QTableWidgetItem(Q(name)));
    m_filling = false;
    SelectRow(row);
}

void TConf::RenameBTNClick()
{
    const int i = m_current;
    TPipeStyle dialog(m_styles, TPipeStyle::TMode::Rename, m_host.Font().font, this);
    dialog.move(x() + (width() - dialog.width()) / 2, y() + (height() - dialog.height()) / 2);
    dialog.name->setText(Q(m_styles[static_cast<size_t>(i)].Name));
    dialog.name->selectAll();
    if (dialog.exec() != QDialog::Accepted) return;
    m_styles[static_cast<size_t>(i)].Name = dialog.Name().toStdString();
    m_filling = true;
    SGN->item(i, 0)->setText(dialog.Name());
    m_filling = false;
}

void TConf::DelBTNClick()
{
    if (m_styles.size() == 1) {
        MessageBox::Error(this, Str(620));
        return;
    }
    const int i = SGN->currentRow();
    if (i < 0) return;
    const QString question = Str(621) + Q(m_styles[static_cast<size_t>(i)].Name) + Str(622);
    if (MessageBox::Ask(this, QMessageBox::Warning, Str(314), question, QMessageBox::Yes | QMessageBox::No,
                        QMessageBox::No) != QMessageBox::Yes)
        return;
    int next = i;
    if (!DeleteStyle(m_styles, static_cast<size_t>(i), next)) return;
    m_filling = true;
    m_movingStyles = true;  // the rows shift under the selection: show the style once, below
    SGN->setRowCount(static_cast<int>(m_styles.size()));
    for (int row = 0; row < SGN->rowCount(); ++row) SGN->item(row, 0)->setText(Q(m_styles[static_cast<size_t>(row)].Name));
    m_movingStyles = false;
    m_filling = false;
    SelectRow(next);
}

void TConf::UPClick()
{
    const int i = SGN->currentRow();
    if (i >= 1) MoveStyle(i, i - 1);
}

void TConf::DNClick()
{
    const int i = SGN->currentRow();
    if (i >= 0 && i < SGN->rowCount() - 1) MoveStyle(i, i + 1);
}

// Swaps rows i and j of the grid and the working list, and follows the style to row j. The row
// change must not redraw the panel: the style shown stays the same, only its place moves.
void TConf::MoveStyle(int i, int j)
{
    m_movingStyles = true;
    m_filling = true;
    SGN->item(j, 0)->setText(Q(m_styles[static_cast<size_t>(i)].Name));
    SGN->item(i, 0)->setText(Q(m_styles[static_cast<size_t>(j)].Name));
    m_filling = false;
    SwapStyles(m_styles, static_cast<size_t>(i), static_cast<size_t>(j));
    SGN->setCurrentCell(j, 0);
    m_current = j;
    m_movingStyles = false;
}
