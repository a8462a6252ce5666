#include <vxwidgets/presets/dialogs/VeskNDSettingsFooter_p.h>

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/presets/dialogs/VeskNDSettingsSelectPane_p.h>

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>

Forms::Item VeskNDSettingsFooter::build(const Shape& inShape)
{
    using namespace Forms;
    const auto text = [&inShape](const char* inText) { return QCoreApplication::translate(inShape.context, inText); };
    // clang-format off
    Item row = make(widget, "widget").containing(
        Row{name("horizontalLayout"), store(horizontalLayout), margins(0),
            make(mButtonAll, "mButtonAll", text("All")),
            make(mButtonNone, "mButtonNone", text("None")),
            make(mButtonExpand, "mButtonExpand", text("Expand")),
            make(mButtonCollapse, "mButtonCollapse", text("Collapse")),
            Item(spacer(inShape.spacer.width(), inShape.spacer.height(), QSizePolicy::Expanding, QSizePolicy::Minimum))
                .stretched(inShape.spacerStretch),
            make(mButtonCancel, "mButtonCancel", text("Cancel")),
            make(mButtonOK, "mButtonOK", text(inShape.confirm)),
        });
    // clang-format on
    if (inShape.spacing >= 0)
        horizontalLayout->setSpacing(inShape.spacing);
    for (VeskButton* button : {mButtonAll, mButtonNone, mButtonExpand, mButtonCollapse, mButtonCancel, mButtonOK})
        button->setMinimumSize(0, 20);
    // Return presses the confirming button only; it becomes the default in connectTo().
    mButtonOK->setAutoDefault(false);
    return row;
}

void VeskNDSettingsFooter::connectTo(QDialog* inDialog, VeskNDSettingsSelectPane* inPane) const
{
    // A dialog takes note of its default button only when the button is already inside it. Made the default while the
    // row was still being built, it would lose that at the first show to the first auto-default button, All.
    Q_ASSERT(mButtonOK->window() == inDialog);
    mButtonOK->setDefault(true);
    // Through the virtual functions, so that the dialogs' checks run.
    QObject::connect(mButtonOK, &VeskButton::clicked, inDialog, [inDialog] { inDialog->accept(); });
    QObject::connect(mButtonCancel, &VeskButton::clicked, inDialog, [inDialog] { inDialog->reject(); });
    QObject::connect(mButtonAll, &VeskButton::clicked, inPane, &VeskNDSettingsSelectPane::checkAll);
    QObject::connect(mButtonNone, &VeskButton::clicked, inPane, &VeskNDSettingsSelectPane::uncheckAll);
    QObject::connect(mButtonExpand, &VeskButton::clicked, inPane, &VeskNDSettingsSelectPane::expandAll);
    QObject::connect(mButtonCollapse, &VeskButton::clicked, inPane, &VeskNDSettingsSelectPane::collapseAll);
}

QList<QWidget*> VeskNDSettingsFooter::settingsButtons() const
{
    return {mButtonAll, mButtonNone, mButtonExpand, mButtonCollapse};
}

Forms::Item settingsLine(QFrame*& outLine, const char* inObjectName)
{
    Forms::Item item = Forms::make(outLine, inObjectName);
    outLine->setFrameShape(QFrame::HLine);
    outLine->setFrameShadow(QFrame::Plain);
    return item;
}
