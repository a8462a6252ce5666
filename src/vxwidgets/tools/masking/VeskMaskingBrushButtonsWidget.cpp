/*
 * Builds a row of three icon buttons, pushed to the right by a spacer, and passes each click on as
 * a signal of the row. It keeps no state of the mask, and a host that needs to know whether a
 * button is checked must track that through the clicks.
 */
#include <vxwidgets/tools/masking/VeskMaskingBrushButtonsWidget.h>

#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/theme/Forms_p.h>

namespace {

constexpr QSize kIconSize(12, 12);

} // namespace

VeskMaskingBrushButtonsWidget::VeskMaskingBrushButtonsWidget(QWidget* inParent)
    : QWidget(inParent)
{
    // The form creates the buttons, so it must come before the connections. clicked() comes from a
    // click and not from setChecked(), so a change of state made by code is not reported.
    buildForm();
    connect(mInvertButton, &QAbstractButton::clicked, this, &VeskMaskingBrushButtonsWidget::invertClicked);
    connect(mResetButton, &QAbstractButton::clicked, this, &VeskMaskingBrushButtonsWidget::resetClicked);
    connect(mShowButton, &QAbstractButton::clicked, this, &VeskMaskingBrushButtonsWidget::showMaskClicked);
}

void VeskMaskingBrushButtonsWidget::buildForm()
{
    using namespace Forms;
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    // clang-format off
    Row{name("horizontalLayout"), margins(0), spacing(6),
        spacer(50, 0, QSizePolicy::Expanding, QSizePolicy::Minimum),
        make(mShowButton, "mShowButton"),
        make(mInvertButton, "mInvertButton"),
        make(mResetButton, "mResetButton"),
    }.attachTo(this);
    // clang-format on

    const std::tuple<VeskToolButton*, VeskToolButton::ButtonImage, QString> buttons[] = {
        {mInvertButton, VeskToolButton::MaskInspectInvert, tr("Invert the mask")},
        {mResetButton, VeskToolButton::MaskInspectReset, tr("Reset the mask")},
        {mShowButton, VeskToolButton::MaskInspectView, tr("Show the mask")},
    };
    // The table holds copies of the pointers, so it has to follow the row that creates the
    // buttons. Its order has no effect on the row's.
    for (const auto& [button, image, toolTip] : buttons) {
        button->setButtonImage(image);
        button->setIconSize(kIconSize);
        button->setToolTip(toolTip);
    }
    // Reset is a command; showing and inverting are states that the host may keep.
    mResetButton->setCheckable(false);
}

void VeskMaskingBrushButtonsWidget::showEvent(QShowEvent* inEvent)
{
    QWidget::showEvent(inEvent);
}

#include "moc_VeskMaskingBrushButtonsWidget.cpp"
