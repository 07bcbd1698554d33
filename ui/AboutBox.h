#pragma once
// The version information box: the program's version, the look engine's version, the title
// picture, the program icon, the copyright and credit lines and the link (string 92).
#include <QDialog>
#include <QString>
#include <QUrl>

class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // `mainWindow` gives the font and is the box's owner; `lookVersion` is the version text
    // of the look engine; `ppi` the screen's pixels per inch, on which every size depends.
    TAboutBox(QWidget* mainWindow, const QString& versionText, const QString& lookVersion,
              const QString& programFolder, int ppi);

    // The address the link opens: string 92 as a web address when it names one, else the
    // file of that name beside the program.
    QUrl LinkTarget() const;

public slots:
    void LurlClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    int Scaled(int pixels) const { return pixels * m_ppi / 96; }

public:
    QLabel* Lt2 = nullptr;
    QLabel* Lt3 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Logo = nullptr;
    QLabel* Lcp1 = nullptr;
    QLabel* Lcp2 = nullptr;
    QLabel* Lurl = nullptr;
    QPushButton* B_Ok = nullptr;

private:
    QString m_programFolder;
    QString m_address; // string 92 as the box shows it
    int m_ppi = 96;
};
