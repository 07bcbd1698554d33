// Every shipped theme is read by Qt without complaint, and every text colour it sets is
// readable on the background it meets: a contrast ratio of at least 4.5:1, 7:1 for the
// high-contrast theme. The program's own colours (size list, velocity grid) stay apart.
#include "WindowTestSupport.h"

#include "editor/Conf.h"
#include "ui/SkinManager.h"
#include "ui/ThemeFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

struct TPair {
    QString where;
    QColor text, background;
};

// Sub-controls and widgets that show no text: a background there needs no text colour.
bool ShowsNoText(const QString& selector)
{
    for (const char* part : {"::handle", "::groove", "::add-line", "::sub-line", "::add-page", "::sub-page",
                             "::separator", "::indicator", "::drop-down", "::chunk", "QScrollBar"})
        if (selector.contains(QLatin1String(part))) return true;
    return false;
}

QColor Opaque(const QString& value)
{
    const QColor colour = ThemeColour(value);
    return colour.isValid() && colour.alpha() == 255 ? colour : QColor();
}

QList<TPair> TextPairs(const TThemeSheet& sheet)
{
    const QPalette& p = *sheet.palette;
    using R = QPalette::ColorRole;
    QList<TPair> pairs;
    const std::initializer_list<R> backgrounds{R::Window, R::Base, R::AlternateBase, R::Button};
    for (R text : {R::WindowText, R::Text, R::ButtonText})
        for (R back : backgrounds) {
            pairs.append({QStringLiteral("palette %1 on %2").arg(int(text)).arg(int(back)), p.color(text), p.color(back)});
            pairs.append({QStringLiteral("disabled palette %1 on %2").arg(int(text)).arg(int(back)),
                          p.color(QPalette::Disabled, text), p.color(QPalette::Disabled, back)});
        }
    pairs.append({QStringLiteral("highlight"), p.color(R::HighlightedText), p.color(R::Highlight)});
    pairs.append({QStringLiteral("tool tip"), p.color(R::ToolTipText), p.color(R::ToolTipBase)});
    pairs.append({QStringLiteral("placeholder"), p.color(R::PlaceholderText), p.color(R::Base)});
    pairs.append({QStringLiteral("link"), p.color(R::Link), p.color(R::Base)});

    const TThemeColours& c = sheet.colours;
    pairs.append({QStringLiteral("size text"), c.sizeText, c.sizeBackground});
    pairs.append({QStringLiteral("size text selected"), c.sizeText, c.sizeSelected});
    pairs.append({QStringLiteral("fitting size"), c.sizeFitText, c.sizeFit});
    for (const QColor& back : {c.sizeBackground, c.sizeSelected, c.sizeFit})
        pairs.append({QStringLiteral("marked size"), c.sizeMark, back});
    pairs.append({QStringLiteral("grid heading row"), c.gridText, c.gridHeadingRow});
    pairs.append({QStringLiteral("grid value row"), c.gridText, c.gridValueRow});

    for (const TThemeRule& rule : sheet.rules) {
        if (rule.selector.startsWith(QLatin1String("Quillaby"))) continue;
        const QColor text = Opaque(rule.Value(QStringLiteral("color")));
        QColor back = Opaque(rule.Value(QStringLiteral("background-color")));
        if (!back.isValid()) back = Opaque(rule.Value(QStringLiteral("background")));
        if (text.isValid() && back.isValid()) {
            pairs.append({rule.selector, text, back});
        } else if (text.isValid()) { // on whatever the widget stands
            for (R role : {R::Window, R::Base, R::Button}) pairs.append({rule.selector, text, p.color(role)});
        } else if (back.isValid() && !ShowsNoText(rule.selector)) {
            for (R role : {R::WindowText, R::Text}) pairs.append({rule.selector, p.color(role), back});
        }
        const QColor selectedText = Opaque(rule.Value(QStringLiteral("selection-color")));
        const QColor selectedBack = Opaque(rule.Value(QStringLiteral("selection-background-color")));
        if (selectedText.isValid() || selectedBack.isValid())
            pairs.append({rule.selector + QStringLiteral(" selection"),
                          selectedText.isValid() ? selectedText : p.color(R::HighlightedText),
                          selectedBack.isValid() ? selectedBack : p.color(R::Highlight)});
    }
    return pairs;
}

int Distance(const QColor& a, const QColor& b)
{
    const int r = a.red() - b.red(), g = a.green() - b.green(), bl = a.blue() - b.blue();
    return int(std::sqrt(double(r * r + g * g + bl * bl)));
}

QStringList ShippedThemes()
{
    return QDir(QStringLiteral(QUILLABY_RESOURCES "/Skins")).entryList({QStringLiteral("*.asz")}, QDir::Files);
}

} // namespace

class ThemeContrastTest : public QObject {
    Q_OBJECT

private slots:
    void contrastFormula()
    {
        QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(ContrastRatio(Qt::white, Qt::white), 1.0);
        QVERIFY(qAbs(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) - 4.54) < 0.01);
        QCOMPARE(ThemeColour(QStringLiteral("rgb(1, 2, 3)")), QColor(1, 2, 3));
        QCOMPARE(ThemeColour(QStringLiteral("#abc")), QColor(0xaa, 0xbb, 0xcc));
        QVERIFY(!ThemeColour(QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:0)")).isValid());
        // Out of range as in CSS: clamped, not wrapped or read as 0.
        QCOMPARE(ThemeColour(QStringLiteral("rgba(99999999999, 0, 0, 1.5)")), QColor(255, 0, 0, 255));
        QCOMPARE(ThemeColour(QStringLiteral("rgb(256, 0007, 300)")), QColor(255, 7, 255));
        QCOMPARE(ThemeColour(QStringLiteral("rgba(1, 2, 3, 200%)")).alpha(), 255);
        QCOMPARE(ThemeColour(QStringLiteral("rgba(1, 2, 3, 50%)")).alpha(), 128);
    }

    void bracesInQuotedValues()
    {
        QString error;
        const auto sheet = ParseTheme(QByteArrayLiteral("QLabel { font-family: \"a;b{c}\"; color: red }\n"
                                                        "QuillabyColours { size-text: #010203 }"),
                                      error);
        QVERIFY2(sheet.has_value(), qPrintable(error));
        QCOMPARE(sheet->rules.size(), 2);
        QCOMPARE(sheet->rules[0].Value(QStringLiteral("font-family")), QStringLiteral("\"a;b{c}\""));
        QCOMPARE(sheet->rules[0].Value(QStringLiteral("color")), QStringLiteral("red"));
        QCOMPARE(sheet->colours.sizeText, QColor(1, 2, 3));
        QVERIFY(!ParseTheme(QByteArrayLiteral("QLabel { color: red } }"), error).has_value());
    }

    void shipped_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList themes = ShippedThemes();
        QVERIFY(themes.size() >= 4);
        for (const QString& theme : themes) QTest::newRow(qPrintable(theme)) << theme;
    }

    void shipped()
    {
        QFETCH(QString, file);
        QFile theme(QStringLiteral(QUILLABY_RESOURCES "/Skins/") + file);
        QVERIFY(theme.open(QIODevice::ReadOnly));
        QString error;
        const auto sheet = ParseTheme(theme.readAll(), error);
        QVERIFY2(sheet, qPrintable(error));
        QVERIFY2(sheet->palette, "a shipped theme sets the palette");
        QVERIFY(sheet->colours.sizeBackground.isValid() && sheet->colours.sizeFitText.isValid() &&
                sheet->colours.gridText.isValid());

        const double least = file.startsWith(QLatin1String("High Contrast")) ? 7.0 : 4.5;
        const QList<TPair> pairs = TextPairs(*sheet);
        QVERIFY(pairs.size() > 40);
        for (const TPair& pair : pairs) {
            const double ratio = ContrastRatio(pair.text, pair.background);
            QVERIFY2(ratio >= least, qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                                                    .arg(pair.where, pair.text.name(), pair.background.name())
                                                    .arg(ratio, 0, 'f', 2)));
        }

        // The size list's and the grid's own marks stay apart.
        const TThemeColours& c = sheet->colours;
        QVERIFY(Distance(c.sizeBackground, c.sizeSelected) >= 40);
        QVERIFY(Distance(c.sizeBackground, c.sizeFit) >= 40);
        QVERIFY(Distance(c.sizeSelected, c.sizeFit) >= 40);
        QVERIFY(Distance(c.sizeMark, c.sizeText) >= 80);
        QVERIFY(Distance(c.sizeMark, c.sizeFitText) >= 80);
        QVERIFY(Distance(c.gridHeadingRow, c.gridValueRow) >= 40);
        // A theme never sets a font: the interface font is the user's.
        for (const TThemeRule& rule : sheet->rules)
            for (const auto& [name, value] : rule.declarations) QVERIFY(!name.startsWith(QLatin1String("font")));

        // Qt reads the style sheet without a warning.
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
        TSkinManager skins;
        skins.SetSkinsDirectory(QStringLiteral(QUILLABY_RESOURCES "/Skins"));
        skins.SetSkinName(QFileInfo(file).completeBaseName());
        const bool activated = skins.Activate();
        QLineEdit probe;
        probe.show();
        probe.ensurePolished();
        qInstallMessageHandler(previous);
        QVERIFY(activated);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
        QCOMPARE(qApp->palette().color(QPalette::Base), sheet->palette->color(QPalette::Base));
    }

    void iconsStandOut_data() { shipped_data(); }

    // Every icon on the main window's and the editor's buttons has ink of the theme's contrast
    // on the button and on the window behind it.
    void iconsStandOut()
    {
        QFETCH(QString, file);
        test::FreshStart();
        QTemporaryDir temp;
        const QString folder = test::MakeProgramFolder(temp);
        QDir().mkpath(folder + QStringLiteral("/Skins"));
        QVERIFY(QFile::copy(QStringLiteral(QUILLABY_RESOURCES "/Skins/") + file, folder + QStringLiteral("/Skins/") + file));
        TForm1 form(TForm1Options{folder, temp.filePath(QStringLiteral("docs"))});
        QVERIFY(form.Started());
        form.ChooseTheme(1);
        QVERIFY(form.SKM->Active());
        TConf editor(form.EditorHost(), &form);
        const double least = file.startsWith(QLatin1String("High Contrast")) ? 7.0 : 4.5;
        int icons = 0;
        for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&editor)})
            for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
                if (button->icon().isNull()) continue;
                ++icons;
                const QImage image = button->icon().pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
                for (const QColor& back : {QApplication::palette().color(QPalette::Button), QApplication::palette().color(QPalette::Window)}) {
                    double best = 0;
                    for (int y = 0; y < image.height(); ++y)
                        for (int x = 0; x < image.width(); ++x)
                            if (const QColor ink = image.pixelColor(x, y); ink.alpha() >= 250)
                                best = std::max(best, ContrastRatio(ink, back));
                    QVERIFY2(best >= least, qPrintable(QStringLiteral("%1 on %2: %3:1").arg(button->objectName(), back.name()).arg(best, 0, 'f', 2)));
                }
            }
        QVERIFY(icons >= 6);
        MessageBox::SetAutoAnswer(false);
    }
};

QTEST_MAIN(ThemeContrastTest)
#include "theme_contrast_test.moc"
