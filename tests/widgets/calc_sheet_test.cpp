// The calculation sheet from the window's dialog and from quillaby-cli sheet, read back
// with pdftotext.
#include "WindowTestSupport.h"

#include "data/StringTable.h"
#include "sheet/SheetDialog.h"
#include "ui/Strings.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtEndian>

#include <sys/stat.h>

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
        // Nor over a pipe: it stays a pipe, and the sheet is not said to be written.
        const QString fifo = m_temp.filePath(QStringLiteral("fifo.pdf"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        r = Run(kCli, QStringList{QStringLiteral("sheet")} + kFixture +
                          QStringList{QStringLiteral("--flow"), QStringLiteral("60"), QStringLiteral("--pdf"), fifo});
        QCOMPARE(r.status, 1);
        QVERIFY(r.err.contains(fifo));
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
        // Without a flow or with two inputs the command refuses before drawing anything.
        r = Run(kCli, QStringList{QStringLiteral("sheet")} + kFixture + QStringList{QStringLiteral("--pdf"), pdf});
        QCOMPARE(r.status, 2);
    }

    // The sheet program beside a damaged Japanese module, with Japanese chosen: the module is
    // passed over and the sheet is drawn in English.
    void damagedModuleLeavesTheSheetInEnglish()
    {
        const QString folder = m_temp.filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(folder));
        const QString sheet = folder + QStringLiteral("/quillaby-sheet");
        QFile::remove(sheet);
        QVERIFY(QFile::copy(QStringLiteral(QUILLABY_BIN_DIR "/quillaby-sheet"), sheet));
        QFile whole(QStringLiteral(QUILLABY_BIN_DIR "/Quillaby.JPN"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QByteArray bytes = whole.readAll();
        // In every message, the field after the translation said to be 2 GB long; every section
        // length holds. Qt's translator reads past the module on any of them.
        qsizetype at = 16;
        while (at + 5 <= bytes.size() && static_cast<unsigned char>(bytes[at]) != 0x69)
            at += 5 + qFromBigEndian<quint32>(bytes.constData() + at + 1);
        QVERIFY(at + 5 <= bytes.size());
        const qsizetype end = at + 5 + qFromBigEndian<quint32>(bytes.constData() + at + 1);
        int damaged = 0;
        bool first = true; // the next field is a message's first
        for (at += 5; at < end;) {
            const auto tag = static_cast<unsigned char>(bytes[at]);
            if (tag == 1) {
                first = true;
                ++at;
                continue;
            }
            const qsizetype length = qFromBigEndian<quint32>(bytes.constData() + at + 1);
            if (!first && tag != 3) {
                qToBigEndian<quint32>(0x7ffffff0u, bytes.data() + at + 1);
                ++damaged;
                while (at < end && bytes[at] != 1) ++at; // the rest of this message
                continue;
            }
            first = false;
            at += 5 + length;
        }
        QVERIFY(damaged > 100);
        QFile module(folder + QStringLiteral("/Quillaby.JPN"));
        QVERIFY(module.open(QIODevice::WriteOnly | QIODevice::Truncate));
        module.write(bytes);
        module.close();
        WriteIntegers({{"Lang", 1}});

        const QString pdf = m_temp.filePath(QStringLiteral("damaged-module.pdf"));
        const TProgramRun r = Run(sheet, kFixture + QStringList{QStringLiteral("--flow"), QStringLiteral("60"),
                                                               QStringLiteral("--pdf"), pdf});
        QCOMPARE(r.status, 0);
        QVERIFY(r.err.contains(QStringLiteral("damaged")));
        QVERIFY(PdfPages(pdf).join(QStringLiteral("\n")).contains(QString::fromStdString(EnglishText(751))));
    }
};

QTEST_MAIN(CalcSheetTest)
#include "calc_sheet_test.moc"
