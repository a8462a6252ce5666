/*
 * Checks the values by which the catalogue finds and orders things: keys, paths, the photo filter
 * and natural sorting. The tests work on values in memory, and the paths are plain text that need
 * not exist on disk. Keys are sent through each storage form and compared field by field, while
 * paths are taken apart and compared by component.
 */
#include <support/Suite.h>

#include <vxcore/catalogue/VXExploreKey.h>
#include <vxcore/catalogue/VXNaturalOrder.h>
#include <vxcore/catalogue/VXQtPathFilter.h>

#include <QDataStream>
#include <QJsonObject>

namespace {

class KeyAndPathTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void keysAreTheirValue()
    {
        // A key that was never set differs from one set to empty text: the second is set but not
        // valid. Unset sorts before blank, and blank before a real value.
        const VXExploreKey empty;
        const VXExploreKey blank("");
        const VXExploreKey photo("a", kExploreItemPhoto, VXExploreKey::kOriginCatalogue);
        QVERIFY(!empty.isSet() && blank.isSet() && !blank.isValid() && photo.isValid());
        QVERIFY(empty != blank && empty < blank && blank < photo && !(empty < empty));
        QCOMPARE(photo, VXExploreKey("a"));
        // Equal keys must have equal hashes, or a hash container would miss them.
        QCOMPARE(photo.hash(), VXExploreKey("a").hash());
        QVERIFY(photo != VXExploreKey("b"));
    }

    void keysSurviveStorage()
    {
        VXExploreKey preset;
        // The umlaut and the quotation marks need care in the text forms, and the flags and the
        // origin are given so that losing one of them would show.
        preset.set("Größe \"1\"", false, true, VXExploreKey::kOriginRecommendedPresets);
        preset.setItemType(kExploreItemStack);
        // Takes the six fields one by one, so the comparison does not depend on what == on keys
        // looks at.
        const auto fields = [](const VXExploreKey& inKey) {
            return std::tuple(inKey.isSet(), inKey.value(), inKey.isPath(), inKey.isGuid(), inKey.origin(),
                              inKey.itemType());
        };
        for (const VXExploreKey& key : {preset, VXExploreKey(""), VXExploreKey()}) {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << QVariant::fromValue(key);
            QVariant streamed;
            QDataStream in(bytes);
            in >> streamed;

            QVERIFY(fields(VXExploreKey::fromVariant(streamed)) == fields(key));
            QVERIFY(fields(VXExploreKey::fromJson(key.toJsonObject())) == fields(key));
            // The variant may also arrive as a string, so fromVariant() has to recognise the text
            // form. Text that is no key gives an unset key, as the check after the loop shows.
            QVERIFY(fields(VXExploreKey::fromVariant(key.toVariant().toString())) == fields(key));
        }
        QVERIFY(!VXExploreKey::fromVariant("not a key").isSet());

        // A stream cut short leaves the key that it was to fill as it was.
        QByteArray bytes;
        QDataStream whole(&bytes, QIODevice::WriteOnly);
        whole << preset;
        QDataStream cut(bytes.chopped(3));
        VXExploreKey kept("/p/a.jpg");
        cut >> kept;
        QCOMPARE(cut.status(), QDataStream::ReadPastEnd);
        QVERIFY(fields(kept) == fields(VXExploreKey("/p/a.jpg")));
    }

    void pathsComeApart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<QStringList>("components");
        // Only the last suffix goes from the base name: a.b.jpg gives a.b. The empty first
        // component stands for the root.
        QTest::newRow("two dots") << "/p/a.b.jpg"
                                  << "/p"
                                  << "a.b" << QStringList{"", "p", "a.b.jpg"};
        // A leading dot starts the name, not a suffix, so the base name stays whole.
        QTest::newRow("hidden, in the root") << "/.a"
                                             << "/"
                                             << ".a" << QStringList{"", ".a"};
        QTest::newRow("trailing slash") << "/p/q/"
                                        << "/p"
                                        << "q" << QStringList{"", "p", "q"};
        // A backslash separates after a drive letter, but in a path that starts with a slash it is
        // part of the name, as a later row shows.
        QTest::newRow("drive") << "C:\\a.jpg"
                               << "C:\\"
                               << "a" << QStringList{"C:", "a.jpg"};
        QTest::newRow("backslash in a name") << "/a\\b"
                                             << "/"
                                             << "a\\b" << QStringList{"", "a\\b"};
        QTest::newRow("not on disk") << "User::Name"
                                     << ""
                                     << "User::Name" << QStringList{"User::Name"};
    }

    void pathsComeApart()
    {
        QFETCH(QString, text);
        const VXQtPath path(text, false);
        // The text is kept as given, including a trailing slash. Only the parts leave it out.
        QCOMPARE(path.text(), text);
        QTEST(path.pathOnly().text(), "folder");
        QTEST(path.baseName(), "baseName");
        QTEST(path.split(), "components");
    }

    void pathsCompareByComponent()
    {
        VXQtPath path;
        // The empty first component makes the path start at the root, so the three calls give
        // /a/bc/.
        path.append("", true).append("a", true).append("bc", true);
        QCOMPARE(path, VXQtPath("/a/bc/", true));
        QVERIFY(path.startsWith(path) && path.startsWith({"/a/", true}) && path.startsWith({"/", true}));
        // As text, /a/b begins /a/bc/, but the component b is not bc. An empty path does not count
        // as a beginning either.
        QVERIFY(!path.startsWith({"/a/b", true}) && !path.startsWith({}));
    }

    void filterTakesPhotos()
    {
        const VXQtPathFilter filter;
        QVERIFY(filter.accepts({"/a.JPG", false}) && filter.accepts({"/a.dng", false}));
        QVERIFY(!filter.accepts({"/a.xmp", false}) && !filter.accepts({"/a.mov", false}));
        // The name alone would pass, so it is the flag in the second argument that has this one
        // refused.
        QVERIFY(!filter.accepts({"/a.jpg", true}));
    }

    void naturalOrderCountsInTheCLocale()
    {
        // Remembers the default locale before it is replaced for the whole process. It is put back
        // before the first check, because a failed QCOMPARE leaves the function at once.
        const QLocale previous;
        QLocale::setDefault(QLocale::c());
        QStringList names{"b1", "A10", "a2"};
        std::sort(names.begin(), names.end(), VXNaturalCollator());
        QLocale::setDefault(previous);
        // Case is ignored and digits count as numbers: 2 comes before 10, where plain text order
        // would put A10 first.
        QCOMPARE(names, QStringList({"a2", "A10", "b1"}));
        QVERIFY(std::ranges::is_sorted(names, NaturalStringCaseInsensitiveCompareLessThan));
    }
};

} // namespace

VX_TEST_SUITE(KeyAndPathTest)
#include "KeyAndPathTest.moc"
