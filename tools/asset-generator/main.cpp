// kvo-asset-generator OUTDIR: draws every built-in picture of the editor into OUTDIR.

#include "Writer.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kvo-asset-generator OUTDIR\n");
        return 2;
    }
    // Drawing needs no display; the JPEG writer is a plug-in that wants an application object.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "kvo-asset-generator: cannot create %s\n", argv[1]);
        return 1;
    }
    QString failed;
    if (!kvo::art::writeAllPictures(folder, failed)) {
        std::fprintf(stderr, "kvo-asset-generator: cannot write %s\n", qPrintable(failed));
        return 1;
    }
    return 0;
}
