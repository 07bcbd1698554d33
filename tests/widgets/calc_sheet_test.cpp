// The calculation sheet from the window's dialog and from quillaby-cli sheet, read back
// with pdftotext.
#include "WindowTestSupport.h"

#include "sheet/SheetDialog.h"
#include "ui/Strings.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

using namespace test;

namespace {

struct TProgramRun {
    int status = -1;
    QString out, err;
};

TProgramRun Run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    TProgramRun r;
    if (!p.waitForFinished(60000)) return r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// The text of a PDF, one string per page.
QStringList PdfPages(const QString& path)
{
    const TProgramRun r = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (r.status != 0) return {};
    QStringList pages = r.out.split(QChar(u'\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

const QString kCli = QStringLiteral(QUILLABY_BIN_DIR "/quillaby-cli");
const QStringList kFixture = {QStringLiteral("--styles"), QStringLiteral(QUILLABY_TEST_DATA "/sizing_styles.cfg"),
                              QStringLiteral("--catalogue"), QStringLiteral(QUILLABY_TEST_DATA "/sizing_catalogue.dat")};

} // namespace

class CalcSheetTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_temp;
    std::unique_ptr<TForm1> m_form;

    // Opens the sheet dialog from the menu and runs `inside` while it is shown.
    void WithDialog(const std::function<void(TSheetDialog&)>& inside)
    {
        bool ran = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<TSheetDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            ran = true;
            inside(*dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        Find<QAction>(*m_form, "CalcSheet1")->trigger();
        QVERIFY(ran);
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        QVERIFY2(Run(QStringLiteral("pdftotext"), {QStringLiteral("-v")}).status == 0, "pdftotext (poppler-utils) is missing");
    }

    void init()
    {
        FreshStart();
        OpenWindow(m_form, MakeProgramFolder(m_temp), m_temp);
    }

    void cleanup() { CloseWindow(m_form); }

    void dialogWritesTheSheetOfTheWindowAndRemembersTheTitle()
    {
        auto* ryuu = Find<QLineEdit>(*m_form, "Ryuu");
        QTest::keyClicks(ryuu, QStringLiteral("30*4"));
        QTest::keyClick(ryuu, Qt::Key_Return);
        const QString chosen = Find<QLineEdit>(*m_form, "E_K")->text();
        QVERIFY(!chosen.isEmpty());

        const QString pdf = m_temp.filePath(QStringLiteral("sheet.pdf"));
        WithDialog([&](TSheetDialog& dialog) {
            QTest::keyClicks(dialog.TitleEdit(), QStringLiteral("Harbour Street 12"));
            dialog.SetPathAsker([&] { return pdf; });
            QTest::mouseClick(dialog.PdfButton(), Qt::LeftButton);
        });
        QVERIFY(MessageBox::Shown().isEmpty());
        const QStringList pages = PdfPages(pdf);
        QVERIFY2(pages.size() == 1 || pages.size() == 2, qPrintable(QString::number(pages.size())));
        const QString text = pages.join(QStringLiteral("\n"));
        for (const QString& expected : {QStringLiteral("Harbour Street 12"), QStringLiteral("Litres"),
                                        QStringLiteral("120 L/min"), Str(332), Str(751), Str(702)})
            QVERIFY2(text.contains(expected), qPrintable(expected));
        QVERIFY(QRegularExpression(Str(751) + QStringLiteral("\\s+") + chosen + QStringLiteral(" \\[A\\]")).match(text).hasMatch());

        // The title comes back next time; an unwritable path is said, and leaves nothing.
        const QString bad = m_temp.filePath(QStringLiteral("missing/sheet.pdf"));
        WithDialog([&](TSheetDialog& dialog) {
            QCOMPARE(dialog.TitleEdit()->text(), QStringLiteral("Harbour Street 12"));
            dialog.SetPathAsker([&] { return bad; });
            QTest::mouseClick(dialog.PdfButton(), Qt::LeftButton);
            QVERIFY(dialog.isVisible());
        });
        QCOMPARE(MessageBox::Shown().size(), 1);
        QVERIFY(MessageBox::Shown().first().contains(bad));
        QVERIFY(!QFile::exists(bad));
    }

    void commandLineWritesTheSameSheetWithoutADisplay()
    {
        const QString pdf = m_temp.filePath(QStringLiteral("cli.pdf"));
        TProgramRun r = Run(kCli, QStringList{QStringLiteral("sheet")} + kFixture +
                                      QStringList{QStringLiteral("--flow"), QStringLiteral("60"), QStringLiteral("--pdf"), pdf,
                                                  QStringLiteral("--title"), QStringLiteral("Riser A")});
        QCOMPARE(r.status, 0);
        QStringList pages = PdfPages(pdf);
        QVERIFY(pages.size() == 1 || pages.size() == 2);
        QString text = pages.join(QStringLiteral("\n"));
        for (const QString& expected : {QStringLiteral("Riser A"), QStringLiteral("Main riser"), QStringLiteral("60 L/min"),
                                        QStringLiteral("Carbon steel pipe")})
            QVERIFY2(text.contains(expected), qPrintable(expected));
        QVERIFY(QRegularExpression(Str(751) + QStringLiteral("\\s+25 \\[A\\]")).match(text).hasMatch());

        // Fixture units on the valve curve: the count, the curve and the flow it gives.
        r = Run(kCli, QStringList{QStringLiteral("sheet")} + kFixture +
                          QStringList{QStringLiteral("--fixture-units"), QStringLiteral("2"), QStringLiteral("--valves"),
                                      QStringLiteral("--pdf"), pdf});
        QCOMPARE(r.status, 0);
        text = PdfPages(pdf).join(QStringLiteral("\n"));
        QVERIFY(text.contains(Str(522)));
        QVERIFY(text.contains(QStringLiteral("34.7 L/min")));
        // Without a curve, flush tanks, as for size and as the manual page says.
        r = Run(kCli, QStringList{QStringLiteral("sheet")} + kFixture +
                          QStringList{QStringLiteral("--fixture-units"), QStringLiteral("2"), QStringLiteral("--pdf"), pdf});
        QCOMPARE(r.status, 0);
        QVERIFY(PdfPages(pdf).join(QStringLiteral("\n")).contains(Str(523)));

        // A table of sections, one row of it bad.
        const QString csv = m_temp.filePath(QStringLiteral("sections.csv"));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("section,flow,length\r\nRiser east,60,10\r\nRiser west,lots,10\r\n");
        file.close();
        r = Run(kCli, QStringList{QStringLiteral("sheet")} + kFixture +
                          QStringList{QStringLiteral("--batch"), csv, QStringLiteral("--pdf"), pdf});
        QCOMPARE(r.status, 3);
        QVERIFY(r.err.contains(QStringLiteral("line 3")));
        text = PdfPages(pdf).join(QStringLiteral("\n"));
        for (const QString& expected : {QStringLiteral("Riser east"), QStringLiteral("Riser west"), Str(721), QStringLiteral("2189")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral("\n") + text));

        // A path that cannot be written: a message, no file, nothing left beside it.
        const QString bad = m_temp.filePath(QStringLiteral("nowhere/cli.pdf"));
        r = Run(kCli, QStringList{QStringLiteral("sheet")} + kFixture +
                          QStringList{QStringLiteral("--flow"), QStringLiteral("60"), QStringLiteral("--pdf"), bad});
        QCOMPARE(r.status, 1);
        QVERIFY(r.err.contains(bad));
        QVERIFY(!QFile::exists(bad));
        // Without a flow or with two inputs the command refuses before drawing anything.
        r = Run(kCli, QStringList{QStringLiteral("sheet")} + kFixture + QStringList{QStringLiteral("--pdf"), pdf});
        QCOMPARE(r.status, 2);
    }
};

QTEST_MAIN(CalcSheetTest)
#include "calc_sheet_test.moc"
