/*
 * Lays out one labelled menu button, with an expanding spacer after it that takes the spare width.
 * The menu gets no entries here; they are added through styleMenuPopup().
 */
#include <vxwidgets/tools/masking/VeskMaskingBrushStyleWidget.h>

#include <vxwidgets/controls/choices/VeskLabeledPopupMenuButton.h>
#include <vxwidgets/theme/Forms_p.h>

VeskMaskingBrushStyleWidget::VeskMaskingBrushStyleWidget(QWidget* inParent)
    : VeskPaneControlsWidget(inParent)
{
    using namespace Forms;
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // clang-format off
    Row{name("horizontalLayout"), margins(0), spacing(0),
        make(mStyleMenuPopup, "mStyleMenuPopup"),
        spacer(20, 0, QSizePolicy::Expanding, QSizePolicy::Minimum),
    }.attachTo(this);
    // clang-format on
    mStyleMenuPopup->setLabelText(tr("Style"));
    // The background style belongs to the inner button, while the label is set on the labelled
    // wrapper.
    mStyleMenuPopup->button()->setBackgroundStyle(VeskToolButton::BackgroundStyleComboBoxStandard);
}

#include "moc_VeskMaskingBrushStyleWidget.cpp"
