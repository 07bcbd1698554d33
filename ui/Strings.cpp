#include "ui/Strings.h"

#include "data/StringTable.h"

#include <QByteArray>
#include <QDir>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// The one loaded language module; its messages are keyed by the string number.
std::unique_ptr<QTranslator>& ActiveModule()
{
    static std::unique_ptr<QTranslator> module;
    return module;
}

} // namespace

QString Str(int number)
{
    if (const auto& module = ActiveModule()) {
        const QByteArray id = QByteArray::number(number);
        const QString text = module->translate(nullptr, id.constData());
        if (!text.isEmpty()) return text;
    }
    return QString::fromStdString(EnglishText(number));
}

int SystemLocaleId()
{
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::Japanese) return kLocaleJapanese;
    if (system.language() == QLocale::Chinese && system.script() != QLocale::TraditionalChineseScript &&
        system.territory() != QLocale::Taiwan && system.territory() != QLocale::HongKong &&
        system.territory() != QLocale::Macau)
        return kLocaleChinese;
    return kLocaleEnglish;
}

QString LanguageCode(int localeId)
{
    switch (localeId) {
    case kLocaleEnglish: return QStringLiteral("ENU");
    case kLocaleJapanese: return QStringLiteral("JPN");
    case kLocaleChinese: return QStringLiteral("CHS");
    default: return {};
    }
}

bool LoadNewResourceModule(const QString& programFolder, int localeId)
{
    const QString code = LanguageCode(localeId);
    if (code.isEmpty()) return false;
    // Modules are named after "Quillaby", not after the executable, which has no extension here.
    const QString base = QDir(programFolder).filePath(QStringLiteral("Quillaby."));
    for (const QString& candidate : {base + code, base + code.left(2)}) {
        auto module = std::make_unique<QTranslator>();
        if (module->load(candidate)) {
            ActiveModule() = std::move(module);
            return true;
        }
    }
    return false;
}

void UnloadResourceModule() { ActiveModule().reset(); }
