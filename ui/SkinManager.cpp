#include "ui/SkinManager.h"

#include "platform/AtomicFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <string>

TSkinManager::TSkinManager(QObject* parent) : QObject(parent) {}

TSkinManager::~TSkinManager()
{
    if (m_active && qApp) Deactivate();
}

bool TSkinManager::Activate()
{
    const QString path = QDir(m_skinsDirectory).filePath(m_skinName + QStringLiteral(".asz"));
    QString error;
    std::optional<TThemeSheet> sheet;
    // Bytes counted as they are read, and only from a regular file: the size a device or a
    // pipe reports says nothing, and a pipe would be waited on.
    std::string bytes;
    switch (ReadRegularFile(QFile::encodeName(path).toStdString(), kMaxThemeFileBytes, bytes)) {
    case TReadOutcome::Read: sheet = ParseTheme(QByteArray::fromStdString(bytes), error); break;
    case TReadOutcome::Missing: error = QStringLiteral("not found"); break;
    case TReadOutcome::NotRegular: error = QStringLiteral("not a regular file"); break;
    case TReadOutcome::TooLarge: error = QStringLiteral("larger than %1 bytes").arg(kMaxThemeFileBytes); break;
    case TReadOutcome::Failed: error = QStringLiteral("cannot be read"); break;
    }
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
