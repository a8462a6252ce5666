/*
 * Builds the ready-made tool buttons in bulk and one at a time, and checks what a user would see
 * of them: icons, tips, texts, signals and reactions to mouse and keys. Most checks compare icons
 * as images through faceOf, so two buttons count as alike when their pixels match, whatever
 * resource the icons came from. Buttons made by create belong to a parent widget on the test's
 * stack and go away with it. The interaction tests send events, record emitted signals in a list
 * or spy, and compare that record with the exact expected sequence, so a surplus signal fails as
 * surely as a missing one.
 */
#include <support/Input.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <vxcore/platform/VXPluginIDs.h>
#include <vxwidgets/controls/toolbuttons/VeskDisplayModeToolButton.h>
#include <vxwidgets/controls/toolbuttons/VeskExportOptionButton.h>
#include <vxwidgets/controls/toolbuttons/VeskModuleButton.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>

namespace {

// Expands to one new button for each type argument, in the order written. The parent owns them
// all, so the returned pointers are good only while inParent lives.
template <typename... Buttons>
QList<VeskToolButton*> create(QWidget* inParent)
{
    return {new Buttons(inParent)...};
}

// Renders the icon at the size the button itself asks for. A button without an icon gives a null
// image, which callers use to tell a missing icon from a wrong one.
QImage faceOf(const QAbstractButton& inButton)
{
    return inButton.icon().pixmap(inButton.iconSize()).toImage();
}

class ToolButtonFamilyTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    // A new button class belongs in one of the two lists below. Both lists are held to having
    // distinct icons, but only the first must also carry a picture, a text and a link for the
    // large tip.
    void everyButtonHasItsOwnFaceAndEveryToolAWholeTip()
    {
        QWidget parent;
        const auto tools =
            create<VeskAdjustableGradientToolButton, VeskAdjustmentBrushToolButton, VeskAIQuickMaskToolButton,
                   VeskBlurBrushToolButton, VeskBrivantBrushToolButton, VeskBrivantEraserToolButton,
                   VeskChiselBrushToolButton, VeskCloneStampToolButton, VeskCropToolButton,
                   VeskGenerativeEraserToolButton, VeskHealingBrushToolButton, VeskLineMaskToolButton,
                   VeskLiquifyBloatToolButton, VeskLiquifyPinchToolButton, VeskLiquifyToolButton,
                   VeskMaskingBrushToolButton, VeskMaskingGradientLinearToolButton, VeskMaskingGradientRadialToolButton,
                   VeskMoveToolButton, VeskOmnicutToolButton, VeskPortraitToolButton, VeskQuickMaskToolButton,
                   VeskRefineBrushToolButton, VeskRetouchToolButton, VeskSegmentAnythingMaskToolButton,
                   VeskSegmentAnythingToolButton, VeskTextToolButton, VeskZoomToolButton>(&parent);
        const auto others =
            create<VeskCameraCenteringToolButton, VeskCenteringToolButton, VeskDropperToolButton, VeskFaceToolButton,
                   VeskLightSourceCenteringToolButton, VeskPanToolButton, VeskQuickMaskBoxToolButton,
                   VeskSkinRefineToolButton, VeskTrimToolButton, VeskAddToolButton, VeskBlendToolButton,
                   VeskCopyToolButton, VeskDeleteToolButton, VeskFillLayerToolButton, VeskMergeLayersToolButton,
                   VeskReorderToolButton, VeskResetToolButton, VeskSmartLayerToolButton, VeskCompareViewToolButton,
                   VeskDetailViewToolButton, VeskFilmstripViewToolButton, VeskGridViewToolButton, VeskMapViewToolButton,
                   VeskMaskPreviewToolButton, VeskQVBToolButton, VeskSoftProofToolButton, VeskDislikeToolButton,
                   VeskLikeToolButton, VeskRotateClockwiseToolButton, VeskRotateCounterClockwiseToolButton,
                   VeskStarToolButton, VeskBackButton, VeskLeftArrowToolButton, VeskRightArrowToolButton>(&parent);

        QList<QImage> faces;
        for (const VeskToolButton* button : tools + others) {
            // Qt draws an arrow type in place of the icon, so for these buttons the icon says
            // nothing about what is seen.
            if (button->arrowType() != Qt::NoArrow)
                continue;
            const QImage face = faceOf(*button);
            // The lookup compares pixels, so when two classes share a picture the later one in the
            // list is reported, by class name.
            QVERIFY2(!face.isNull() && !faces.contains(face), button->metaObject()->className());
            faces.append(face);
        }
        // These two need whole tips as well, but they stay out of the icon comparison above and
        // the plain tip check below.
        for (const VeskToolButton* tool : tools + create<VeskShareToolButton, VeskExportToolButton>(&parent)) {
            const char* name = tool->metaObject()->className();
            QVERIFY2(QFile::exists(tool->toolTipImage().replace(".gif", "@2x.gif")), name);
            QVERIFY2(!tool->toolTipDetailed().isEmpty() && tool->toolTipUrl().startsWith("https://"), name);
        }
        for (const VeskToolButton* tool : tools) {
            const QString keys = tool->shortcut().toString(QKeySequence::NativeText);
            // The plain tip exists only for a tool with a shortcut. A tool named Zoom with the key
            // Z would read "Zoom (Z)"; without a key the tip stays empty, though the tool has a
            // name.
            QCOMPARE(tool->toolTip(), keys.isEmpty() ? QString() : tool->toolName() + " (" + keys + ")");
        }
    }

    /// The buttons under a list of layers stand in one row, each showing its icon at the size that it asks for. The
    /// suite runs this once more on a dense screen.
    void layerButtonsShareOneWeightAndSize()
    {
        QWidget parent;
        const qreal ratio = parent.devicePixelRatioF();
        QList<std::pair<QString, QImage>> shown;
        for (const VeskToolButton* button :
             create<VeskAddToolButton, VeskCopyToolButton, VeskDeleteToolButton, VeskFillLayerToolButton,
                    VeskMergeLayersToolButton, VeskResetToolButton, VeskSmartLayerToolButton>(&parent)) {
            // Passing the ratio asks for device pixels: an icon size of 24 by 24 at ratio 2 is
            // requested as 48 by 48. Without it a dense run could compare pictures of the wrong
            // resolution.
            const QPixmap face = button->icon().pixmap(button->iconSize(), ratio);
            shown.append({button->metaObject()->className(), face.toImage()});
        }
        // An empty answer means that the icons match. Otherwise the text says what differs and
        // becomes the failure message, with the class names given above as labels.
        const QString uneven = Test::unevenInk(shown, ratio, 20);
        QVERIFY2(uneven.isEmpty(), qPrintable(uneven));
    }

    void maskButtonIgnoresRightClicksAndReportsHovering()
    {
        QWidget window;
        auto* button = new VeskMaskToolButton(&window);
        QSignalSpy pressed(button, &QAbstractButton::pressed);
        // Built by hand so that its accepted flag can be read after delivery. A plain Qt button
        // ignores a right press, which would then travel on to the parent window; this button has
        // to swallow it without emitting pressed.
        QMouseEvent rightPress(QEvent::MouseButtonPress, {4, 4}, {4, 4}, Qt::RightButton, Qt::RightButton, {});
        QApplication::sendEvent(button, &rightPress);
        QVERIFY(rightPress.isAccepted() && pressed.isEmpty());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(pressed.size(), 1);

        QStringList log;
        connect(button, &VeskMaskToolButton::mouseEnter, this, [&] { log << "enter"; });
        connect(button, &VeskMaskToolButton::mouseEnterDelayed, this, [&] { log << "rest"; });
        connect(button, &VeskMaskToolButton::mouseLeave, this, [&] { log << "leave"; });
        Test::sendEnter(button);
        Test::sendLeave(button);
        // Leaving must cancel the pending delayed signal, so "rest" may not turn up during these
        // 30 ms. Only the second stay is long enough, which gives enter, leave, enter, rest.
        QVERIFY(!QTest::qWaitFor([&] { return log.contains("rest"); }, 30));
        Test::sendEnter(button);
        QTRY_COMPARE(log, QStringList({"enter", "leave", "enter", "rest"}));

        const QImage face = faceOf(*button);
        // The icon is emptied first so that resetIcon has something to restore; otherwise a reset
        // that did nothing would pass.
        button->setIcon({});
        button->resetIcon();
        QCOMPARE(faceOf(*button), face);
    }

    void facesFollowTheirState()
    {
        VeskDisclosureButton disclosure;
        QCOMPARE(disclosure.arrowType(), Qt::RightArrow);
        disclosure.click();
        QCOMPARE(disclosure.arrowType(), Qt::DownArrow);

        VeskDoubleArrowButton arrows;
        // A new button already shows the face of state true, which is why setting true at the end
        // must bring this very image back.
        const QImage left = faceOf(arrows);
        arrows.setDoubleArrowState(false);
        QVERIFY(faceOf(arrows) != left);
        arrows.setDoubleArrowState(true);
        QCOMPARE(faceOf(arrows), left);

        VeskTobIconButton quiet;
        QSignalSpy toggled(&quiet, &QAbstractButton::toggled);
        // The checked state changes without a toggled signal, and the blocking must end with the
        // call, or later clicks would go unheard by every listener.
        quiet.setCheckedAndBlockSignals(true);
        QVERIFY(quiet.isChecked() && toggled.isEmpty() && !quiet.signalsBlocked());
    }

    // While the button is held, its text tells the state that letting go would produce. The first
    // press on the unchecked button already reads "Original", and the release keeps it.
    void previewButtonNamesWhatAReleaseWouldLeave()
    {
        VeskPreviewOriginalButton button;
        button.show();
        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(button.text(), "Original");
        QTest::mouseRelease(&button, Qt::LeftButton);
        QCOMPARE(button.text(), "Original");

        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(button.text(), "Preview");
        // Off the button a release no longer toggles, so the text returns from "Preview" to
        // "Original" and the button stays checked. The move has to come before the release,
        // because it is what takes the pointer off the button.
        Test::moveMouse(&button, {-20, -20}, Qt::LeftButton);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, {-20, -20});
        QCOMPARE(button.text(), "Original");
        QVERIFY(button.isChecked());
    }

    // The personality decides the icon whenever one is given, and the plugin's icon serves only
    // when there is none. An unknown personality yields no icon at all; it does not fall back to
    // the plugin.
    void moduleIconComesFromThePersonalityFirst()
    {
        const std::string browse = VXUtilsCFStringToStdString(kVXRUXPluginIDCindral);
        const std::string sky = VXUtilsCFStringToStdString(kVXRUXPluginIDVantor);
        const auto face = [](const std::string& inPlugin, const std::string& inPersonality) {
            return faceOf(VeskModuleButton(inPlugin, inPersonality));
        };
        QVERIFY(face(browse, {}) != face(sky, {}));
        QCOMPARE(face(browse, sky), face(sky, {}));
        QVERIFY(face(browse, "unknown").isNull());
    }

    void sharedShortcutClicksTheUncheckedModule()
    {
        QWidget window;
        QList<VeskModuleButton*> modules;
        for (const char* id : {"first", "second"}) {
            modules.append(new VeskModuleButton(id, true, {}));
            // The button is made without a parent here. Putting it in the window gives it an owner
            // and lets both shortcuts compete within one window, which makes the key ambiguous to
            // Qt.
            modules.last()->setParent(&window);
            modules.last()->setShortcut(Qt::Key_D);
        }
        modules[0]->setChecked(true);
        // Shortcuts bound to a window fire only while that window is active.
        QVERIFY(Test::showAndActivate(window));
        // The first module starts out checked. Across two presses the second one must become
        // checked and neither may be switched off, which a plain toggle on each press would do.
        QTest::keyClick(&window, Qt::Key_D);
        QTest::keyClick(&window, Qt::Key_D);
        QVERIFY(modules[0]->isChecked() && modules[1]->isChecked());
    }

    void displayModeCyclesAndIgnoresUnknownModes()
    {
        const auto single = static_cast<VXPreviewDisplayMode>(0x6453696E);
        const auto split = static_cast<VXPreviewDisplayMode>(0x64537048);
        VeskDisplayModeToolButton button;
        QList<VXPreviewDisplayMode> modes;
        connect(&button, &VeskDisplayModeToolButton::displayModeActivated, this,
                [&](VXPreviewDisplayMode inMode) { modes.append(inMode); });
        const QImage singleFace = faceOf(button);

        for (int click = 0; click < 3; ++click)
            button.click();
        QVERIFY(faceOf(button) != singleFace);
        // Three clicks have led to split, single, split, so asking for split again changes nothing
        // and emits nothing. The unknown mode is dropped too. Only the step back to single adds an
        // entry, the fourth.
        button.setDisplayMode(split);
        button.setDisplayMode(static_cast<VXPreviewDisplayMode>(7));
        button.setDisplayMode(single);
        QCOMPARE(modes, QList({split, single, split, single}));
        QCOMPARE(faceOf(button), singleFace);
    }

    void exportClickRepeatsTheOptionChosenByHolding()
    {
        VeskExportOptionButton button;
        QVERIFY(Test::showAndActivate(button));
        QList<VeskExportOptionButton::Option> exports;
        connect(&button, &VeskExportOptionButton::exportOptionSelectedSignal, this,
                [&](VeskExportOptionButton::Option inOption) { exports.append(inOption); });
        // A short click exports at once with the option a new button starts with, which is the
        // background one.
        QTest::mouseClick(&button, Qt::LeftButton);

        QMenu* menu = button.menu();
        QAction* now = menu->actions().last();
        // aboutToShow is emitted before the menu is on screen, so the release is queued to arrive
        // once the menu is open. It lands on the last action, as if the user had held the button
        // and let go there.
        connect(
            menu, &QMenu::aboutToShow, this,
            [&] { QTest::mouseRelease(menu, Qt::LeftButton, {}, menu->actionGeometry(now).center()); },
            Qt::QueuedConnection);
        QTest::mousePress(&button, Qt::LeftButton);
        QTRY_VERIFY(now->isChecked());
        QVERIFY(!menu->isVisible() && !menu->actions().first()->isChecked());

        QTest::mouseClick(&button, Qt::LeftButton);
        // Two clicks, two exports: the choice made in the menu adds none of its own but sets what
        // the next click does.
        QCOMPARE(exports,
                 QList({VeskExportOptionButton::ExportInBackgroundOption, VeskExportOptionButton::ExportNowOption}));
        QVERIFY(now->isChecked());
    }

    void draggingOffTheExportButtonCallsTheExportOff()
    {
        VeskExportOptionButton button;
        const QSignalSpy exports(&button, &VeskExportOptionButton::exportOptionSelectedSignal);
        const QPoint outside(-20, -20);
        QTest::mousePress(&button, Qt::LeftButton);
        // A move carries no button of its own, so the held left button is given in the state
        // argument. Without that the button would not take it as a drag.
        QMouseEvent move(QEvent::MouseMove, outside, button.mapToGlobal(outside), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&button, &move);
        // The button must come up during the drag, before the release, so that the release outside
        // finds nothing to complete.
        QVERIFY(!button.isDown());
        QTest::mouseRelease(&button, Qt::LeftButton, {}, outside);
        QCOMPARE(exports.size(), 0);
    }
};

} // namespace

// The class has Q_OBJECT inside a .cpp file, so its moc output must be included after the class
// definition, as below.
VX_TEST_SUITE(ToolButtonFamilyTest)
#include "ToolButtonFamilyTest.moc"
