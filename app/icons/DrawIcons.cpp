// Build step: draws the program's SVG pictures at the sizes screens ask for into a C++ source,
// so that the first window shows its pictures without loading Qt's SVG renderer (ui/SvgImage).
// Drawn by the same renderer the program falls back on, so both give the same pixels.
//
//   quillaby_draw_icons OUT.cpp RESOURCE-PREFIX SIZES FILE.svg... [SIZES FILE.svg...]...
//   e.g. quillaby_draw_icons icons.cpp :/icons/ 12-32,48 settings.svg up.svg 16,32,64 logo.svg
// Each list of sizes (pixels square; a-b is every size from a to b) holds for the files after it.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s OUT.cpp RESOURCE-PREFIX SIZES FILE.svg... [SIZES FILE.svg...]...\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    QList<int> sizes;

    QByteArray arrays, table;
    int count = 0;
    for (int i = 3; i < argc; ++i) {
        const QString file = QString::fromLocal8Bit(argv[i]);
        if (file.front().isDigit()) {
            sizes.clear();
            for (const QString& range : file.split(u',')) {
                const QStringList ends = range.split(u'-');
                for (int size = ends.front().toInt(); size <= ends.back().toInt(); ++size) sizes.append(size);
            }
            continue;
        }
        QSvgRenderer renderer(file);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[i]);
            return 1;
        }
        const QByteArray resource = (prefix + QFileInfo(file).fileName()).toUtf8();
        for (const int size : sizes) {
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            {
                QPainter painter(&image);
                renderer.render(&painter, QRectF(0, 0, size, size));
            }
            const QByteArray name = "p" + QByteArray::number(count++);
            arrays += "const std::uint32_t " + name + "[] = {";
            for (int y = 0; y < size; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                for (int x = 0; x < size; ++x) arrays += "0x" + QByteArray::number(line[x], 16) + "u,";
                arrays += '\n';
            }
            arrays += "};\n";
            table += "    {\"" + resource + "\", " + QByteArray::number(size) + ", " + name + "},\n";
        }
    }

    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly)) return 1;
    out.write("// Drawn by quillaby_draw_icons from the program's SVG pictures; not to be edited.\n"
              "#include \"ui/SvgImage.h\"\n\n#include <cstdint>\n#include <iterator>\n\nnamespace {\n\n");
    out.write(arrays);
    out.write("\nconst TPreDrawnPicture pictures[] = {\n");
    out.write(table);
    out.write("};\n\n} // namespace\n\nvoid RegisterPreDrawnPictures() { RegisterPreDrawnPictures(pictures, std::size(pictures)); }\n");
    return out.commit() ? 0 : 1;
}
