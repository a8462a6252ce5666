/*
 * Checks the widget that selects metadata blocks and the pane that shows file facts. The block
 * tests click check boxes or call setters, then compare the selection as a row of digits, the
 * state of the master box and the number of change signals. A block can be chosen and hidden at
 * once, so what is stored and what is reported may differ. The pane test walks the form row by
 * row, fills in values and clears them again.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/browse/info/VeskInfoBrowser.h>
#include <vxwidgets/browse/info/VeskMetaDataBlockSelectionWidget.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>

#include <QFormLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

using Blocks = VXExploreMetadataBlocks;

/// The selected flags as a row of digits, in the order of the blocks.
QString digits(const Blocks& inBlocks)
{
    // The position in the text is the block's index: selecting block 4 alone gives "00001000000".
    QString text;
    for (const bool flag : inBlocks.flags)
        text += flag ? u'1' : u'0';
    return text;
}

class InfoTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void blockBoxesSelectAndTheMasterFollows()
    {
        VeskMetaDataBlockSelectionWidget widget;
        QSignalSpy changed(&widget, &VeskMetaDataBlockSelectionWidget::selectedBlocksChanged);
        auto* all = widget.findChild<VeskCheckBox*>("mAllSettings");
        QVERIFY(Test::showAndActivate(widget));
        // Eleven boxes for the blocks and one master box.
        QCOMPARE(widget.findChildren<VeskCheckBox*>().size(), 12);
        for (VeskCheckBox* box : widget.findChildren<VeskCheckBox*>())
            QVERIFY(box->isVisible() && box->checkState() == Qt::Unchecked);
        QCOMPARE(all->text(), "All Metadata");
        // A single "&" in a button text marks a shortcut letter, so it is doubled to appear as
        // "Ratings & Labels".
        QCOMPARE(widget.findChild<VeskCheckBox*>("mRatingsLabels")->text(), "Ratings && Labels");
        QCOMPARE(digits(widget.selectedBlocks()), "00000000000");
        QCOMPARE(widget.visibleBlocks(), Blocks::all(true));

        // GPS stands fourth on screen but is block 4, after User Comment.
        QTest::mouseClick(widget.findChild<VeskCheckBox*>("mEXIF_GPS"), Qt::LeftButton);
        QCOMPARE(digits(widget.selectedBlocks()), "00001000000");
        QCOMPARE(changed.size(), 1);
        // One block of eleven is neither none nor all, hence the middle state.
        QCOMPARE(all->checkState(), Qt::PartiallyChecked);

        // From part of the blocks the master box selects all of them, then none.
        QTest::mouseClick(all, Qt::LeftButton);
        QCOMPARE(digits(widget.selectedBlocks()), "11111111111");
        QCOMPARE(all->checkState(), Qt::Checked);
        QVERIFY(widget.findChild<VeskCheckBox*>("mCameraInfo")->isChecked());
        QTest::mouseClick(all, Qt::LeftButton);
        QCOMPARE(digits(widget.selectedBlocks()), "00000000000");
        QCOMPARE(all->checkState(), Qt::Unchecked);
        // Three clicks, three signals: the master box changes many blocks at once but announces it
        // once.
        QCOMPARE(changed.size(), 3);
    }

    void hiddenBlocksKeepTheirChoiceButAreLeftOut()
    {
        VeskMetaDataBlockSelectionWidget widget;
        QSignalSpy changed(&widget, &VeskMetaDataBlockSelectionWidget::selectedBlocksChanged);
        auto* all = widget.findChild<VeskCheckBox*>("mAllSettings");
        Blocks visible = Blocks::all(true);
        visible[Blocks::kCameraInfo] = false;
        widget.setVisibleBlocks(visible);
        Blocks chosen = Blocks::all(true);
        chosen[Blocks::kCameraInfo] = true;
        widget.setSelectedBlocks(chosen);
        QCOMPARE(changed.size(), 1);
        // The camera block is last in the row. It was chosen, but it reads 0 while hidden.
        QCOMPARE(digits(widget.selectedBlocks()), "11111111110");
        // The master box counts visible blocks only: ten of ten are selected, so it is fully
        // checked.
        QCOMPARE(all->checkState(), Qt::Checked);
        QVERIFY(!widget.findChild<VeskCheckBox*>("mCameraInfo")->isVisibleTo(&widget));

        // Setting the same choice again is no change and sends no signal.
        widget.setSelectedBlocks(chosen);
        // Showing the camera block again brings its stored choice back, so its digit turns to 1.
        // No signal announces this, although selectedBlocks() now returns something else.
        widget.setVisibleBlocks(Blocks::all(true));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(digits(widget.selectedBlocks()), "11111111111");

        // With nothing offered, none of none is all.
        widget.setVisibleBlocks(Blocks::all(false));
        widget.selectNone();
        QCOMPARE(all->checkState(), Qt::Checked);
        QCOMPARE(changed.size(), 2);
        // The choice is already empty, so the second call stays silent.
        widget.selectNone();
        QCOMPARE(changed.size(), 2);
        // A signal is sent even though no block is visible and the reported digits stay at 0. A
        // receiver cannot assume that selectedBlocks() differs after each signal.
        widget.selectAll();
        QCOMPARE(changed.size(), 3);
        QCOMPARE(digits(widget.selectedBlocks()), "00000000000");
    }

    void infoPaneShowsValuesAsPlainText()
    {
        VeskInfoBrowser pane;
        QCOMPARE(pane.windowTitle(), "File Info");
        const QStringList captions{"Captured", "Modified", "Color Space", "Exposure", "File Size"};
        const QStringList captionNames{"mBrCR", "mBrMod", "mBrCS", "mBrExp", "mBrSz"};
        const QStringList valueNames{"mBrCaptureTimeLabel", "mBrModifiedTimeLabel", "mBrColorSpaceLabel",
                                     "mBrExposureLabel", "mBrDiskFileSizeLabel"};
        // The captions and values sit in the two columns of a form, in this order.
        auto* form = pane.findChild<QFormLayout*>("formLayout");
        QVERIFY(form);
        QCOMPARE(form->rowCount(), int(captions.size()));
        QCOMPARE(form->fieldGrowthPolicy(), QFormLayout::ExpandingFieldsGrow);
        for (int row = 0; row < form->rowCount(); ++row) {
            // itemAt() gives the item of one cell, and qobject_cast yields null for a widget that
            // is not a QLabel, which the check below catches.
            auto* caption = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
            auto* value = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::FieldRole)->widget());
            QVERIFY(caption && value);
            QCOMPARE(caption->objectName(), captionNames[row]);
            QCOMPARE(caption->text(), captions[row]);
            QCOMPARE(value->objectName(), valueNames[row]);
            QVERIFY(value->text().isEmpty());
        }

        pane.setCreated("<b>12 May</b>");
        pane.setLastModified("13 May");
        pane.setColorSpace("sRGB");
        pane.setFileSize("2.4 MB");
        // The flag turns italics on, and the next call must turn them off again: the font may not
        // keep the style of the previous value.
        pane.setExposure("1/250 s", true);
        auto* exposure = pane.findChild<QLabel*>("mBrExposureLabel");
        QVERIFY(exposure->font().italic());
        pane.setExposure("1/125 s", false);
        QVERIFY(!exposure->font().italic());
        QCOMPARE(exposure->text(), "1/125 s");

        // Markup in a value is shown, not obeyed.
        QVERIFY(Test::showAndActivate(pane));
        auto* created = pane.findChild<QLabel*>("mBrCaptureTimeLabel");
        QCOMPARE(created->textFormat(), Qt::PlainText);
        // Shown literally, the text includes the seven characters of the two tags. Read as markup,
        // it would be about as wide as "12 May"; the 10 extra pixels keep a small margin from
        // passing for the tags.
        QVERIFY(created->sizeHint().width() > QFontMetrics(created->font()).horizontalAdvance("12 May") + 10);

        // Only the values are emptied; the captions stay, as the last check shows for "Color
        // Space".
        pane.clear();
        for (const QString& name : valueNames)
            QVERIFY(pane.findChild<QLabel*>(name)->text().isEmpty());
        QCOMPARE(pane.findChild<QLabel*>("mBrCS")->text(), "Color Space");
    }
};

} // namespace

VX_TEST_SUITE(InfoTest)
#include "InfoTest.moc"
