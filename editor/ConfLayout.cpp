// The arrangement of the style editor's controls: two columns of groups over a row of six
// buttons, everything measured from the client width, the font's pixel height p and the
// height h of a drop-down box.
#include "editor/Conf.h"

#include "editor/VelocityGrid.h"
#include "ui/CaptionFit.h"
#include "ui/DropDownComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

namespace {

struct TMetrics {
    int h = 20;  // drop-down box height
    int p = 13;  // font pixel height
};

int TextWidth(const QWidget* w, const QString& text) { return QFontMetrics(w->font()).horizontalAdvance(text); }

int LabelWidth(const QLabel* label) { return TextWidth(label, label->text()) + 2; }

// A label ending 2 pixels left of `boxLeft`, vertically centred on a row of height h.
void LabelBefore(QLabel* label, int left, int boxLeft, int top, int h)
{
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(left, top, std::max(0, boxLeft - 2 - left), h);
}

TMetrics Measure(const QComboBox* box)
{
    return {box->sizeHint().height(), QFontMetrics(box->font()).height()};
}

} // namespace

void TConf::ArrangeControls()
{
    setUpdatesEnabled(false);
    const TMetrics m = Measure(CB_FL);
    const int W = width();
    const int c = static_cast<int>((W - 9) * 0.5);
    const int right = c + 6;

    const int unitsHeight = m.p + 5 + 3 * m.h + 2 * 2 + 6;
    const int calcHeight = ArrangeCalcGroup(right, c);
    GB_CALC->setGeometry(right, 2, c, calcHeight);
    const int standardTop = GB_CALC->geometry().bottom() + 1 + 2;
    const int standardHeight = ArrangeStandardGroup(right, standardTop, c);
    GB_STD->setGeometry(right, standardTop, c, standardHeight);
    const int commonTop = GB_STD->geometry().bottom() + 1 + 2;
    ArrangeCommonGroup(right, commonTop, c, unitsHeight);

    const int H = commonTop + unitsHeight + m.h + 7;
    setFixedSize(W, H);

    const int buttonWidth = W / 6 - 4;
    const int pitch = W / 6 - 2;
    const int first = static_cast<int>((W - 6 * buttonWidth - 10) * 0.5);
    int k = 0;
    for (QPushButton* button : {BTN_StoF, BTN_LfF, SaveBTN, ApplyBTN, CancelBTN, HelpBTN})
        button->setGeometry(first + pitch * k++, H - 5 - m.h, buttonWidth, m.h);

    // Left column from the bottom up.
    GB_UNITS->setGeometry(3, commonTop, c, unitsHeight);
    ArrangeUnitsGroup(commonTop, c);
    const int materialHeight = static_cast<int>(0.8 * m.h + 1.4 * m.h);
    ConfigG->setGeometry(3, commonTop - 2 - materialHeight, c, materialHeight);
    MatCB->setGeometry(3, static_cast<int>(0.8 * m.h), c - 6, m.h);
    const int nameHeight = ConfigG->y() - 2 - 2;
    StyleG->setGeometry(3, 2, c, nameHeight);
    ArrangeNameGroup(2, nameHeight, c);

    // Where the proportions leave a caption too little room (a small font, a long translation,
    // a theme's padding), the window grows a little at a time until every caption shows whole.
    static int widenings = 0;
    if (widenings < 12 && !CutCaptions(*this).isEmpty()) {
        ++widenings;
        setFixedSize(W + std::max(8, W / 25), H);
        ArrangeControls();
        --widenings;
    }
    setUpdatesEnabled(true);
}

int TConf::ArrangeNameGroup(int, int height, int width)
{
    const TMetrics m = Measure(CB_FL);
    const int upHeight = m.h;
    const int upWidth = static_cast<int>(1.5 * upHeight);
    const int inner = width - 4;
    const int gridWidth = inner - 9 - upWidth;
    const int buttonTop = static_cast<int>(0.8 * m.h);
    const int buttonWidth = (gridWidth - 6) / 3;
    int left = 3;
    for (QPushButton* button : {NewBTN, RenameBTN, DelBTN}) {
        button->setGeometry(left, buttonTop, buttonWidth, m.h);
        left += buttonWidth + 3;
    }
    const int gridTop = buttonTop + m.h + 6;
    SGN->setGeometry(3, gridTop, gridWidth, std::max(m.h, height - 2 - 3 - gridTop));
    SGN->verticalHeader()->setDefaultSectionSize(m.h);
    SGN->horizontalHeader()->setStretchLastSection(true);  // the column spans the client width
    const int upLeft = static_cast<int>(width - 1.1 * upWidth);
    UP->setGeometry(upLeft, gridTop, upWidth, upHeight);
    DN->setGeometry(upLeft, gridTop + upHeight + 3, upWidth, upHeight);
    return height;
}

void TConf::ArrangeUnitsGroup(int, int width)
{
    const TMetrics m = Measure(CB_FL);
    // Each column of boxes wide enough for its longest unit ("USgal/min", "ftAq/100ft") in the
    // look in use; the right-hand boxes keep to the group's right edge.
    const auto widest = [&](std::initializer_list<const QComboBox*> boxes) {
        int w = width * 70 / 279;
        for (const QComboBox* box : boxes) w = std::max(w, box->sizeHint().width());
        return w;
    };
    const int boxWidth = widest({CB_FL, CB_LS, CB_FV}), rightWidth = widest({CB_SZ, CB_TM});
    const int leftBox = width * 85 / 279, rightBox = std::min(width * 202 / 279, width - 4 - rightWidth);
    auto row = [&](int k) { return m.p + 5 + k * (m.h + 2); };
    int k = 0;
    for (auto [label, box] : {std::pair{Label40, CB_FL}, std::pair{Label15, CB_LS}, std::pair{Label12, CB_FV}}) {
        box->setGeometry(leftBox, row(k), boxWidth, m.h);
        LabelBefore(label, 3, leftBox, row(k), m.h);
        ++k;
    }
    k = 0;
    for (auto [label, box] : {std::pair{Label42, CB_SZ}, std::pair{L_temp, CB_TM}}) {
        box->setGeometry(rightBox, row(k), rightWidth, m.h);
        LabelBefore(label, leftBox + boxWidth + 2, rightBox, row(k), m.h);
        ++k;
    }
}

int TConf::ArrangeCalcGroup(int, int width)
{
    const TMetrics m = Measure(CB_FL);
    const int methodTop = static_cast<int>(0.8 * m.h);
    CB_CM->setGeometry(3, methodTop, width - 6, m.h);
    const int row1 = methodTop + m.h + 2, row2 = row1 + m.h + 2;

    const int labels = std::max({LabelWidth(Label14), LabelWidth(Label1), LabelWidth(Label6)});
    int units = 0;
    for (const char* unit : {" [mm]", " [in]", " [\u00B0C]", " [\u00B0F]"})
        units = std::max(units, TextWidth(Label7, QString::fromUtf8(unit)) + 2);
    Label14->setGeometry(3, row1, labels, m.h);
    Label1->setGeometry(3, row2, labels, m.h);
    Label7->setGeometry(3 + labels, row1, units, m.h);  // just right of its caption
    Label5->setGeometry(3 + labels, row2, units, m.h);
    const int boxLeft = Label7->geometry().right() + 1 + 3;
    EPUE->setGeometry(boxLeft, row1, width - 6 - boxLeft, m.h);
    TEMP->setGeometry(boxLeft, row2, width - 6 - boxLeft, m.h);
    CCE->setGeometry(boxLeft, row1, width - 6 - boxLeft, m.h);
    LabelBefore(Label6, 3, boxLeft, row1, m.h);
    return row2 + m.h + 6;
}

int TConf::ArrangeStandardGroup(int, int, int width)
{
    const TMetrics m = Measure(CB_FL);
    const int selectTop = m.p + 5;
    CB_SS->setGeometry(3, selectTop, width - 6, m.h);
    auto row = [&](int k) { return selectTop + (k + 1) * (m.h + 2); };

    const int tailLeft = width - LabelWidth(Label13) - 5;
    const int boxWidth = 3 * m.p + 6;
    const int boxLeft = tailLeft - 2 - boxWidth;
    int units = 0;
    for (const QLabel* unit : {Label16, Label23, Label10, Label19})
        units = std::max(units, std::max(LabelWidth(unit), TextWidth(unit, QStringLiteral(" [mmAq/m]")) + 2));
    const int unitLeft = boxLeft - 2 - units;

    struct TRow {
        QWidget* caption;
        QLineEdit* box;
        QLabel* unit;
        QLabel* tail;
    };
    const TRow rows[] = {{Av_CHK, AVmax, Label16, Label17},
                         {Label8, LPmax, Label23, Label2},
                         {Label3, LPmin, Label10, Label18},
                         {Sv_CHK, LVmin, Label19, Label13}};
    int k = 0;
    for (const TRow& r : rows) {
        const int top = row(k++);
        r.caption->setGeometry(3, top, std::max(0, unitLeft - 3), m.h);
        r.unit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        r.unit->setGeometry(unitLeft, top, units, m.h);
        r.box->setGeometry(boxLeft, top, boxWidth, m.h);
        r.tail->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        r.tail->setGeometry(tailLeft, top, width - tailLeft - 2, m.h);
    }

    BTN_def->setGeometry(width - BTN_def->width() - 5, LPmin->geometry().bottom() + 1 + 6, BTN_def->width(), m.h);
    Label4->setGeometry(3, row(0), width - 6, m.h);
    const int gridTop = Label4->geometry().bottom() + 1 + 2;
    RVSG->setGeometry(3, gridTop, width - 3 - 6, std::max(m.h, BTN_def->y() - 1 - gridTop));
    return std::max(LVmin->geometry().bottom(), BTN_def->geometry().bottom()) + 1 + 6;
}

void TConf::ArrangeCommonGroup(int left, int top, int width, int height)
{
    GB_UI->setGeometry(left, top, width, height);
    const TMetrics m = Measure(CB_FL);
    const int inner = width - 4;
    const int rightEdge = width - 2 - 2;
    auto row = [&](int k) { return m.p + 5 + k * (m.h + 2); };

    const int languageWidth = std::max(static_cast<int>(0.3 * inner), CB_LAG->sizeHint().width()); // every language whole
    CB_LAG->setGeometry(rightEdge - languageWidth, row(0), languageWidth, m.h);
    const int themeWidth = static_cast<int>(0.4 * inner);
    CB_SKN->setGeometry(rightEdge - themeWidth, row(1), themeWidth, m.h);
    const int sizeWidth = static_cast<int>(2.5 * m.h);
    CBFontsize->setGeometry(rightEdge - sizeWidth, row(2), sizeWidth, m.h);
    const int nameWidth = static_cast<int>(0.6 * inner);
    CBFontname->setGeometry(CBFontsize->x() - 2 - nameWidth, row(2), nameWidth, m.h);

    CB_VT->setGeometry(3, row(0), std::max(0, CB_LAG->x() - 3 - LabelWidth(L_lan) - 4), m.h);
    LabelBefore(L_lan, CB_LAG->x() - 2 - LabelWidth(L_lan), CB_LAG->x(), row(0), m.h);
    LabelBefore(L_the, 3, CB_SKN->x(), row(1), m.h);
    LabelBefore(L_font1, 3, CBFontname->x(), row(2), m.h);
}
