#pragma once
#include "data/SelectionStyle.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The small name dialog of New and Rename. In new mode a name that a style of the working
// list already has is refused with a warning and the dialog stays open; in rename mode any
// name is taken. Double quotes become apostrophes on OK.
class TPipeStyle : public QDialog {
    Q_OBJECT
public:
    enum class TMode { New, Rename };
    TPipeStyle(const TStyleList& styles, TMode mode, const QFont& font, QWidget* parent = nullptr);

    QString Name() const;

public slots:
    void Btn1Click();
    void Btn2Click();

public:
    QLabel* Ls1 = nullptr;
    QLineEdit* name = nullptr;
    QPushButton* Btn1 = nullptr;
    QPushButton* Btn2 = nullptr;

private:
    void FormCreate(const QFont& font);

    const TStyleList& m_styles;
    TMode m_mode;
};
