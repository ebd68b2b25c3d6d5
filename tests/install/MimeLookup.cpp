// mime_lookup FILE...: prints the file type Qt's own lookup gives each FILE, one a line, as a
// Qt program such as the editor's file dialog or a Qt file manager sees it.

#include <QCoreApplication>
#include <QMimeDatabase>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QMimeDatabase types;
    for (int i = 1; i < argc; ++i)
        std::printf("%s\n", qPrintable(types.mimeTypeForFile(QString::fromLocal8Bit(argv[i])).name()));
    return 0;
}
