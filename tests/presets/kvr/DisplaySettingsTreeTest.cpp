/*
 * Checks a tree widget that shows a model of preset settings as nested rows and reports the path
 * of the setting that is double-clicked. A small hand-built model feeds the tests, with hidden,
 * disabled and placeholder entries among ordinary values. The tests follow it from check states in
 * the model, through the rows the tree builds, to the bundle and group named in the reported path.
 * They also cover the expansion state that passes from one tree to the next and the height the
 * tree asks for.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxcore/edits/VXCoreStackPresetSettingModel.h>
#include <vxwidgets/presets/kvr/VeskDisplaySettingsTreeWidget.h>

#include <QSignalSpy>
#include <QTest>

namespace {

/// Two bundles: the tone bundle with a group of values and a placeholder heading, and the transform bundle with a
/// group of its own.
VXRef<VXCoreStackPresetSettingModel> makeModel()
{
    auto model = makeRef<VXCoreStackPresetSettingModel>();
    VXCoreStackPresetSetting* tone = model->addChild("Tone", "", "bundle_tone");
    // An index other than 0 shows that the reported path really carries it; the transform bundle
    // sets none and reports 0.
    tone->setIndex(2);
    VXCoreStackPresetSetting* light = tone->addChild("Light", "", "group_light");
    light->addChild("Exposure", "+0.35", "exposure");
    VXCoreStackPresetSetting* heading = light->addChild("Details", "", "heading");
    // A placeholder is a heading, not a group: "Shadows" below it still belongs to group_light.
    heading->setPlaceHolder(true);
    heading->addChild("Shadows", "12", "shadows");
    light->addChild("Secret", "1", "secret")->setHidden(true);
    // Disabled is not hidden: this row is built, but with no item flags.
    tone->addChild("Clarity", "5", "clarity")->setEnabled(false);
    VXCoreStackPresetSetting* transform = model->addChild("Transform", "", "bundle_transform");
    transform->addChild("Rotate", "90", "rotate");
    transform->addChild("Crop", "", "group_crop")->addChild("Angle", "3", "angle");
    model->addChild("Hidden bundle", "", "bundle_hidden")->setHidden(true);
    return model;
}

// Searches column 0 at every depth and returns the first match, or null if there is none, which
// the tests use to show that a row was not built.
QTreeWidgetItem* itemNamed(QTreeWidget& inTree, const QString& inText)
{
    const auto found = inTree.findItems(inText, Qt::MatchExactly | Qt::MatchRecursive);
    return found.value(0);
}

class DisplaySettingsTreeTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void settingTreeCountsCheckedDescendants()
    {
        const auto model = makeModel();
        QVERIFY(!model->atLeastOneChecked());
        // "Shadows" sits three levels below its bundle, so the check must be found through the
        // group and the placeholder. The other bundle must stay unaffected.
        model->findByKey("shadows")->setCheckState(Qt::Checked);
        QVERIFY(model->atLeastOneChecked());
        QVERIFY(model->findByKey("bundle_tone")->atLeastOneChecked());
        QVERIFY(!model->findByKey("bundle_transform")->atLeastOneChecked());
        VXCoreStackPresetSetting* rotate = model->findByKey("rotate");
        // Without tri-state a partial check is stored as a full one; once tri-state is on, the
        // same call keeps the partial value.
        rotate->setCheckState(Qt::PartiallyChecked);
        QCOMPARE(rotate->checkState(), Qt::Checked);
        rotate->setTriState(true);
        rotate->setCheckState(Qt::PartiallyChecked);
        QCOMPARE(rotate->checkState(), Qt::PartiallyChecked);
        QCOMPARE(rotate->parent()->key(), "bundle_transform");
    }

    void buildsTheVisibleSettings()
    {
        VeskDisplaySettingsTreeWidget tree;
        tree.setColumnCount(2);
        const auto model = makeModel();
        tree.setModel(model.get());
        // One reference is held here and one by the tree. Setting a null model must release the
        // tree's, which brings the count back to 1.
        QCOMPARE(model->RefCount(), 2);
        // The model has three bundles, one of them hidden.
        QCOMPARE(tree.topLevelItemCount(), 2);
        QVERIFY(!itemNamed(tree, "Secret"));
        QVERIFY(!itemNamed(tree, "Hidden bundle"));
        QTreeWidgetItem* exposure = itemNamed(tree, "Exposure");
        QCOMPARE(exposure->text(1), "+0.35");
        // The mask drops the vertical bits, so the test says nothing about vertical alignment.
        QCOMPARE(exposure->textAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(exposure->toolTip(0), "Double-click to adjust");
        QCOMPARE(tree.settingFromItem(exposure), model->findByKey("exposure"));
        QCOMPARE(tree.topLevelSettingFromItem(exposure), model->findByKey("bundle_tone"));
        QCOMPARE(itemNamed(tree, "Clarity")->flags(), Qt::NoItemFlags);
        QCOMPARE(exposure->flags(), Qt::ItemIsEnabled);
        tree.setModel(nullptr);
        QCOMPARE(model->RefCount(), 1);
    }

    // The group is the nearest enclosing one, with placeholders passed over. A value directly in a
    // bundle gets an empty group, except in the transform bundle, where "Rotate" gets
    // group_transform; a real group there, as for "Angle", keeps its own key.
    void doubleClickNamesBundleAndGroup_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("bundle");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("group");
        QTest::newRow("value in a group") << "Exposure"
                                          << "bundle_tone" << 2 << "group_light";
        QTest::newRow("below a placeholder") << "Shadows"
                                             << "bundle_tone" << 2 << "group_light";
        QTest::newRow("the placeholder") << "Details"
                                         << "bundle_tone" << 2 << "group_light";
        QTest::newRow("bundle alone") << "Clarity"
                                      << "bundle_tone" << 2 << "";
        QTest::newRow("transform") << "Rotate"
                                   << "bundle_transform" << 0 << "group_transform";
        QTest::newRow("group in transform") << "Angle"
                                            << "bundle_transform" << 0 << "group_crop";
    }

    void doubleClickNamesBundleAndGroup()
    {
        QFETCH(QString, item);
        QFETCH(QString, bundle);
        QFETCH(int, index);
        QFETCH(QString, group);
        VeskDisplaySettingsTreeWidget tree;
        tree.setColumnCount(2);
        const auto model = makeModel();
        tree.setModel(model.get());
        tree.expandAll();

        QSignalSpy chosen(&tree, &VeskDisplaySettingsTreeWidget::displaySettingChosen);
        QTreeWidgetItem* target = itemNamed(tree, item);
        // expandAll() has opened the rows with children, so for "Details" a double click that
        // toggled expansion would show as a change.
        const bool expanded = target->isExpanded();
        // Offscreen, QTreeView takes QTest's double click for a second press; the signal stands in for it.
        Q_EMIT tree.itemDoubleClicked(target, 0);
        QCOMPARE(chosen.size(), 1);
        const auto path = chosen.first().first().value<VXCoreStackPath>();
        QCOMPARE(path.bundleID(), bundle);
        QCOMPARE(path.bundleIndex(), index);
        QCOMPARE(path.groupID(), group);
        QCOMPARE(target->isExpanded(), expanded);
        QVERIFY(!tree.expandsOnDoubleClick());
    }

    void expandedGroupsOpenInTheNextTree()
    {
        const auto model = makeModel();
        {
            // This tree is destroyed before the next one exists, and the next gets a model of its
            // own. What carries over can therefore hang on neither the widget nor the model
            // object.
            VeskDisplaySettingsTreeWidget first;
            first.setModel(model.get());
            itemNamed(first, "Tone")->setExpanded(true);
            itemNamed(first, "Light")->setExpanded(true);
            // The last change counts: "Light" was opened and closed again, so it must come up
            // closed.
            itemNamed(first, "Light")->setExpanded(false);
            itemNamed(first, "Transform")->setExpanded(false);
        }
        VeskDisplaySettingsTreeWidget second;
        const auto other = makeModel();
        second.setModel(other.get());
        QVERIFY(itemNamed(second, "Tone")->isExpanded());
        QVERIFY(!itemNamed(second, "Light")->isExpanded());
        QVERIFY(!itemNamed(second, "Transform")->isExpanded());
        // The expansion state outlives the tree, so closing "Tone" keeps it from coming up
        // expanded in a later tree.
        itemNamed(second, "Tone")->setExpanded(false);
    }

    void heightIsNineRows()
    {
        QWidget window;
        auto& tree = *new VeskDisplaySettingsTreeWidget(&window);
        window.resize(300, 400);
        QVERIFY(Test::showAndActivate(window));
        // Without a model there are no rows to measure, and the tree takes no height at all.
        QCOMPARE(tree.bestHeight(), 0);
        QCOMPARE(tree.maximumHeight(), 0);

        // A tree that is already shown takes its height from the model that comes later.
        const auto model = makeModel();
        tree.setModel(model.get());
        // The row height depends on font and theme, so it is measured. A row of 20 pixels gives a
        // height of 180, although this model has just two top-level rows.
        const int row = tree.calculateItemHeight(tree.topLevelItem(0));
        QVERIFY(row > 0);
        QCOMPARE(tree.bestHeight(), 9 * row);
        QCOMPARE(tree.maximumHeight(), 9 * row);
        QCOMPARE(tree.sizeHint().height(), 9 * row);

        // A model whose entries are all hidden counts as empty, so the height must fall back from
        // nine rows to 0.
        auto hiddenOnly = makeRef<VXCoreStackPresetSettingModel>();
        hiddenOnly->addChild("Hidden", "", "bundle_x")->setHidden(true);
        tree.setModel(hiddenOnly.get());
        QCOMPARE(tree.topLevelItemCount(), 0);
        QCOMPARE(tree.minimumSizeHint().height(), 0);
        // Showing the tree again must not bring the nine-row height back.
        tree.hide();
        tree.show();
        QCOMPARE(tree.maximumHeight(), 0);
    }
};

} // namespace

VX_TEST_SUITE(DisplaySettingsTreeTest)
#include "DisplaySettingsTreeTest.moc"
