/*
 * Sends drag and drop events straight to the viewport of a grid and compares what the controller
 * asks of its host. The rig turns each request signal into a line of text; a test loads a payload,
 * drags or drops at a point taken from a cell's rectangle, and reads the text, the acceptance and
 * the markers on the cells. Between them the tests cover files, keys, reordering, keywords and
 * scrolling near an edge. A payload must be loaded before the first event, since the events carry
 * a pointer to it.
 */
#include "InputRig.h"

#include <support/ThemedSuite.h>

#include <vxwidgets/services/events/VeskKeyMimeType.h>

#include <QMimeData>
#include <QScrollBar>

namespace {

using Marker = BrowserItemInsertHoverType;
using Test::photo;

/// A grid that is dragged over, and what it asks of its host.
struct DropRig : Test::InputRig
{
    // The requests are appended without a separator, so a second, unwanted request would show up
    // in the comparison too.
    explicit DropRig(int inPhotoCount, VKGVMode inMode = VKGVMode::Photos)
        : InputRig(inPhotoCount, inMode)
    {
        QObject::connect(&controller, &VeskBrowserController::browserDropSignal,
                         [this](const VeskFileOpMsg& inMessage) {
                             QStringList sources;
                             for (const VXQtPath& path : inMessage.sourcePaths())
                                 sources.append(path.text());
                             const char* verb = inMessage.fileOpCode() == VeskFileOpCode::Copy ? "copy " : "move ";
                             requests += verb + sources.join(u',') + " to " + inMessage.targetPath().text();
                         });
        QObject::connect(&controller, &VeskBrowserController::browserItemOrderChange,
                         [this](const std::vector<VXExploreKey>& inKeys, const VXExploreKey& inTarget, bool inBefore) {
                             requests += inKeys.at(0).show() + (inBefore ? " before " : " after ") + inTarget.show();
                         });
        QObject::connect(&controller, &VeskBrowserController::keywordDropped,
                         [this](const QString& inKeyword, const VXExploreKey& inKey) {
                             requests += inKeyword + " on " + inKey.show();
                         });
    }

    // Replaces the whole payload. Keys and files are added only when given, so a test can offer
    // either, both or an empty payload to fill in itself.
    void carry(const std::vector<VXExploreKey>& inKeys, const QStringList& inFiles = {})
    {
        data = std::make_unique<QMimeData>();
        if (!inKeys.empty())
            VeskKeyMimeType::constructMimePayload(data.get(), inKeys);
        QList<QUrl> urls;
        std::ranges::transform(inFiles, std::back_inserter(urls), QUrl::fromLocalFile);
        if (!urls.isEmpty())
            data->setUrls(urls);
    }

    /// Returns whether a drop would be taken there.
    bool dragTo(QPoint inPosition)
    {
        // A drag has to enter before it can move; the answer is that of the move, as it depends on
        // the position.
        send<QDragEnterEvent>(inPosition);
        return send<QDragMoveEvent>(inPosition);
    }

    // Sends the drop even if the move was refused, so an empty result means that the controller
    // asked for nothing. Taking the text also clears it for the next drop.
    QString dropAt(QPoint inPosition)
    {
        dragTo(inPosition);
        send<QDropEvent>(inPosition);
        return std::exchange(requests, {});
    }

    QPoint leftEdgeOf(int inPhoto) const
    {
        return {rectOf(photo(inPhoto)).left() + 10, rectOf(photo(inPhoto)).center().y()};
    }
    QPoint rightEdgeOf(int inPhoto) const
    {
        // Ends up 10 pixels inside the right edge: for a cell 100 wide, 10 + 80 = 90 from its
        // left.
        return leftEdgeOf(inPhoto) + QPoint(rectOf(photo(inPhoto)).width() - 20, 0);
    }

    // Looks at all cells in use, so a marker left behind on an earlier cell is noticed as an extra
    // entry.
    QList<Marker> markers() const
    {
        QList<Marker> shown;
        for (const BrowserItem* cell : controller.usedCells()) {
            if (cell->dropType() != Marker::None)
                shown.append(cell->dropType());
        }
        return shown;
    }

    template <typename Event>
    bool send(QPoint inPosition)
    {
        // The event does not own the data, which therefore stays in the rig. It is delivered
        // synchronously, so the acceptance can be read right after.
        Event event(inPosition, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(view.viewport(), &event);
        return event.isAccepted();
    }

    std::unique_ptr<QMimeData> data;
    QString requests;
};

class DropsTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void filesGoToTheFolderUnderThem()
    {
        DropRig rig(5);
        const VXExploreKey folder = rig.model.addPhotoFolder(1);
        rig.model.addStack(2, 2, true);
        rig.show();
        const QPoint onFolder = rig.rectOf(folder).center();

        rig.carry({}, {"/card/a .jpg ", "/root/folder0"});
        // The folder is left out, as it cannot go into itself. One of the two spaces before "to"
        // belongs to the file name, which must keep its trailing space.
        QCOMPARE(rig.dropAt(onFolder), "copy /card/a .jpg  to /root/folder0");
        rig.carry({}, {"/root/folder0"});
        QCOMPARE(rig.dropAt(onFolder), "");

        rig.carry({}, {"/card/a.jpg"});
        // Empty space and photos, including one inside a stack, are no targets of their own, so
        // the files go to the folder that is shown.
        QCOMPARE(rig.dropAt(rig.emptySpot()), "copy /card/a.jpg to /root");
        QCOMPARE(rig.dropAt(rig.rectOf(photo(0)).center()), "copy /card/a.jpg to /root");
        QCOMPARE(rig.dropAt(rig.rectOf(photo(3)).center()), "copy /card/a.jpg to /root");

        rig.carry({photo(0), photo(1)});
        QCOMPARE(rig.dropAt(onFolder), "copy /root/photo0.jpg,/root/photo1.jpg to /root/folder0");
    }

    // The folder is the grid's only cell. Beside it, plain and presets grids still choose the
    // folder, while a photos grid chooses the container it shows.
    void aDropBesideACellTakesTheCellLeftOfIt_data()
    {
        QTest::addColumn<VKGVMode>("mode");
        QTest::addColumn<QString>("target");
        QTest::newRow("plain") << VKGVMode::Plain << "/root/folder0";
        QTest::newRow("presets") << VKGVMode::Presets << "/root/folder0";
        QTest::newRow("photos") << VKGVMode::Photos << "/root";
    }

    void aDropBesideACellTakesTheCellLeftOfIt()
    {
        QFETCH(VKGVMode, mode);
        QFETCH(QString, target);
        DropRig rig(0, mode);
        rig.model.addPhotoFolder(1);
        // A plain grid takes drops where its host lets it.
        rig.view.setAcceptDrops(true);
        rig.show();
        const QPoint beside = rig.emptySpot();
        QVERIFY(!rig.controller.getItemAtPosition(beside));

        rig.carry({}, {"/card/a.jpg"});
        QCOMPARE(rig.dropAt(beside), "copy /card/a.jpg to " + target);
    }

    void theMarkerFollowsTheDragAndSenselessDropsAreRefused()
    {
        DropRig rig(5);
        const VXExploreKey folder = rig.model.addPhotoFolder(1);
        rig.show();

        rig.carry({photo(0)});
        QVERIFY(rig.dragTo(rig.rectOf(folder).center()));
        QCOMPARE(rig.markers(), {Marker::Onto});
        // Without a custom sort order there is nothing to insert between photos, so the same spot
        // is refused here and accepted once the order is enabled.
        QVERIFY(!rig.dragTo(rig.leftEdgeOf(1)));
        QCOMPARE(rig.markers(), {});
        QVERIFY(rig.dragTo(rig.emptySpot()));

        rig.controller.setEnableCustomSortOrder(true);
        QVERIFY(rig.dragTo(rig.leftEdgeOf(1)));
        QVERIFY(rig.dragTo(rig.rightEdgeOf(2)));
        // A single entry also shows that the marker on photo 1 went away when the drag moved on.
        QCOMPARE(rig.markers(), {Marker::After});
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(rig.view.viewport(), &leave);
        QCOMPARE(rig.markers(), {});

        // The root is the folder shown, and dropping it there would put it into itself.
        rig.carry({rig.model.rootKey()});
        QVERIFY(!rig.dragTo(rig.emptySpot()));
    }

    void onlyKeysOfTheGridAreReordered()
    {
        DropRig rig(6);
        rig.model.addPhotoFolder(1);
        rig.model.addStack(4, 2, true);
        rig.model.addBanner(0, 100);
        rig.controller.setEnableCustomSortOrder(true);
        rig.show();

        // The payload holds both a key and files. As the key belongs to this grid, the drop
        // reorders and copies nothing.
        rig.carry({photo(0)}, {"/root/photo0.jpg", "/root/photo0.xmp"});
        QVERIFY(!rig.dragTo({10, 50}));
        QCOMPARE(rig.dropAt(rig.leftEdgeOf(2)), "photo0.jpg before photo2.jpg");
        QCOMPARE(rig.dropAt(rig.rightEdgeOf(2)), "photo0.jpg after photo2.jpg");
        QCOMPARE(rig.markers(), {});

        rig.carry({}, {"/card/a.jpg"});
        QCOMPARE(rig.dropAt(rig.leftEdgeOf(2)), "copy /card/a.jpg to /root");
        // Photo 6 lies in the folder and not in this grid, so the same gesture becomes a copy of
        // its file.
        rig.carry({photo(6)}, {"/root/folder0/photo6.jpg"});
        QCOMPARE(rig.dropAt(rig.leftEdgeOf(2)), "copy /root/folder0/photo6.jpg to /root");

        // Photo 4 is inside a stack, and one such key is enough to refuse the whole payload.
        rig.carry({photo(0), photo(4)});
        QVERIFY(!rig.dragTo(rig.leftEdgeOf(2)));
    }

    void keywordsLandOnPhotosOnly()
    {
        DropRig rig(2);
        const VXExploreKey folder = rig.model.addPhotoFolder(1);
        rig.show();
        QByteArray payload;
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream << QString("harbour");
        // Creates the empty payload first, because carry() replaces any data set before it.
        rig.carry({});
        rig.data->setData(VeskKeyMimeType::kVeskKeywordMimeTypeId, payload);

        QVERIFY(!rig.dragTo(rig.rectOf(folder).center()));
        // A keyword has no before or after, so even at a photo's edge the marker says onto.
        QVERIFY(rig.dragTo(rig.leftEdgeOf(1)));
        QCOMPARE(rig.markers(), {Marker::Onto});
        QCOMPARE(rig.dropAt(rig.leftEdgeOf(1)), "harbour on photo1.jpg");
    }

    void aDragNearAnEdgeScrolls()
    {
        DropRig rig(200);
        rig.controller.setEnableCustomSortOrder(true);
        rig.show();
        const QScrollBar* bar = rig.controller.scrollbar();
        const int x = rig.leftEdgeOf(1).x();
        rig.carry({photo(0)});

        // The band that scrolls is less than 40 pixels deep: 39 from an edge scrolls, and 40 stops
        // it.
        rig.dragTo({x, rig.view.height() - 39});
        QTRY_VERIFY(bar->value() > 30);
        rig.dragTo({x, 40});
        QVERIFY(!rig.controller.mScrollTimer.isActive());

        // Read after the timer has stopped, so that the value is settled before the drag turns
        // upwards.
        const int reached = bar->value();
        rig.dragTo({x, 39});
        QTRY_VERIFY(bar->value() < reached);
        rig.dragTo({x, rig.view.height() - 39});
        // The drop lands away from both edges while the grid is scrolling, and must end that
        // scrolling itself.
        rig.send<QDropEvent>({x, 100});
        QVERIFY(!rig.controller.mScrollTimer.isActive());
    }
};

} // namespace

VX_TEST_SUITE(DropsTest)
#include "DropsTest.moc"
