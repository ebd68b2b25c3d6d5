#pragma once
// Paths between Qt's texts and the file system's names: the core keeps a path as the bytes the
// file system names it by; a window shows it decoded (bytes that are no text show as
// replacement characters).

#include <QFile>
#include <QString>

#include <string>

namespace kvo::ui {

inline QString shownPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

inline std::string fileSystemPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace kvo::ui
