// The committed pictures are exactly what the generator draws.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList pictureFiles(const QString& folder) {
    return QDir(folder).entryList({"*.bmp", "*.png", "*.jpg"}, QDir::Files, QDir::Name);
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Generator, RegeneratesTheCommittedPicturesByteForByte) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(QStringLiteral(KVO_ASSET_GENERATOR), {out.path()});
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    const QString committed = QStringLiteral(KVO_ASSETS_DIR);
    const QStringList files = pictureFiles(committed);
    EXPECT_EQ(files.size(), 63);
    ASSERT_EQ(pictureFiles(out.path()), files);
    for (const QString& name : files) {
        const QByteArray expected = contents(committed + '/' + name);
        EXPECT_FALSE(expected.isEmpty()) << name.toStdString();
        EXPECT_TRUE(contents(out.filePath(name)) == expected) << name.toStdString() << " differs";
    }
}

} // namespace
