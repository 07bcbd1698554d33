#include "sheet/SheetDialog.h"

#include "ui/FileDialog.h"
#include "ui/MessageBox.h"
#include "ui/Strings.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

TSheetDialog::TSheetDialog(std::function<TSheetContent()> content, QWidget* parent)
    : QDialog(parent), m_content(std::move(content))
{
    setObjectName(QStringLiteral("SheetDialog"));
    setWindowTitle(Str(730));
    m_title = new QLineEdit(RememberedSheetTitle(), this);
    m_title->setObjectName(QStringLiteral("SheetTitle"));
    m_title->setMinimumWidth(320);
    auto* form = new QFormLayout;
    form->addRow(Str(733), m_title);
    auto* buttons = new QDialogButtonBox(this);
    m_pdf = buttons->addButton(Str(757), QDialogButtonBox::ActionRole);
    m_pdf->setObjectName(QStringLiteral("PdfBTN"));
    m_print = buttons->addButton(Str(756), QDialogButtonBox::ActionRole);
    m_print->setObjectName(QStringLiteral("PrintBTN"));
    buttons->addButton(Str(347), QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pdf, &QPushButton::clicked, this, [this] {
        const QString path = m_askPath();
        if (path.isEmpty() || !SavePdf(path)) return;
        FileDialog::RememberFolder(QStringLiteral("Sheet"), path);
        accept();
    });
    connect(m_print, &QPushButton::clicked, this, &TSheetDialog::PrintClick);
    m_askPath = [this] {
        return FileDialog::GetSaveFileName(this, Str(754), FileDialog::RememberedFolder(QStringLiteral("Sheet")), {}, Str(758));
    };
}

TSheetContent TSheetDialog::Content() const
{
    RememberSheetTitle(m_title->text());
    TSheetContent c = m_content();
    c.title = m_title->text();
    return c;
}

bool TSheetDialog::SavePdf(const QString& path)
{
    QString error;
    if (WriteCalcSheetPdf(Content(), path, error)) return true;
    MessageBox::Error(this, error);
    return false;
}

void TSheetDialog::PrintClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 12), QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    PaintCalcSheet(printer, Content());
    accept();
}
