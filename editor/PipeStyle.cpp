#include "editor/PipeStyle.h"

#include "data/StyleEditing.h"
#include "ui/CaptionFit.h"
#include "ui/MessageBox.h"
#include "ui/Strings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TPipeStyle::TPipeStyle(const TStyleList& styles, TMode mode, const QFont& font, QWidget* parent)
    : QDialog(parent), m_styles(styles), m_mode(mode)
{
    setObjectName(QStringLiteral("PipeStyle"));
    Ls1 = new QLabel(this);
    Ls1->setObjectName(QStringLiteral("Ls1"));
    name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("name"));
    Ls1->setBuddy(name);
    Btn1 = new QPushButton(this);
    Btn1->setObjectName(QStringLiteral("Btn1"));
    Btn2 = new QPushButton(this);
    Btn2->setObjectName(QStringLiteral("Btn2"));
    // Enter in the name box is OK's alone: neither button takes it as a default.
    for (QPushButton* button : {Btn1, Btn2}) button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Btn1);
    buttons->addWidget(Btn2);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Ls1);
    column->addWidget(name);
    column->addLayout(buttons);
    setSizeGripEnabled(false);

    connect(Btn1, &QPushButton::clicked, this, &TPipeStyle::Btn1Click);
    connect(Btn2, &QPushButton::clicked, this, &TPipeStyle::Btn2Click);
    connect(name, &QLineEdit::returnPressed, this, &TPipeStyle::Btn1Click);
    FormCreate(font);
}

void TPipeStyle::FormCreate(const QFont& font)
{
    setFont(font);
    name->setFont(font);
    Ls1->setText(Str(203));
    Btn1->setText(Str(204));
    Btn2->setText(Str(112));
    setWindowTitle(Str(m_mode == TMode::New ? 302 : 305));
    name->setMinimumWidth(QFontMetrics(font).averageCharWidth() * 30);
    adjustSize();
    setFixedSize(std::max(width(), TitleBarWidth(*this)), height()); // the title shows whole
}

QString TPipeStyle::Name() const { return name->text(); }

void TPipeStyle::Btn1Click()
{
    const std::string entered = WithoutDoubleQuotes(name->text().toStdString());
    name->setText(QString::fromStdString(entered));
    if (m_mode == TMode::New && HasStyleNamed(m_styles, entered)) {
        MessageBox::Ask(this, QMessageBox::Warning, Str(314), Str(201) + name->text() + Str(202), QMessageBox::Ok,
                        QMessageBox::Ok);
        return;
    }
    accept();
}

void TPipeStyle::Btn2Click() { reject(); }
