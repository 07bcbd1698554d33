#include "ui/FileDialog.h"

#include <QFileDialog>
#include <QRegularExpression>
#include <QStringList>

namespace {

struct TQueue {
    QStringList names;
    QList<FileDialog::Request> requests;
};

TQueue& Queue()
{
    static TQueue queue;
    return queue;
}

QString Run(QWidget* parent, const FileDialog::Request& request)
{
    TQueue& queue = Queue();
    if (!queue.names.isEmpty()) {
        queue.requests.append(request);
        return queue.names.takeFirst();
    }
    QFileDialog dialog(parent, request.title, request.folder, FileDialog::QtFilter(request.filter));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString FileDialog::GetSaveFileName(QWidget* parent, const QString& title, const QString& folder,
                                    const QString& fileName, const QString& filter)
{
    return Run(parent, {title, folder, fileName, filter, true});
}

QString FileDialog::GetOpenFileName(QWidget* parent, const QString& title, const QString& folder,
                                    const QString& filter)
{
    return Run(parent, {title, folder, {}, filter, false});
}

void FileDialog::SetNextFileName(const QString& path) { Queue().names.append(path); }

QList<FileDialog::Request> FileDialog::Requests() { return Queue().requests; }

void FileDialog::ClearRequests()
{
    Queue().requests.clear();
    Queue().names.clear();
}

QString FileDialog::QtFilter(const QString& pipeFilter)
{
    const QStringList parts = pipeFilter.split(u'|');
    static const QRegularExpression shown(QStringLiteral("^(.*?)\\s*\\(([^)]*)\\)\\s*$"));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        QStringList patterns;
        if (const QRegularExpressionMatch m = shown.match(name); m.hasMatch()) {
            name = m.captured(1);
            patterns = m.captured(2).split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
        }
        patterns += parts[i + 1].split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
        QStringList unique;
        for (QString pattern : patterns) {
            if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
            if (!unique.contains(pattern)) unique.append(pattern);
        }
        if (unique.contains(QStringLiteral("*"))) unique = {QStringLiteral("*")};
        filters.append(name + QStringLiteral(" (") + unique.join(u' ') + QStringLiteral(")"));
    }
    return filters.join(QStringLiteral(";;"));
}
