#pragma once
// The application's own style with one change: under Fusion, a group box frame is drawn
// here instead of from the PNG picture Fusion loads for it. Loading that one picture makes
// Qt try every image-format plugin (gif, ico, jpeg, svg) and the JPEG library at start; the
// frame drawn here looks the same.
#include <QProxyStyle>

class TPlainLookStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
