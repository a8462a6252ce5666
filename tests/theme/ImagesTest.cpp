/*
 * Checks the image loaders, the tinting and the icon builders on tiny pictures of plain colours,
 * so that a width or a single pixel tells which source was used. Pictures for the loaders go
 * through saved() into a temporary folder and are read back by path, while the other tests build
 * theirs in memory. Icons are mostly judged by colorOf(), one mode and state at a time.
 */
#include <support/Pixels.h>
#include <support/Suite.h>

#include <vxwidgets/theme/VXWidgetsImages.h>

#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

QColor colorOf(const QIcon& inIcon, QIcon::Mode inMode, QIcon::State inState = QIcon::Off)
{
    return inIcon.pixmap(4, inMode, inState).toImage().pixelColor(0, 0);
}

/// Runs at the screen's ratio; CTest runs it once more at ratio 2.
class ImagesTest : public Test::Suite
{
    Q_OBJECT

    QString saved(const QString& inName, const QImage& inImage) const
    {
        // QImage takes the file format from the suffix of the name, so inName needs one.
        const QString path = mFolder.filePath(inName);
        return inImage.save(path) ? path : QString();
    }

    // Shared by the tests, so their file names must not clash, and nothing may save a
    // "missing.png".
    QTemporaryDir mFolder;

private Q_SLOTS:
    void loadersTakeTheTwinOnDenseScreens()
    {
        // A fractional ratio such as 1.5 counts as 2 here, which calls for the twin.
        const int ratio = qGuiApp->devicePixelRatio() > 1 ? 2 : 1;
        QCOMPARE(VXWidgetsGetDevicePixelRatio(), ratio);

        const QString paired = saved("paired.png", Test::filled({4, 4}, Qt::green));
        saved("paired@2x.png", Test::filled({8, 8}, Qt::green));
        QCOMPARE(VXWidgetsLoadImage(paired).width(), 4 * ratio);
        QCOMPARE(VXWidgetsLoadImage(paired).deviceIndependentSize(), QSizeF(4, 4));
        QCOMPARE(VXWidgetsLoadPixmap(paired).width(), 4 * ratio);

        // Without a twin the two loaders differ on a dense screen: the image loader falls back on
        // the 4 pixel file, the pixmap loader gives a null pixmap.
        const QString single = saved("single.png", Test::filled({4, 4}, Qt::green));
        QCOMPARE(VXWidgetsLoadImage(single).width(), 4);
        QCOMPARE(VXWidgetsLoadPixmap(single).isNull(), ratio == 2);

        QVERIFY(VXWidgetsLoadIcon(mFolder.filePath("missing.png"), Qt::red, Qt::blue).pixmap(4).isNull());
    }

    void tintingKeepsShapeAndRatio()
    {
        for (const qreal ratio : {1.0, 2.0, 3.0}) {
            QImage image = Test::filled({6, 6}, Qt::transparent, QImage::Format_ARGB32);
            image.setPixelColor(5, 5, Qt::green);
            // A half-transparent pixel shows that tinting swaps the colour but keeps the alpha of
            // 128.
            image.setPixelColor(4, 5, QColor(0, 255, 0, 128));
            image.setDevicePixelRatio(ratio);

            const QImage tinted = VXWidgetsGenerateColorPixmap(image, Qt::blue).toImage();
            QCOMPARE(tinted.devicePixelRatio(), ratio);
            QCOMPARE(tinted.pixelColor(5, 5), Qt::blue);
            QCOMPARE(tinted.pixelColor(4, 5), QColor(0, 0, 255, 128));
            QCOMPARE(tinted.pixelColor(3, 5).alpha(), 0);
            // The alpha of the tint multiplies that of the picture: 128 * 128 / 255 is about 64.
            QCOMPARE(VXWidgetsGenerateColorPixmap(image, QColor(0, 0, 255, 128)).toImage().pixelColor(4, 5).alpha(),
                     64);
        }
    }

    void iconsHaveAnImageForEachMode()
    {
        const QString off = saved("off.png", Test::filled({4, 4}, Qt::green));
        saved("off@2x.png", Test::filled({8, 8}, Qt::green));
        const QIcon twoState = VXWidgetsLoadIcon(off, saved("on.png", Test::filled({4, 4}, Qt::yellow)));
        QCOMPARE(colorOf(twoState, QIcon::Normal, QIcon::On), Qt::yellow);
        // A disabled icon shows the off picture even in the On state, hence green and not yellow.
        QCOMPARE(colorOf(twoState, QIcon::Disabled, QIcon::On), Qt::green);

        const QIcon tinted = VXWidgetsLoadIcon(off, Qt::white, Qt::blue, Qt::gray);
        QCOMPARE(colorOf(tinted, QIcon::Normal), Qt::white);
        QCOMPARE(colorOf(tinted, QIcon::Selected), Qt::blue);
        QCOMPARE(colorOf(tinted, QIcon::Disabled), Qt::gray);
        // An invalid colour adds no Selected pixmap at all, rather than an untinted one.
        QVERIFY(VXWidgetsLoadIcon(off, Qt::white, QColor()).availableSizes(QIcon::Selected).isEmpty());

        const QIcon selectable = VXWidgetsLoadSelectableIcon(off, Qt::blue);
        QCOMPARE(colorOf(selectable, QIcon::Normal), Qt::green);
        QCOMPARE(colorOf(selectable, QIcon::Selected), Qt::blue);
    }

    void derivedIconsKeepEverySize()
    {
        QIcon icon(QPixmap::fromImage(Test::filled({4, 4}, Qt::green)));
        icon.addPixmap(QPixmap::fromImage(Test::filled({8, 8}, Qt::green)));

        const QIcon tinted = VXWidgetsGenerateColorIcon(icon, Qt::blue);
        QCOMPARE(tinted.availableSizes(), icon.availableSizes());
        QCOMPARE(colorOf(tinted, QIcon::Normal), Qt::blue);

        VXWidgetsGenerateIconSelectedPixmaps(icon);
        QCOMPARE(icon.availableSizes(QIcon::Selected), icon.availableSizes());
        // No colour is passed in, so the Selected pixmaps keep the green of their source.
        QCOMPARE(colorOf(icon, QIcon::Selected), Qt::green);
    }

    void theApplicationIconComesAtTheSizeAskedFor()
    {
        // Has to run before a window icon is set, as the null result depends on there being none.
        QVERIFY(VXWidgetsGetAppIconAsImage(64, -1).isNull());

        QGuiApplication::setWindowIcon(QPixmap::fromImage(Test::filled({16, 16}, Qt::green)));
        // The second argument is a pixel ratio, so 64 * 3 gives 192 even from a 16 pixel source;
        // -1 stands for the screen's own ratio.
        QCOMPARE(VXWidgetsGetAppIconAsImage(64, 3).size(), QSize(192, 192));
        const QImage onScreen = VXWidgetsGetAppIconAsImage(64, -1);
        QCOMPARE(onScreen.devicePixelRatio(), qGuiApp->devicePixelRatio());
        QCOMPARE(onScreen.deviceIndependentSize(), QSizeF(64, 64));
        // The window icon belongs to the whole process and would otherwise stay for the suites
        // that run next.
        QGuiApplication::setWindowIcon({});
    }
};

} // namespace

VX_TEST_SUITE(ImagesTest)
#include "ImagesTest.moc"
