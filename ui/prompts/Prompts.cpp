#include "Prompts.h"

#include <QRegularExpression>

namespace kvo::ui {

QString Prompts::errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

QString screenText(const QString& text) {
    QString result = text;
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

FileDialog mapFileDialog(FileDialog::Mode mode, const QString& filter, const QString& initialDir) {
    return {mode,       filter, mode == FileDialog::Mode::Save ? QStringLiteral("txt") : QString(),
            initialDir, {},     0};
}

QString filterPatterns(const QString& pipeFilter, int entry) {
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    const qsizetype at = 2 * qsizetype(entry) + 1;
    return entry >= 0 && at < parts.size() ? parts[at] : QString();
}

QString extensionFor(const FileDialog& dialog, int entry) {
    static const QRegularExpression oneExtension(QStringLiteral("^\\*\\.([^.*;?]+)$"));
    const QRegularExpressionMatch match = oneExtension.match(filterPatterns(dialog.filter, entry));
    return match.hasMatch() ? match.captured(1) : dialog.defaultExtension;
}

QList<NameFilter> nameFilters(const QString& pipeFilter) {
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QList<NameFilter> filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        description.remove(trailingPatterns);
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
        filters.append({parts[i], description + QLatin1String(" (") +
                                      patterns.join(QLatin1Char(' ')) + QLatin1Char(')')});
    }
    return filters;
}

} // namespace kvo::ui
