/*
 * Moves the master opacity between integer percent values and the blending options item of the
 * stack behind the preview controller, which holds it as a fraction. While a value is changing it
 * goes straight to the stack and the preview is redrawn. mMasterOpacity meanwhile keeps the value
 * from before the change, so that the final value can be signalled together with the old one for
 * undo.
 */
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>

#include <vxcore/edits/VXCoreStackCtrlr.h>
#include <vxcore/edits/VXCoreStackItem.h>
#include <vxcore/view/VXCoreView.h>
#include <vxcore/view/VXCoreViewController.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>

namespace {

const QString kBlendingOptions = QStringLiteral("VXCoreFilterBlendingOptions");
const QString kOpacity = QStringLiteral("BlendingOptionsOpacity");

} // namespace

VeskHSliderEditWidgetBase* VeskPresetBrowserController::masterOpacitySlider() const
{
    return mFadeSlider;
}

VXCoreViewController* VeskPresetBrowserController::previewController() const
{
    return mPreviewController;
}

void VeskPresetBrowserController::setPreviewController(VXCoreViewController* inController)
{
    mPreviewController = inController;
}

VXCoreViewController* VeskPresetBrowserController::navViewController() const
{
    return mNavViewController;
}

void VeskPresetBrowserController::setNavViewController(VXCoreViewController* inController)
{
    mNavViewController = inController;
}

void VeskPresetBrowserController::hideFadeSlider()
{
    if (mFadeSlider)
        mFadeSlider->hide();
}

VXCoreStackItem* VeskPresetBrowserController::blendingOptionsItemFromStackCtrlr(VXCoreStackCtrlr* inStack)
{
    if (!inStack)
        return nullptr;
    VXCoreStackItem* group = inStack->nodeWithClassID(TQModel::kGroupOverallSettings);
    if (!group)
        return nullptr;
    auto* bundle = dynamic_cast<VXCoreStackBundle*>(group->nodeWithClassID(TQModel::kBundleOverallSettings));
    return bundle ? bundle->item(kBlendingOptions) : nullptr;
}

// Minus one means that the stack has no blending options item, which keeps that case apart from an
// opacity of 0.
float VeskPresetBrowserController::masterOpacity(VXCoreStackCtrlr* inStack)
{
    const VXCoreStackItem* blending = blendingOptionsItemFromStackCtrlr(inStack);
    return blending ? blending->paramFloat(kOpacity) : -1.0f;
}

void VeskPresetBrowserController::setMasterOpacity(VXCoreStackCtrlr* inStack, float inOpacity)
{
    VXCoreStackItem* blending = blendingOptionsItemFromStackCtrlr(inStack);
    if (!blending)
        return;
    blending->setParamFloat(kOpacity, inOpacity);
    if (IVXCoreStackItemChangeListener* listener = blending->changeListener())
        listener->stackItemParamChanged(blending, kOpacity);
    // inStack cannot be null here, since a null stack yields no blending item above.
    inStack->stackChanged(false);
}

VXCoreStackCtrlr* VeskPresetBrowserController::stackCtrlrFromViewController(VXCoreViewController* inController)
{
    if (!inController)
        return nullptr;
    auto* document = dynamic_cast<VXCoreStackDocCtrlr*>(inController->dataProvider());
    VXCoreStackCtrlr* target = document ? document->targetStackCtrlr() : nullptr;
    // A layer's stack hands the photo's edits to the stack that holds it.
    if (auto* layer = dynamic_cast<VXCoreStackCtrlrLayer*>(target))
        return layer->stackCtrlr();
    return target;
}

// Sets the value that the next undo step starts from; the stack itself is not written. With 0.8 in
// the stack, 0.5 gives 0.5 and a negative argument gives 0.8. Without a blending item the result
// is -1, whatever was passed.
float VeskPresetBrowserController::initMasterOpacity(float inOpacity)
{
    const float present = masterOpacity(stackCtrlrFromViewController(mPreviewController));
    mMasterOpacity = present;
    if (present >= 0.0f && inOpacity >= 0.0f) {
        mMasterOpacity = inOpacity;
        return inOpacity;
    }
    return present;
}

// Leaves mMasterOpacity untouched, because onMasterOpacityChanged still needs the value from
// before the move.
void VeskPresetBrowserController::onMasterOpacityChanging(int inValue)
{
    setMasterOpacity(stackCtrlrFromViewController(mPreviewController), float(inValue) * 0.01f);
    if (mPreviewController)
        mPreviewController->updateView(VXCoreViewUpdateInfo());
}

void VeskPresetBrowserController::onMasterOpacityChanged(int inValue)
{
    const float opacity = float(inValue) * 0.01f;
    // qFuzzyCompare is relative and does not work against 0, so both sides are raised by 1.
    if (qFuzzyCompare(opacity + 1.0f, mMasterOpacity + 1.0f))
        return;
    // Emitted before the member is overwritten: from 0.8, ending at 40 signals 0.8 and 0.4, and
    // 0.4 becomes the next old value.
    Q_EMIT newMasterOpacityUndoSignal(mMasterOpacity, opacity);
    mMasterOpacity = opacity;
}
