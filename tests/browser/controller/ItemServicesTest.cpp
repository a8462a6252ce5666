/*
 * Drives a browser controller through InputRig and checks what it does for its items: tooltips,
 * the message over the view, the metadata of cells, renames, removed or hidden keys, and excluded
 * paths. Two delegates act as the host that supplies ratings, one with an answer that the test
 * sets and one whose answer follows from the photo's number. Tests that look at cells call show()
 * first, because it sets the container that the grid is filled from. Tooltips belong to the whole
 * application and not to a rig, so tearDown() puts them away between tests.
 */
#include "InputRig.h"

#include <support/PhotoFolder.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/browser/controller/VeskBrowserMetadataDelegate.h>

#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QToolTip>

namespace {

using Keys = std::vector<VXExploreKey>;
using Test::InputRig;
using Test::photo;

struct RatingDelegate : VeskBrowserMetadataDelegate
{
    VXErrorStatus fillMetadata(const VXExploreKey&, BItemMetadataParams& outMetadata) override
    {
        // Written even when status is an error, so that a test can tell whether the output of a
        // failed call is dropped.
        outMetadata.rating = rating;
        return status;
    }
    void attach(VeskBrowserController* inController) override { controllers.insert(inController); }
    void detach(VeskBrowserController* inController) override { controllers.remove(inController); }

    // A set, so it tells which controllers are attached and not how often attach() was called.
    QSet<VeskBrowserController*> controllers;
    VXErrorStatus status = kVXSuccess;
    int rating = 3;
};

/// Gives each photo the rating of its number, and none to every seventh, as a host that knows only some photos.
struct MarksByNumber : VeskBrowserMetadataDelegate
{
    // Photo 4 gets 5 and photo 5 gets 1, while 3, 10 and 17 get none. Neighbours thus differ, and
    // a cell that still shows its previous photo's rating stands out.
    static int ratingOf(int inPhoto) { return inPhoto % 7 == 3 ? BItemMetadataParams::kNotSet : inPhoto % 5 + 1; }

    VXErrorStatus fillMetadata(const VXExploreKey& inKey, BItemMetadataParams& outMetadata) override
    {
        const int rating = ratingOf(Test::SyntheticBrowserModel::photoNumber(inKey));
        // Leaves outMetadata untouched. The cell must then show kNotSet, also when it showed a
        // rated photo before.
        if (rating == BItemMetadataParams::kNotSet)
            return kVXErrorNotFound;
        outMetadata.rating = rating;
        return kVXSuccess;
    }
    void attach(VeskBrowserController*) override {}
    void detach(VeskBrowserController*) override {}
};

QList<QLabel*> messagesOf(const VeskBrowserController& inBrowser)
{
    // Takes in every proxy widget of the scene, with a null entry for one that holds no label, so
    // a size of 0 means that no proxy is left at all.
    QList<QLabel*> labels;
    for (QGraphicsItem* item : inBrowser.scene()->items()) {
        if (const auto* proxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(item))
            labels.append(qobject_cast<QLabel*>(proxy->widget()));
    }
    return labels;
}

class ItemServicesTest : public Test::ThemedSuite
{
    Q_OBJECT

    void tearDown() override
    {
        // A hidden tooltip stays on screen for a moment. Without the wait, the next test could
        // find this one still visible.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
    }

private Q_SLOTS:
    void aToolTipComesLateAndAsPlainText()
    {
        InputRig rig(0);
        const QString name = "<b>bold</b> & <img src=x>.jpg";
        rig.controller.setTooltipItem(name, {10, 10}, true, false);
        QVERIFY(!rig.controller.mTooltipTimer.isActive());

        rig.controller.setTooltipItem(name, {10, 10}, true, true);
        QVERIFY(!QToolTip::isVisible());
        QTRY_VERIFY(QToolTip::isVisible());
        // Reading the tooltip as HTML must give the name back. Had it been passed on unescaped,
        // the tags would be taken as markup and be missing from the plain text.
        QCOMPARE(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText(), name);

        // One that holds is only put away by the next request.
        rig.controller.setTooltipItem("next", {10, 10}, false, true);
        QVERIFY(!rig.controller.mTooltipTimer.isActive());
    }

    void aToolTipThatWasCalledOffReturnsOnlyForTheSameText()
    {
        InputRig rig(0);
        rig.controller.activate();
        // Stops the timers first, so that an active timer can only come from this call. It leaves
        // the timer running when the call armed it.
        const auto arms = [&](const QString& inText) {
            rig.controller.stopAllTimers();
            rig.controller.setTooltipItem(inText, {10, 10}, false, false);
            return rig.controller.mTooltipTimer.isActive();
        };

        QVERIFY(arms("one"));
        QVERIFY(arms("one"));
        // A text other than the last one is refused once but remembered, so the same request made
        // again arms the timer.
        QVERIFY(!arms("two"));
        QVERIFY(arms("two"));
        // The timer still runs from the last arms("two"), so this shows that an empty text stops
        // it.
        rig.controller.setTooltipItem({}, {}, false, false);
        QVERIFY(!rig.controller.mTooltipTimer.isActive());
    }

    void theHistogramReplacesThePendingText()
    {
        const Test::PhotoServices services;
        const Test::PhotoFolder folder;
        const VXExploreKey key = services.scan(folder.addPhoto("a.png"));
        InputRig rig(1);
        rig.show();
        rig.controller.rekey(photo(0), key);
        QCursor::setPos(rig.view.viewport()->mapToGlobal(rig.rectOf(key).center()));

        rig.controller.setTooltipItem("a.png", {10, 10}, false, false);
        rig.controller.showTooltipHistogram();
        rig.controller.showItemTooltip();
        // The cursor outlives the rig, so it is moved away before a failing check can end the
        // test.
        QCursor::setPos(-100, -100);
        // Cuts out what stands between "base64, " and the next single quote. If the pending
        // "a.png" were shown instead, the first cut would give an empty string and the image would
        // be null.
        const QString base64 = QToolTip::text().section("base64, ", 1).section(u'\'', 0, 0);
        QVERIFY(!QImage::fromData(QByteArray::fromBase64(base64.toLatin1()), "PNG").isNull());
    }

    void oneMessageCoversTheView()
    {
        InputRig rig(100);
        rig.show();
        rig.controller.setMessage("Loading");
        rig.controller.setMessage("Still loading");
        QCOMPARE(messagesOf(rig.controller).size(), 1);
        QCOMPARE(messagesOf(rig.controller).first()->text(), "Still loading");
        QCOMPARE(messagesOf(rig.controller).first()->size(), rig.view.size());
        rig.bar()->setValue(2000);
        // The point is in view coordinates, so after the scroll the message is only found here if
        // it moved along with the view.
        QCOMPARE(rig.view.itemAt(100, 100), messagesOf(rig.controller).first()->graphicsProxyWidget());

        rig.view.resize(400, 700);
        QTRY_COMPARE(messagesOf(rig.controller).first()->width(), 400);
        rig.controller.setMessage({});
        QCOMPARE(messagesOf(rig.controller).size(), 0);
        // The grid must fit the width that the view took on under the message: four cells of 99
        // fill 396 of the 400 pixels.
        QTRY_COMPARE(rig.controller.gridInfo().cellWidth, 99);
    }

    void theDelegateFillsCellsAndTheModelAddsTheStacks()
    {
        const auto delegate = makeRef<RatingDelegate>();
        {
            // The inner scope destroys the rig before the last two checks, which show that the
            // controller detached itself and gave up its reference.
            InputRig rig(6);
            const VXExploreKey collapsed = rig.model.addStack(0, 3);
            rig.model.addStack(3, 2, true);
            rig.show();
            const auto shown = [&](const VXExploreKey& inKey) {
                const BItemMetadataParams metadata = rig.controller.getBrowserItemByID(inKey)->getMetadata();
                return QList{metadata.rating, metadata.stackCount, metadata.stackPosition};
            };
            rig.controller.setMetadataDelegate(delegate.get());
            // Setting the same delegate again must leave it attached.
            rig.controller.setMetadataDelegate(delegate.get());
            QCOMPARE(delegate->controllers.size(), 1);

            // Photo 1 lies inside the collapsed stack of photos 0 to 2, so its update has to reach
            // the cell that stands for the stack.
            rig.controller.updateItemMetaData(photo(1));
            // The rating comes from the delegate and the count of 3 from the model; a collapsed
            // stack has position -1. Photo 4, second in the open stack of 3 and 4, has position 2,
            // as positions count from 1.
            QCOMPARE(shown(collapsed), (QList{3, 3, -1}));
            rig.controller.scheduleBrowserItemMetaDataUpdate(photo(4));
            QTRY_COMPARE(shown(photo(4)), (QList{3, 2, 2}));

            delegate->rating = 5;
            delegate->status = kVXErrorCancelled;
            rig.controller.updateItemMetaData(photo(4));
            // The failed call offered 5, but the cell keeps the 3 it had.
            QCOMPARE(shown(photo(4)).first(), 3);
        }
        QCOMPARE(delegate->controllers.size(), 0);
        QCOMPARE(delegate->RefCount(), 1);
    }

    void cellsKeepTheirMarksFromTheDelegateAsTheyScroll_data()
    {
        QTest::addColumn<bool>("setFirst");
        QTest::newRow("delegate before the first layout") << true;
        QTest::newRow("delegate after it") << false;
    }

    void cellsKeepTheirMarksFromTheDelegateAsTheyScroll()
    {
        QFETCH(bool, setFirst);
        InputRig rig(200);
        const auto delegate = makeRef<MarksByNumber>();
        // Returns the numbers of the photos whose cells show a wrong rating, so a failed
        // comparison names them.
        const auto marked = [&] {
            QList<int> wrong;
            for (const VXExploreKey& key : rig.controller.visibleKeys()) {
                const int number = Test::SyntheticBrowserModel::photoNumber(key);
                if (rig.controller.getBrowserItemByID(key)->getMetadata().rating != MarksByNumber::ratingOf(number))
                    wrong.append(number);
            }
            return wrong;
        };
        if (setFirst)
            rig.controller.setMetadataDelegate(delegate.get());
        rig.show();
        // By now the cells exist, so setting the delegate has to refresh them without a scroll or
        // a new layout.
        if (!setFirst)
            rig.controller.setMetadataDelegate(delegate.get());
        QCOMPARE(marked(), QList<int>());

        // The cells that come into view are those that left it, now showing other photos.
        for (const int value : {rig.bar()->maximum() / 2, rig.bar()->maximum(), 0}) {
            rig.bar()->setValue(value);
            QCOMPARE(marked(), QList<int>());
        }
    }

    void anEditOnASelectedCellAppliesToTheSelection()
    {
        InputRig rig(4);
        rig.show();
        rig.play("2 Ctrl+0");
        Keys keys;
        rig.controller.getMetadataActionSelection(photo(2), keys);
        // The keys come in grid order, although photo 2 was clicked first.
        QCOMPARE(keys, (Keys{photo(0), photo(2)}));
        // Photo 1 isn't selected, so it stands alone. The vector still holds two keys from the
        // call before, which must be replaced and not added to.
        rig.controller.getMetadataActionSelection(photo(1), keys);
        QCOMPARE(keys, Keys{photo(1)});
    }

    void aRenamedItemKeepsItsCellPlaceAndSelection()
    {
        InputRig rig(4);
        rig.show();
        rig.play("1");
        const BrowserItem* cell = rig.controller.getBrowserItemByID(photo(1));

        QCOMPARE(rig.controller.rename(photo(1), {}, false), kVXErrorBadArgument);
        QCOMPARE(rig.controller.rename(cell->getCacheKey(), photo(77), false), kVXSuccess);
        QCOMPARE(rig.controller.getBrowserItemByID(photo(77)), cell);
        QCOMPARE(rig.controller.visibleKeys().at(1), photo(77));
        QCOMPARE(rig.selected(), "*77");
        // The step goes from the second place to the third. Had the renamed item lost its place,
        // the selection would not land on photo 2.
        rig.play("Right");
        QCOMPARE(rig.selected(), "*2");
    }

    void removedAndHiddenKeysLeaveTheGrid()
    {
        InputRig rig(6);
        rig.show();
        // Photo 99 isn't in the grid and must do no harm. Photos 1, 2, 4 and 5 remain, which fill
        // one row of four where six photos took two.
        rig.controller.removeKeysFromView({photo(0), photo(3), photo(99)});
        QCOMPARE(rig.controller.gridInfo().rows, 1);
        rig.controller.setKeysVisible({photo(4)}, false);
        rig.controller.updateGrid(false);
        QCOMPARE(rig.controller.visibleKeys(), (Keys{photo(1), photo(2), photo(5)}));

        // A strip is sized by its rows, and asks for no columns.
        rig.view.setGridMode(GridMode::HorizontalStrip);
        rig.controller.setNumColumns(0);
        rig.controller.setNumRows(1);
        rig.controller.removeKeysFromView({photo(1)});
        // Photo 4 stays hidden through the change of mode, so photos 2 and 5 are left, and one row
        // of them makes two columns.
        QCOMPARE(rig.controller.gridInfo().columns, 2);
    }

    void anExcludedPathCoversWhatLiesBelowIt()
    {
        InputRig rig(0);
        rig.controller.setExcludedPath({"/photos/private", true});
        // The parent folder is not covered, and neither is a name that merely begins with the same
        // letters: the match must end at a path separator. In the next list, one covered path is
        // enough.
        QVERIFY(!rig.controller.hasExcludedPaths({{"/photos", true}, {"/photos/privateer.jpg", false}}));
        QVERIFY(rig.controller.hasExcludedPaths({{"/photos", true}, {"/photos/private/a.jpg", false}}));
    }
};

} // namespace

VX_TEST_SUITE(ItemServicesTest)
#include "ItemServicesTest.moc"
