#pragma once
// The look of every window: a theme from the skin folder becomes the application's style
// sheet (and palette); deactivated, the windows have the plain Qt look of the desktop.
#include "ui/ThemeFile.h"

#include <QObject>
#include <QPalette>
#include <QSet>
#include <QString>

#include <optional>

class TSkinManager : public QObject {
    Q_OBJECT
public:
    explicit TSkinManager(QObject* parent = nullptr);
    // Leaves the application in the plain look (an owner should deactivate first, while its
    // windows are whole).
    ~TSkinManager() override;

    void SetSkinsDirectory(const QString& folder) { m_skinsDirectory = folder; }
    const QString& SkinsDirectory() const { return m_skinsDirectory; }
    void SetSkinName(const QString& name) { m_skinName = name; }
    const QString& SkinName() const { return m_skinName; }
    bool Active() const { return m_active; }

    // Loads SkinsDirectory()/SkinName().asz and makes it the look of every window. A file
    // that cannot be used is reported once on standard error; the look in use then stays
    // and false is returned.
    bool Activate();
    // The plain look.
    void Deactivate();

    // The version text of the look engine: the running Qt version.
    static QString VersionText();

    // The program's own drawing colours of the active theme (the plain look's otherwise).
    const TThemeColours& Colours() const { return m_colours; }

signals:
    // The look changed: windows that draw with Colours() repaint.
    void Changed();

private:
    QString m_skinsDirectory;
    QString m_skinName;
    bool m_active = false;
    std::optional<QPalette> m_plainPalette; // the application's palette before any theme
    TThemeColours m_colours;
    QSet<QString> m_reported; // files already reported as unusable
};
