/*
 * Checks that codes 1 to 40 each load a picture of their own and that only the dark codes have a
 * light variant.
 */
#include <support/Suite.h>

#include <vxwidgets/browser/VeskBrowserIconTable.h>

namespace {

class IconTableTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void everyCodeHasAPictureOfItsOwn()
    {
        VeskBrowserIconTable icons;
        icons.load();
        QList<QImage> seen;
        for (int code = 1; code <= 40; ++code) {
            const QImage image = icons.image(BrowserIconCode(code));
            QVERIFY2(!image.isNull() && !seen.contains(image), QByteArray::number(code));
            seen.append(image);
        }
        // The loop began at code 1, so seen[9] is the picture of code 10, which stands in for
        // codes outside the range.
        QCOMPARE(icons.image(BrowserIconCode(0)), seen[9]);
        QCOMPARE(icons.image(BrowserIconCode(41)), seen[9]);
    }

    void onlyDarkCodesTurnLight()
    {
        const QList<int> dark{5, 7, 9, 11, 14, 16, 19, 21, 23, 25};
        // A dark code's light variant is the code after it, so 5 gives 6. The others, even 0 and
        // 41, map to themselves.
        for (int code = 0; code <= 41; ++code)
            QCOMPARE(int(VeskBrowserIconTable::lightVariant(BrowserIconCode(code))), code + dark.contains(code));
    }
};

} // namespace

VX_TEST_SUITE(IconTableTest)
#include "IconTableTest.moc"
