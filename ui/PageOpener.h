#pragma once
#include <QUrl>

class QWidget;

// Opens a page (the help file, the web site) with whatever the desktop uses for it; when
// nothing can open it, a message tells where the page is, so the user can open it by hand.
void OpenPage(QWidget* parent, const QUrl& page);
