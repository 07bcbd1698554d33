// The numbers of the window's layout: button images and caption fonts from the pixel density
// and the interface font, the flow grid's columns, and the layout pass that applies them.
#include "WindowTestSupport.h"

#include "app/LayoutRules.h"
#include "ui/SvgImage.h"

#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QToolButton>

using namespace test;

// Qt Test fixture for the layout numbers. init calls FreshStart before every test and cleanup
// turns MessageBox auto-answering off after it, so each test builds its own window over m_temp.
class LayoutRulesTest : public QObject {
    Q_OBJECT

private:
    // Holds the program folder and the docs folder for every window these tests start. It lives as
    // long as the fixture, so its contents outlive each test's window.
    QTemporaryDir m_temp;

    // Builds a window on a program folder made in m_temp, with its documents under docs, and shows
    // it. The density test needs a shown window because it waits for the window to be exposed
    // before asking for its screen.
    std::unique_ptr<TForm1> Start()
    {
        auto form = std::make_unique<TForm1>(
            TForm1Options{MakeProgramFolder(m_temp), m_temp.filePath(QStringLiteral("docs"))});
        form->show();
        return form;
    }

    // The SVG renderer's own drawing of a picture.
    static QImage Rendered(const QString& path, int side)
    {
        // This is the same premultiplied format that Drawn converts to, so QCOMPARE can match the
        // two images pixel by pixel. The transparent fill stands for every pixel the picture
        // leaves uncovered.
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QSvgRenderer(path).render(&painter, QRectF(0, 0, side, side));
        return image;
    }

    // Goes through SvgPixmap, the drawing path under test, at side by side and the given ratio.
    // picturesDrawnBeforehand compares side 20 at ratio 2.0 with a 40-pixel render.
    static QImage Drawn(const QString& path, int side, qreal ratio = 1.0)
    {
        QImage image = SvgPixmap(path, QSize(side, side), ratio).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(1.0);  // compared pixel by pixel
        return image;
    }

    // Returns the seven tool buttons whose icons the layout pass sizes, each looked up by object
    // name.
    static QList<QToolButton*> ImageButtons(const TForm1& form)
    {
        QList<QToolButton*> buttons;
        for (const char* name : {"PropBTN", "CalRyu", "CalFuka", "NextPage", "PrevPage", "BtnU", "BtnD"})
            buttons.append(Find<QToolButton>(form, name));
        return buttons;
    }

private slots:
    // Sets the C locale as the default so that anything the window formats from numbers does not
    // depend on the machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { FreshStart(); }
    void cleanup() { MessageBox::SetAutoAnswer(false); }

    // The image is 32×16 at 96 ppi, scaled by ppi/96 with truncation. At 100 ppi, 32·100/96 = 33.3
    // gives a width of 33 and 16·100/96 = 16.7 gives a height of 16, so the fraction is dropped,
    // not rounded.
    void buttonImages_data()
    {
        QTest::addColumn<int>("ppi");
        QTest::addColumn<QSize>("image");
        QTest::newRow("96") << 96 << QSize(32, 16);
        QTest::newRow("120") << 120 << QSize(40, 20);
        QTest::newRow("144") << 144 << QSize(48, 24);
        QTest::newRow("100 truncates") << 100 << QSize(33, 16);
    }

    void buttonImages()
    {
        QFETCH(int, ppi);
        QFETCH(QSize, image);
        QCOMPARE(ButtonImageSize(ppi), image);
        auto form = Start();
        form->LayoutPass(ppi);
        // Every image button must get ButtonIconSize of the image, and the next check pins that to
        // a square of the image's height, so 32×16 gives 16×16 icons.
        for (QToolButton* button : ImageButtons(*form)) QCOMPARE(button->iconSize(), ButtonIconSize(image));
        QCOMPARE(ButtonIconSize(image), QSize(image.height(), image.height()));
    }

    void noPixelDensityLeavesTheImages()
    {
        // A density of zero or below yields an invalid size. The pass with 0 must then keep the
        // icons from the 144 pass: a 48×24 image gives 24×24 icons.
        QVERIFY(!ButtonImageSize(0).isValid());
        QVERIFY(!ButtonImageSize(-96).isValid());
        auto form = Start();
        form->LayoutPass(144);
        form->LayoutPass(0);
        for (QToolButton* button : ImageButtons(*form)) QCOMPARE(button->iconSize(), QSize(24, 24));
    }

    void densityChangeRunsTheLayoutPassAgain()
    {
        auto form = Start();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->LayoutPass(144);
        QScreen* screen = form->screen();
        const int ppi = static_cast<int>(screen->logicalDotsPerInch());
        // Emitting the screen's density signal by hand must redo the layout at the screen's real
        // density, replacing the 144 set just before.
        emit screen->logicalDotsPerInchChanged(screen->logicalDotsPerInch());
        QCOMPARE(Find<QToolButton>(*form, "CalRyu")->iconSize(), ButtonIconSize(ButtonImageSize(ppi)));
    }

    // The pictures drawn at build time are the renderer's own pixels; a size not drawn then
    // is left to the renderer, and without one it is blank rather than wrong.
    void picturesDrawnBeforehand()
    {
        // Sizes 16, 20 at ratio 2 and the logo at 128 must equal the renderer's own pixels. Size
        // 50 must equal them as well, through the renderer.
        RegisterPreDrawnPictures();
        const QString icon = QStringLiteral(":/icons/settings.svg"), logo = QStringLiteral(":/icons/quillaby.svg");
        QCOMPARE(Drawn(icon, 16), Rendered(icon, 16));
        QCOMPARE(Drawn(icon, 20, 2.0), Rendered(icon, 40));
        QCOMPARE(Drawn(logo, 128), Rendered(logo, 128));
        QCOMPARE(Drawn(icon, 50), Rendered(icon, 50));

        // A renderer that declines to draw still leaves size 24 identical to the renderer's
        // pixels, so 24 needs no renderer. Size 50 comes back fully transparent.
        RegisterSvgRenderer([](const QString&, QPainter&, const QRectF&) { return false; });
        QCOMPARE(Drawn(icon, 24), Rendered(icon, 24));
        QImage blank(50, 50, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        QCOMPARE(Drawn(icon, 50), blank);
        // A renderer that draws and reports true brings size 50 back to the rendered pixels.
        RegisterSvgRenderer([](const QString& path, QPainter& painter, const QRectF& bounds) {
            QSvgRenderer(path).render(&painter, bounds);
            return true;
        });
        QCOMPARE(Drawn(icon, 50), Rendered(icon, 50));
    }

    void captionFonts_data()
    {
        QTest::addColumn<int>("interfaceSize");
        QTest::addColumn<int>("captionSize");
        // The row name says 8's own result is raised to a floor of 7, and 9 also lands on 7.
        QTest::newRow("8 is raised to 7") << 8 << 7;
        QTest::newRow("12") << 12 << 9;
        QTest::newRow("15") << 15 << 12;
        QTest::newRow("9") << 9 << 7;
        QTest::newRow("10") << 10 << 8;
    }

    void captionFonts()
    {
        QFETCH(int, interfaceSize);
        QFETCH(int, captionSize);
        QCOMPARE(CaptionFontSize(interfaceSize), captionSize);
        {
            // Font_Charset is written along with Font_Name because
            // fontNameIsNotReadWithoutACharacterSet shows the name is ignored without it. The
            // block ends the registry object before the window starts.
            TRegistry registry;
            QVERIFY(registry.OpenKey(kSettingsKey, true));
            QVERIFY(registry.WriteInteger("Font_Charset", 1));
            QVERIFY(registry.WriteString("Font_Name", "DejaVu Sans"));
            QVERIFY(registry.WriteInteger("Font_Size", interfaceSize));
        }
        auto form = Start();
        // All four caption labels must take the caption size derived from the interface font.
        for (const char* label : {"cap1", "cap2", "LogoText", "LogoShadow"})
            QCOMPARE(Find<QLabel>(*form, label)->font().pointSize(), captionSize);
        // geometry().bottom() is inclusive, hence +1 to turn it into a height, then 2 more. A
        // shadow whose bottom is 40 makes BotmCp 43 tall.
        QCOMPARE(Find<QWidget>(*form, "BotmCp")->height(), Find<QLabel>(*form, "LogoShadow")->geometry().bottom() + 1 + 2);
    }

    void otherRules_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("expected");
        // The results are computed here and only compared in otherRules. In the list rows, 2·24 −
        // 6 = 42, so a height of 30 falls 12 short and 42 falls 0 short. Centring a 14-high item
        // on a span of 25 starting at 10 gives 10 + (25 − 14)/2 = 15.
        QTest::newRow("grid 384") << 384 << FlowGridColumnWidth(384) << 71;
        QTest::newRow("grid 260") << 260 << FlowGridColumnWidth(260) << 47;
        QTest::newRow("grid 25") << 25 << FlowGridColumnWidth(25) << 0;
        QTest::newRow("list 30 short of 2 × 24 − 6") << 30 << SizeListShortfall(30, 24) << 12;
        QTest::newRow("list tall enough") << 42 << SizeListShortfall(42, 24) << 0;
        QTest::newRow("centred on 10 + 25, own 14") << 10 << CentredTop(10, 25, 14) << 15;
        QTest::newRow("centred, taller than the other") << 10 << CentredTop(10, 20, 25) << 7;
    }

    void otherRules()
    {
        QFETCH(int, result);
        QFETCH(int, expected);
        // The value column only labels the row and is never fetched.
        QCOMPARE(result, expected);
    }
};

QTEST_MAIN(LayoutRulesTest)
#include "layout_rules_test.moc"
