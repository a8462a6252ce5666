/*
 * Checks the mime format that carries explore keys and keywords, and the event filter that decides
 * which drags a widget admits and what a drop reports. Target sends itself a drag enter event and,
 * if that was accepted, a drop, while two spies on its filter record the reported paths and keys.
 * The filter's switches add up within a test, so the order in which they are set matters to the
 * later checks.
 */
#include <support/PhotoFolder.h>
#include <support/Suite.h>

#include <vxcore/catalogue/VXExploreService.h>
#include <vxwidgets/services/events/VXDropTargetEventFilter.h>
#include <vxwidgets/services/events/VeskKeyMimeType.h>

#include <QDir>
#include <QMimeData>
#include <QSignalSpy>

namespace {

using Keys = std::vector<VXExploreKey>;

/// A widget with the filter on it, which counts the drops that still reach it.
struct Target : QWidget
{
    void dropEvent(QDropEvent*) override { ++drops; }

    bool admits(const QMimeData& inData)
    {
        // The drag offers both copy and move, so finding the copy action afterwards shows that the
        // filter chose it.
        QDragEnterEvent enter({}, Qt::CopyAction | Qt::MoveAction, &inData, Qt::LeftButton, {});
        QCoreApplication::sendEvent(this, &enter);
        return enter.isAccepted() && enter.dropAction() == Qt::CopyAction;
    }

    /// Qt delivers a drop only to a widget that has accepted the drag.
    bool takes(const QMimeData& inData)
    {
        if (!admits(inData))
            return false;
        QDropEvent drop({}, Qt::CopyAction, &inData, Qt::LeftButton, {});
        QCoreApplication::sendEvent(this, &drop);
        return true;
    }

    // Declared before the spies, which are initialised from it. As a member it is destroyed before
    // the QWidget base, so the base does not delete it again as a child.
    VXDropTargetEventFilter filter{this};
    QSignalSpy paths{&filter, &VXDropTargetEventFilter::dropEventUrls};
    QSignalSpy keys{&filter, &VXDropTargetEventFilter::dropEventKeys};
    int drops = 0;
};

class DragAndDropTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void keysSurviveTheTrip()
    {
        // A slash, quotation marks and a letter outside ASCII would show up any lapse in escaping
        // or encoding.
        const Keys sent{VXExploreKey("z/\"Ä\".jpg", kExploreItemPhoto), VXExploreKey("a", kExploreItemAlbum)};
        QMimeData data;
        QVERIFY(VeskKeyMimeType::constructMimePayload(&data, sent));
        QCOMPARE(data.formats(), {"vx9/explore_key"});
        QVERIFY(!VeskKeyMimeType::constructMimePayload(nullptr, sent));

        Keys received;
        VeskKeyMimeType::parseMimePayload(&data, received);
        QCOMPARE(received, sent);
        QCOMPARE(received[1].itemType(), kExploreItemAlbum);
    }

    void refusesAMalformedPayloadAsAWhole_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("cut short") << QByteArray(R"([{"value":"a"},{"val)");
        QTest::newRow("not an array") << QByteArray(R"({"value":"a"})");
        // Good keys stand on both sides of the bad entry, so a parser that skipped it or stopped
        // there would leave something behind.
        QTest::newRow("a number among the keys") << QByteArray(R"([{"value":"a"},7,{"value":"b"}])");
        QTest::newRow("an object that is no key") << QByteArray(R"([{"value":"a"},{"value":7}])");
        QTest::newRow("a key that names nothing") << QByteArray(R"([{"value":"a"},{"value":""}])");
        // Nesting this deep must be turned down without running out of stack.
        QTest::newRow("bottomless") << QByteArray(100'000, '[');
    }
    void refusesAMalformedPayloadAsAWhole()
    {
        QFETCH(QByteArray, payload);
        // The stale key shows that a failed parse also clears what the list held before.
        Keys keys{VXExploreKey("stale")};
        VeskKeyMimeType::parseMimePayload(payload, keys);
        QVERIFY(keys.empty());

        QMimeData data;
        data.setData(VeskKeyMimeType::kVeskMimeTypeId, payload);
        Target target;
        target.filter.setAcceptKeys(true);
        QVERIFY(!target.admits(data));
        // With albums admitted too, the drag gets in without its keys being readable, so it is the
        // drop that must report nothing.
        target.filter.setAcceptAlbums(true);
        QVERIFY(target.takes(data));
        QVERIFY(target.keys.isEmpty());
    }

    void readsKeywordsUpToABreak()
    {
        QByteArray payload;
        QDataStream stream(&payload, QIODevice::WriteOnly);
        // The null string is passed over. Taking off two bytes removes the last UTF-16 unit of
        // "cut", so reading stops there and keeps "a" and "b".
        stream << QString("a") << QString() << QString("b") << QString("cut");
        QMimeData data;
        data.setData("vx9/keyword", payload.chopped(2));
        QStringList keywords{"stale"};
        VeskKeyMimeType::parseMimeKeywordsPayload(&data, keywords);
        QCOMPARE(keywords, QStringList({"a", "b"}));
    }

    void judgesADragByItsFirstPathAndADropByEach()
    {
        // The test program and its folder are a file and a folder that are sure to exist.
        const QString folder = QCoreApplication::applicationDirPath();
        const QString file = QCoreApplication::applicationFilePath();
        QMimeData data;
        Target target;

        data.setUrls({QUrl::fromLocalFile(file), QUrl::fromLocalFile(folder)});
        // Folders are accepted from the start and files are not, so a file in first place refuses
        // the drag despite the folder behind it.
        QVERIFY(!target.admits(data));
        data.setUrls({QUrl::fromLocalFile(folder), QUrl("https://example.org/"), QUrl::fromLocalFile(file)});
        QVERIFY(target.takes(data));
        QCOMPARE(target.paths.takeFirst()[0].toStringList(), {QDir::toNativeSeparators(folder)});
        // Reporting the paths does not use up the event: the widget still gets the drop itself.
        QCOMPARE(target.drops, 1);

        target.filter.setAcceptFiles(true);
        QVERIFY(target.takes(data));
        // The folder and the file are reported now; the web address is left out, as it names no
        // local path.
        QCOMPARE(target.paths.takeFirst()[0].toStringList().size(), 2);
        target.filter.setAcceptFolders(false);
        QVERIFY(!target.admits(data));
    }

    void takesKeysBeforePathsAndAlbumsOnlyOnRequest()
    {
        const Test::PhotoFolder folder;
        const Test::PhotoServices services;
        const VXExploreKey photo = services.scan(folder.addPhoto("a.png"));
        VXExploreKey album;
        QCOMPARE(VXExploreService::sharedInstance()->createAlbum("Best", {photo}, album), kVXSuccess);

        QMimeData data;
        Target target;
        VeskKeyMimeType::constructMimePayload(&data, {photo});
        QVERIFY(!target.admits(data));
        target.filter.setAcceptKeys(true);
        QVERIFY(target.admits(data));
        VeskKeyMimeType::constructMimePayload(&data, {photo, album});
        // A single album among the keys is enough to refuse the whole drag.
        QVERIFY(!target.admits(data));
        target.filter.setAcceptAlbums(true);
        QVERIFY(target.admits(data));

        // The data now holds keys and a path together, and the drop reports the keys alone.
        data.setUrls({QUrl::fromLocalFile(QDir::tempPath())});
        QVERIFY(target.takes(data));
        QCOMPARE(target.keys.takeFirst()[0].value<Keys>(), Keys({photo, album}));
        QVERIFY(target.paths.isEmpty());
    }
};

} // namespace

VX_TEST_SUITE(DragAndDropTest)
#include "DragAndDropTest.moc"
