#pragma once
#include "calc/Hydraulics.h"
#include "data/Catalogue.h"
#include "data/SelectionStyle.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <string>

struct TThemeColours;

// The interface font as the window keeps it: the four stored values and the font they made.
struct TInterfaceFont {
    QString name;
    QString styleText;  // "B", "I", "U", "S" letters
    int size = 9;       // points
    int charset = 0;    // kept and written back unchanged
    QFont font;         // the font in use by the window
};

// All the style editor knows of the window that opens it: the styles it edits, where it
// hands them back, and the interface choices it shows and changes. The editor never sees
// the window's class; the window owns the editor and answers through this.
class TConfHost {
public:
    virtual ~TConfHost() = default;

    // The styles and what default velocities are computed from.
    virtual const TPipeCatalogue& Catalogue() const = 0;
    virtual const TStyleList& Styles() const = 0;
    virtual int SelectedStyle() const = 0;  // the entry chosen in the window's style box
    virtual const TCalcParameters& CurrentCalc() const = 0;

    // Apply: the list replaces the window's, with entry `selected` chosen in its style box.
    // Every style of it has passed the editor's checks; the window applies the chosen one
    // when the editor closes with OK.
    virtual void TakeStyles(const TStyleList& styles, int selected) = 0;

    // The interface choices.
    virtual TInterfaceFont Font() const = 0;
    virtual QStringList ThemeNames() const = 0;
    virtual int ThemeIndex() const = 0;
    virtual void ChooseTheme(int index) = 0;  // 0 the default look, k the k-th theme
    virtual const TThemeColours* ThemeColours() const = 0;  // null: the plain look's
    virtual bool OnTop() const = 0;
    virtual void SetOnTop(bool onTop) = 0;  // the window follows when the editor closes
    virtual int RunningLanguage() const = 0;  // 0 English, 1 Japanese, 2 simplified Chinese
    virtual void ChooseLanguage(int language) = 0;  // saves the state and restarts in it
    virtual void RestartProgram() = 0;

    // Files and help.
    virtual QString ProgramFolder() const = 0;  // where the language modules lie
    virtual std::string ConfigFolder() const = 0;
    virtual void SetConfigFolder(const std::string& folder) = 0;
    virtual void ShowHelp() = 0;
};
