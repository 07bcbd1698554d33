// The main window over a settings file that was broken or touched by an 8-bit editor.
#include "WindowTestSupport.h"

#include "ui/DropDownComboBox.h"
#include "ui/Strings.h"

#include <fstream>

using namespace test;

// Each test writes the settings file before the window is built, so the window reads those bytes
// when it is constructed.
class SettingsFileTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_temp;

    // Builds a window over a fresh program folder and a docs folder inside the temporary
    // directory; the caller owns it, so a test can destroy it and start another over the same
    // settings file.
    std::unique_ptr<TForm1> Start()
    {
        return std::make_unique<TForm1>(
            TForm1Options{MakeProgramFolder(m_temp), m_temp.filePath(QStringLiteral("docs"))});
    }

    // Creates the settings file's folder first, then writes the bytes in binary mode so they reach
    // the file unchanged; the temporary stream closes at the end of the statement, before any
    // window reads the file.
    static void WriteSettingsFile(const std::string& bytes)
    {
        QDir().mkpath(QFileInfo(QString::fromStdString(DefaultRegistryPath())).absolutePath());
        std::ofstream(DefaultRegistryPath(), std::ios::binary) << bytes;
    }

private slots:
    void init()
    {
        FreshStart();
        // Removes a set-aside copy left by an earlier test, so that a copy found later can only
        // have come from this test's start.
        QFile::remove(QString::fromStdString(DefaultRegistryPath() + ".bad"));
        TakeSetAsideSettingsFile();
    }
    void cleanup() { MessageBox::SetAutoAnswer(false); }

    void aBrokenSettingsFileIsNamedOnce()
    {
        // A dword value that is not a number makes the file fail to parse.
        WriteSettingsFile("[Software\\Norvane\\Quillaby]\n\"Lang\"=dword:zz\n");
        auto form = Start();
        const QString bad = QString::fromStdString(DefaultRegistryPath() + ".bad");
        // Exactly one message is shown, naming the path of the set-aside copy, and the styles fall
        // back to those of a first start.
        QCOMPARE(MessageBox::Shown(), QStringList{Str(610).replace(QStringLiteral("%s"), bad)});
        QVERIFY(QFile::exists(bad));
        QCOMPARE(Find<TDropDownComboBox>(*form, "StylCb")->count(), 3);  // as on a first start
        form.reset();

        // The broken file was set aside, so a second start finds nothing to report.
        MessageBox::ClearShown();
        form = Start();
        QVERIFY(MessageBox::Shown().isEmpty());
    }

    void aStrayByteInAStyleNameShows()
    {
        // A style name holding a byte that is not valid UTF-8 is kept with a replacement
        // character, and the file is not rejected.
        WriteSettingsFile("[Software\\Norvane\\Quillaby\\CFG]\n\"0\"=\"1,\\\"a\xFF"
                          "b\\\",\\\"SGP\\\",1,100,0.15,2,1,80,300,1,2.0,0,0.6,3,1,0,0,0,0\"\n");
        auto form = Start();
        auto* box = Find<TDropDownComboBox>(*form, "StylCb");
        QCOMPARE(box->count(), 1);
        QCOMPARE(box->itemText(0), QStringLiteral("a\uFFFDb"));
        QCOMPARE(box->currentText(), QStringLiteral("a\uFFFDb"));
        QVERIFY(MessageBox::Shown().isEmpty());
    }
};

QTEST_MAIN(SettingsFileTest)
#include "settings_file_test.moc"
