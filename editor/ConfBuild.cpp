// Building the style editor: its controls, named as the dialog's layout names them, the
// texts of the active string table and the common group's lists.
#include "editor/Conf.h"

#include "editor/ConfHost.h"
#include "editor/VelocityGrid.h"
#include "ui/DropDownComboBox.h"
#include "ui/Strings.h"
#include "ui/SvgImage.h"
#include "ui/ThemeFile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>

namespace {

// A caption as list text: "&Default" reads "Default", and a translation that puts the
// accelerator after the word, "標準(&D)", reads "標準" rather than "標準(D)".
QString WithoutAccelerator(QString text)
{
    static const QRegularExpression trailing(QStringLiteral("\\s*\\(&[^&]\\)"));
    text.remove(trailing);
    for (qsizetype i = text.indexOf(u'&'); i >= 0; i = text.indexOf(u'&', i + 1))
        text.remove(i, 1);  // "&&" leaves one "&"
    return text;
}

template <typename T> T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

void TConf::BuildControls()
{
    StyleG = Named(new QGroupBox(this), "StyleG");
    NewBTN = Named(new QPushButton(StyleG), "NewBTN");
    RenameBTN = Named(new QPushButton(StyleG), "RenameBTN");
    DelBTN = Named(new QPushButton(StyleG), "DelBTN");
    SGN = Named(new QTableWidget(0, 1, StyleG), "SGN");
    SGN->horizontalHeader()->hide();
    SGN->verticalHeader()->hide();
    SGN->setSelectionBehavior(QAbstractItemView::SelectRows);
    SGN->setSelectionMode(QAbstractItemView::SingleSelection);
    SGN->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SGN->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SGN->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::SelectedClicked);
    SGN->setTabKeyNavigation(false);
    UP = Named(new QToolButton(StyleG), "UP");
    UP->setIcon(SvgIcon(QStringLiteral(":/icons/up.svg")));
    DN = Named(new QToolButton(StyleG), "DN");
    DN->setIcon(SvgIcon(QStringLiteral(":/icons/down.svg")));

    ConfigG = Named(new QGroupBox(this), "ConfigG");
    MatCB = Named(new TDropDownComboBox(ConfigG), "MatCB");

    GB_UNITS = Named(new QGroupBox(this), "GB_UNITS");
    Label40 = Named(new QLabel(GB_UNITS), "Label40");
    Label15 = Named(new QLabel(GB_UNITS), "Label15");
    Label12 = Named(new QLabel(GB_UNITS), "Label12");
    Label42 = Named(new QLabel(GB_UNITS), "Label42");
    L_temp = Named(new QLabel(GB_UNITS), "L_temp");
    CB_FL = Named(new QComboBox(GB_UNITS), "CB_FL");
    CB_LS = Named(new QComboBox(GB_UNITS), "CB_LS");
    CB_FV = Named(new QComboBox(GB_UNITS), "CB_FV");
    CB_SZ = Named(new QComboBox(GB_UNITS), "CB_SZ");
    CB_TM = Named(new QComboBox(GB_UNITS), "CB_TM");

    GB_CALC = Named(new QGroupBox(this), "GB_CALC");
    CB_CM = Named(new TDropDownComboBox(GB_CALC), "CB_CM");
    Label6 = Named(new QLabel(GB_CALC), "Label6");
    CCE = Named(new QLineEdit(GB_CALC), "CCE");
    Label14 = Named(new QLabel(GB_CALC), "Label14");
    EPUE = Named(new QLineEdit(GB_CALC), "EPUE");
    Label7 = Named(new QLabel(GB_CALC), "Label7");
    Label1 = Named(new QLabel(GB_CALC), "Label1");
    TEMP = Named(new QComboBox(GB_CALC), "TEMP");
    Label5 = Named(new QLabel(GB_CALC), "Label5");

    GB_STD = Named(new QGroupBox(this), "GB_STD");
    CB_SS = Named(new QComboBox(GB_STD), "CB_SS");
    Av_CHK = Named(new QCheckBox(GB_STD), "Av_CHK");
    AVmax = Named(new QLineEdit(GB_STD), "AVmax");
    Label16 = Named(new QLabel(GB_STD), "Label16");
    Label17 = Named(new QLabel(GB_STD), "Label17");
    Label8 = Named(new QLabel(GB_STD), "Label8");
    LPmax = Named(new QLineEdit(GB_STD), "LPmax");
    Label23 = Named(new QLabel(GB_STD), "Label23");
    Label2 = Named(new QLabel(GB_STD), "Label2");
    Label3 = Named(new QLabel(GB_STD), "Label3");
    LPmin = Named(new QLineEdit(GB_STD), "LPmin");
    Label10 = Named(new QLabel(GB_STD), "Label10");
    Label18 = Named(new QLabel(GB_STD), "Label18");
    Sv_CHK = Named(new QCheckBox(GB_STD), "Sv_CHK");
    LVmin = Named(new QLineEdit(GB_STD), "LVmin");
    Label19 = Named(new QLabel(GB_STD), "Label19");
    Label13 = Named(new QLabel(GB_STD), "Label13");
    Label4 = Named(new QLabel(GB_STD), "Label4");
    RVSG = Named(new TVelocityGrid(GB_STD), "RVSG");
    if (const TThemeColours* colours = m_host.ThemeColours())
        RVSG->SetColours(colours->gridHeadingRow, colours->gridValueRow, colours->gridText);
    BTN_def = Named(new QPushButton(GB_STD), "BTN_def");

    GB_UI = Named(new QGroupBox(this), "GB_UI");
    CB_VT = Named(new QCheckBox(GB_UI), "CB_VT");
    L_lan = Named(new QLabel(GB_UI), "L_lan");
    CB_LAG = Named(new TDropDownComboBox(GB_UI), "CB_LAG");
    L_the = Named(new QLabel(GB_UI), "L_the");
    CB_SKN = Named(new TDropDownComboBox(GB_UI), "CB_SKN");
    L_font1 = Named(new QLabel(GB_UI), "L_font1");
    CBFontname = Named(new TDropDownComboBox(GB_UI), "CBFontname");
    CBFontsize = Named(new QComboBox(GB_UI), "CBFontsize");

    BTN_StoF = Named(new QPushButton(this), "BTN_StoF");
    BTN_LfF = Named(new QPushButton(this), "BTN_LfF");
    SaveBTN = Named(new QPushButton(this), "SaveBTN");
    ApplyBTN = Named(new QPushButton(this), "ApplyBTN");
    CancelBTN = Named(new QPushButton(this), "CancelBTN");
    HelpBTN = Named(new QPushButton(this), "HelpBTN");

    // Enter never closes the editor: it is swallowed in the value boxes, and no button is a
    // default one.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    for (QLineEdit* box : {CCE, EPUE, AVmax, LPmax, LPmin, LVmin}) box->installEventFilter(this);
    for (QLabel* label : {Label6, Label14, Label1}) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TConf::SetResourceTexts()
{
    StyleG->setTitle(Str(320));
    NewBTN->setText(Str(321));
    RenameBTN->setText(Str(322));
    DelBTN->setText(Str(323));
    ConfigG->setTitle(Str(324));
    GB_UNITS->setTitle(Str(325));
    Label40->setText(Str(326));
    Label15->setText(Str(327));
    Label12->setText(Str(328));
    Label42->setText(Str(329));
    L_temp->setText(Str(330));
    GB_CALC->setTitle(Str(331));
    CB_CM->addItems({Str(334), Str(332), Str(364)});
    Label6->setText(Str(333));
    Label14->setText(Str(335));
    Label1->setText(Str(336));
    GB_STD->setTitle(Str(337));
    Label8->setText(Str(338));
    Label3->setText(Str(343));
    for (QLabel* more : {Label18, Label13}) more->setText(Str(339));
    for (QLabel* less : {Label2, Label17}) less->setText(Str(340));
    Av_CHK->setText(Str(341));
    Sv_CHK->setText(Str(342));
    Label4->setText(Str(344));
    CB_SS->addItems({Str(349), Str(350)});
    SaveBTN->setText(Str(345));
    ApplyBTN->setText(Str(346));
    CancelBTN->setText(Str(347));
    HelpBTN->setText(Str(348));
    L_the->setText(Str(351));
    L_lan->setText(Str(352));
    GB_UI->setTitle(Str(353));
    BTN_def->setText(Str(356));
    L_font1->setText(Str(365));
    BTN_StoF->setText(Str(357));
    BTN_LfF->setText(Str(358));
    CB_VT->setText(Str(562));
}

void TConf::FillCommonGroup()
{
    CB_SKN->addItem(WithoutAccelerator(Str(356)));
    for (const QString& theme : m_host.ThemeNames()) {
        if (theme.isEmpty()) break;
        CB_SKN->addItem(ThemeDisplayName(theme));
    }
    CB_SKN->setCurrentIndex(m_host.ThemeIndex() < CB_SKN->count() ? m_host.ThemeIndex() : -1);
    CB_VT->setChecked(m_host.OnTop());

    const QDir program(m_host.ProgramFolder());
    CB_LAG->addItem(Str(354), 0);
    if (QFileInfo::exists(program.filePath(QStringLiteral("Quillaby.JPN")))) CB_LAG->addItem(Str(355), 1);
    if (QFileInfo::exists(program.filePath(QStringLiteral("Quillaby.CHS")))) CB_LAG->addItem(Str(366), 2);
    static const char* const codes[] = {"ENU", "JPN", "CHS"};
    for (int i = 0; i < CB_LAG->count(); ++i)
        if (Str(89).compare(QString::fromLatin1(codes[CB_LAG->itemData(i).toInt()]), Qt::CaseInsensitive) == 0)
            CB_LAG->setCurrentIndex(i);
}

