#include "ui/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>

QStringList CutCaptions(const QWidget& window)
{
    QStringList cut;
    const auto report = [&](const QWidget* w, const QString& text, bool fits) {
        if (w->window() != &window) return; // another window's, a dialog opened from this one
        const QRect shown(w->mapTo(&window, QPoint(0, 0)), w->size());
        if (!fits || !window.rect().contains(shown))
            cut << w->objectName() + QStringLiteral(" \"") + text + u'"' + (fits ? QStringLiteral(" (outside)") : QString());
    };
    const auto width = [](const QWidget* w, QString text) {
        text.remove(QRegularExpression(QStringLiteral("&(?!&)"))); // the accelerator shows as an underline
        return QFontMetrics(w->font()).horizontalAdvance(text);
    };
    for (const QPushButton* b : window.findChildren<QPushButton*>()) {
        if (b->text().isEmpty() || !b->isVisibleTo(&window)) continue;
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
        report(b, b->text(), width(b, b->text()) <= room.width());
    }
    for (const QLabel* l : window.findChildren<QLabel*>())
        if (!l->text().isEmpty() && !l->wordWrap() && l->isVisibleTo(&window))
            report(l, l->text(), width(l, l->text()) <= l->contentsRect().width());
    for (const QAbstractButton* c : window.findChildren<QAbstractButton*>())
        if ((qobject_cast<const QCheckBox*>(c) || qobject_cast<const QRadioButton*>(c)) && c->isVisibleTo(&window))
            report(c, c->text(), c->sizeHint().width() <= c->width());
    for (const QGroupBox* g : window.findChildren<QGroupBox*>())
        if (g->isVisibleTo(&window)) report(g, g->title(), width(g, g->title()) + 8 <= g->width());
    // Lists of a few short choices (units, languages, sizes) show every choice whole.
    for (const QComboBox* c : window.findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(&window) || c->count() > 12) continue;
        QStyleOptionComboBox option;
        option.initFrom(c);
        option.editable = c->isEditable();
        const QRect room = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).size() <= 12) report(c, c->itemText(i), width(c, c->itemText(i)) <= room.width());
    }
    return cut;
}


int TitleBarWidth(const QWidget& window)
{
    QFont title = window.font();
    title.setBold(true);
    const QFontMetrics metrics(title);
    return metrics.horizontalAdvance(window.windowTitle()) + 5 * (metrics.height() + 8);
}
