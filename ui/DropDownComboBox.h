#pragma once
#include <QComboBox>
#include <QWheelEvent>

// A combo box that announces its list is about to open, so the owner can size the list.
// The wheel changes its choice only while it has the keyboard focus; over an unfocused box
// the wheel goes on to the window, which browses the focused field's history with it.
class TDropDownComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TDropDownComboBox(QWidget* parent = nullptr) : QComboBox(parent) { setFocusPolicy(Qt::StrongFocus); }
    void showPopup() override
    {
        emit DropDown();
        QComboBox::showPopup();
    }

signals:
    void DropDown();

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        if (!hasFocus()) return event->ignore();
        QComboBox::wheelEvent(event);
    }
};
