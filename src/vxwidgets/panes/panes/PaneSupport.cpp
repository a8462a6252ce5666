/*
 * Gives the parts of a pane a common look and behaviour: one frame can follow another, the
 * keyboard and the pointer can be tested, and the row of widgets in a header is built in one
 * place. A HeaderForm makes its row in the constructor and keeps pointers to the widgets. Its
 * restyle() reads the header's style, border and state at the time of the call, so it has to be
 * called again when one of them changes.
 */
#include <vxwidgets/panes/panes/PaneSupport_p.h>

#include <vxcore/shortcuts/VXKeySequence.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/frames/VeskFramePane.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QGuiApplication>

namespace PaneSupport {

void followPane(const VeskFramePane& inPane, VeskFramePane& ioPart)
{
    // The current values are copied first because the signals report only later changes. The link
    // runs one way, from pane to part, and Qt drops it when either is deleted.
    ioPart.setPaneStyle(inPane.paneStyle());
    ioPart.setPaneBorderStyle(inPane.paneBorderStyle());
    ioPart.setPaneState(inPane.paneState());
    QObject::connect(&inPane, &VeskFramePane::paneStyleChanged, &ioPart, &VeskFramePane::setPaneStyle);
    QObject::connect(&inPane, &VeskFramePane::paneBorderStyleChanged, &ioPart, &VeskFramePane::setPaneBorderStyle);
    QObject::connect(&inPane, &VeskFramePane::paneStateChanged, &ioPart, &VeskFramePane::setPaneState);
}

bool isExpandSiblingModifierHeld()
{
    // Asks the system for the keys held now instead of those known from the last event;
    // testFlags() wants all keys of the combination.
    return QGuiApplication::queryKeyboardModifiers().testFlags(VXKeySequence::kPaneHeaderExpandSiblingModifier);
}

bool isUnderPointer(const QWidget& inWidget)
{
    // Only the rectangle counts, so a pointer over something that covers the widget still
    // qualifies.
    return inWidget.rect().contains(inWidget.mapFromGlobal(QCursor::pos()));
}

HeaderForm::HeaderForm(VeskFramePane& ioHeader)
    : header(ioHeader)
{
    using namespace Forms;
    // clang-format off
    Row{name("horizontalLayout"), store(mainLayout), margins(0), spacing(0),
        make(disclosureButton, "mDisclosureButton"),
        make(leftContainer, "mHeaderContainer").containing(
            Row{name("mLeftControlsLayout"), store(leftLayout), margins(6, 0, 4, 0), spacing(2),
                make(onOffCheckBox, "mOnOffCheckBox"),
            }),
        make(label, "mHeaderLabel"),
        make(rightContainer, "mControlContainer").containing(
            Row{name("mRightControlsLayout"), store(rightLayout), margins(0, 0, 6, 0), spacing(2),
                spacer(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum),
            }),
    }.attachTo(&ioHeader);
    // clang-format on

    disclosureButton->setIconSize({16, 16});
    disclosureButton->setButtonStyle(VeskToolButton::IconOnOffStyle);
    disclosureButton->hide();
    onOffCheckBox->setMinimumHeight(22);
    // Names are shown as typed, even if they contain markup.
    label->setTextFormat(Qt::PlainText);
    label->setElideMode(Qt::ElideMiddle);
    // After a check box, this starts the title where the indented controls below it start.
    label->setContentsMargins(6, 0, 0, 0);
    // In a narrow panel it is the title that gives way, not the controls.
    label->setMinimumWidth(1);
}

void HeaderForm::restyle(VeskPalette::PaletteRole inTitleRole) const
{
    // A borderless sub-pane has no highlighted face for highlighted text to stand on.
    const bool staysPlain =
        inTitleRole == VeskPalette::SubPaneHeaderText && header.paneBorderStyle() == VeskFramePane::PaneBorderStyleNone;
    // For a sub-pane title without a border, Highlighted becomes Normal; with a border it stays
    // Highlighted. Other groups are kept.
    VeskPalette::PaletteGroup group = header.panePaletteGroup();
    if (staysPlain && group == VeskPalette::Highlighted)
        group = VeskPalette::Normal;
    VeskStyleTheme::instance().adjustFontAndTextColor(group, inTitleRole, label);

    const bool standard = header.paneStyle() == VeskFramePane::PaneStyleStandard;
    onOffCheckBox->setPresentationMode(standard ? VeskCheckBox::SwitchMode : VeskCheckBox::CheckboxMode);
}

} // namespace PaneSupport
