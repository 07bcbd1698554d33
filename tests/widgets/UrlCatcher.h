#pragma once
// Receives what a window asks the desktop to open, in place of the desktop:
//   QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
#include <QList>
#include <QObject>
#include <QUrl>

namespace test {

class TUrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened.append(url); }
};

} // namespace test
