#pragma once
// Shared set-up of the main-window tests: a program folder of their own with the real
// catalogue and a styles file written from records, and a clean settings store.
#include "app/Form1.h"
#include "data/Catalogue.h"
#include "data/Reporter.h"
#include "data/SelectionStyle.h"
#include "data/TextFile.h"
#include "platform/Registry.h"
#include "ui/CaptionFit.h"
#include "ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace test {

inline const std::string kSettingsKey = "Software\\Norvane\\Quillaby";

// Three styles of carbon steel: flow in L/min, the same in m³/h, and one whose
// coefficient is not a number.
inline TStyleList TestStyles()
{
    TSelectionStyle litres = NewStyle("Litres");
    TSelectionStyle cubic = NewStyle("Cubic metres");
    cubic.FlowUnit = "0";
    TSelectionStyle broken = NewStyle("Broken");
    broken.Coefficient = "abc";
    return {litres, cubic, broken};
}

// A new program folder with Quillaby.dat and, unless `styles` is empty, Quillaby.cfg.
inline QString MakeProgramFolder(const QTemporaryDir& temp, const TStyleList& styles = TestStyles())
{
    static int made = 0;
    const QString folder = temp.filePath(QStringLiteral("program%1").arg(++made));
    QDir().mkpath(folder);
    QFile::copy(QStringLiteral(QUILLABY_RESOURCES "/Quillaby.dat"), folder + QStringLiteral("/Quillaby.dat"));
    if (!styles.empty())
        WriteTextFileAtomic((folder + QStringLiteral("/Quillaby.cfg")).toStdString(), BuildStyleLines(styles));
    return folder;
}

// Forgets every stored setting, as on a first start.
inline void ClearRegistry()
{
    QFile::remove(QString::fromStdString(DefaultRegistryPath()));
}

// Before each test: a first start, message boxes answered and forgotten.
inline void FreshStart()
{
    ClearRegistry();
    MessageBox::SetAutoAnswer(true);
    MessageBox::ClearShown();
}

inline void WriteIntegers(const std::vector<std::pair<std::string, int>>& values)
{
    TRegistry registry;
    QVERIFY(registry.OpenKey(kSettingsKey, true));
    for (const auto& [name, value] : values) QVERIFY(registry.WriteInteger(name, value));
}

inline int ReadInteger(const std::string& name, int fallback = -99999)
{
    TRegistry registry;
    int32_t value = fallback;
    if (registry.OpenKey(kSettingsKey, false)) registry.ReadInteger(name, value);
    return value;
}

template <typename T> T* Find(const QWidget& window, const char* name)
{
    return window.findChild<T*>(QString::fromLatin1(name));
}

// The main window on `programFolder`, started, shown and on screen.
inline void OpenWindow(std::unique_ptr<TForm1>& form, const QString& programFolder, const QTemporaryDir& temp)
{
    form = std::make_unique<TForm1>(TForm1Options{programFolder, temp.filePath(QStringLiteral("docs"))});
    QVERIFY(form->Started());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

// After each test: the window gone, message boxes shown again.
inline void CloseWindow(std::unique_ptr<TForm1>& form)
{
    form.reset();
    MessageBox::SetAutoAnswer(false);
}

// The items of the window's context menu, in their order.
inline QList<QAction*> ContextMenuItems(const QWidget& window)
{
    return Find<QMenu>(window, "Popr")->actions();
}

// Before measuring Japanese (lang 1) or Chinese (lang 2) captions: without a font for the
// language every character is an empty box of one width, and the measure would pass wrongly.
inline void RequireFontFor(int lang)
{
    const QFontDatabase::WritingSystem system = lang == 1 ? QFontDatabase::Japanese : QFontDatabase::SimplifiedChinese;
    QVERIFY2(!QFontDatabase::families(system).isEmpty(),
             lang == 1 ? "no Japanese font installed (make test installs one)"
                       : "no Chinese font installed (make test installs one)");
}

} // namespace test
