#include <support/Pixels.h>
#include <support/Suite.h>

#include <QDirIterator>
#include <QImageReader>

namespace {

QStringList resourcesOfFormat(const QByteArray& inFormat)
{
    QStringList paths;
    for (QDirIterator entries(QStringLiteral(":/VXWidgets"), QDir::Files, QDirIterator::Subdirectories);
         entries.hasNext();) {
        if (const QString path = entries.next(); QImageReader::imageFormat(path) == inFormat)
            paths.append(path);
    }
    return paths;
}

class ArtworkTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void everyPictureShowsSomethingAtBothDensities()
    {
        const QStringList paths = resourcesOfFormat("png");
        QVERIFY(paths.contains(u":/VXWidgets/VeskImageUnavailable"));
        for (const QString& path : paths) {
            const QImage image(path);
            QVERIFY2(Test::countPixels(image, Qt::transparent) < image.width() * image.height(), qPrintable(path));
            if (!path.contains(u"@2x")) {
                const QString twin = path.endsWith(u".png") ? path.chopped(4) + "@2x.png" : path + "@2x";
                QVERIFY2(paths.contains(twin), qPrintable(twin));
            }
        }
    }

    void everyAnimationMovesAndLoops()
    {
        const QStringList paths = resourcesOfFormat("gif");
        QVERIFY(paths.contains(u":/VXWidgets/VeskProgressSpinner"));
        for (const QString& path : paths) {
            QImageReader reader(path);
            QCOMPARE(reader.loopCount(), -1);
            const QImage first = reader.read();
            QImage later = first;
            while (later == first && reader.canRead())
                later = reader.read();
            QVERIFY2(!later.isNull() && later != first, qPrintable(path));
        }
    }
};

} // namespace

VX_TEST_SUITE(ArtworkTest)
#include "ArtworkTest.moc"
