#include "ui/SkinManager.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

TSkinManager::TSkinManager(QObject* parent) : QObject(parent) {}

TSkinManager::~TSkinManager()
{
    if (m_active && qApp) Deactivate();
}

bool TSkinManager::Activate()
{
    const QString path = QDir(m_skinsDirectory).filePath(m_skinName + QStringLiteral(".asz"));
    QFile file(path);
    QString error;
    std::optional<TThemeSheet> sheet;
    if (!file.open(QIODevice::ReadOnly)) error = file.errorString();
    else if (file.size() > kMaxThemeFileBytes) error = QStringLiteral("larger than %1 bytes").arg(kMaxThemeFileBytes);
    else sheet = ParseTheme(file.readAll(), error);
    if (!sheet) {
        if (!m_reported.contains(path)) {
            m_reported.insert(path);
            std::fprintf(stderr, "Quillaby: theme %s not used: %s\n", qUtf8Printable(QDir::toNativeSeparators(path)),
                         qUtf8Printable(error));
        }
        return false;
    }
    if (!m_plainPalette) m_plainPalette = QApplication::palette();
    QApplication::setPalette(sheet->palette.value_or(*m_plainPalette));
    qApp->setStyleSheet(sheet->styleSheet);
    m_colours = sheet->colours;
    m_active = true;
    emit Changed();
    return true;
}

void TSkinManager::Deactivate()
{
    if (!m_active && !m_plainPalette) return; // the plain look already
    const bool changed = m_active || !qApp->styleSheet().isEmpty();
    qApp->setStyleSheet(QString());
    if (m_plainPalette) QApplication::setPalette(*m_plainPalette);
    m_colours = TThemeColours();
    m_active = false;
    if (changed) emit Changed();
}

QString TSkinManager::VersionText() { return QString::fromLatin1(qVersion()); }
