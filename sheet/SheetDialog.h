#pragma once
#include "sheet/CalcSheet.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

// "Calculation Sheet": the project title (remembered for next time), then a PDF written to
// a file or the sheet sent to a printer through the print dialog.
class TSheetDialog : public QDialog {
    Q_OBJECT
public:
    // `content` is filled anew for each output, so the sheet shows the state of that moment.
    TSheetDialog(std::function<TSheetContent()> content, QWidget* parent = nullptr);

    QLineEdit* TitleEdit() const { return m_title; }
    QPushButton* PdfButton() const { return m_pdf; }
    QPushButton* PrintButton() const { return m_print; }

    // How the PDF button asks for a file name (a save dialog by default; tests answer it).
    using TPathAsker = std::function<QString()>;
    void SetPathAsker(TPathAsker asker) { m_askPath = std::move(asker); }

    // Writes the PDF; a file that cannot be written gives a message and false.
    bool SavePdf(const QString& path);

private:
    TSheetContent Content() const;
    void PrintClick();

    std::function<TSheetContent()> m_content;
    QLineEdit* m_title = nullptr;
    QPushButton* m_pdf = nullptr;
    QPushButton* m_print = nullptr;
    TPathAsker m_askPath;
};
