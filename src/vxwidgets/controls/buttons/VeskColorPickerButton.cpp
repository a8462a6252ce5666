/*
 * Keeps one display colour, which painting uses directly and color() converts to the working space
 * for callers. A click leads to showColorDialog(), which opens the palette on macOS and the modal
 * dialog elsewhere. Both feed the colours being tried to onColorChanging(). A confirmed colour
 * goes through onColorChanged(), after a pause in the palette or on accepting the modal dialog.
 */
#include <vxwidgets/controls/buttons/VeskColorPickerButton.h>

#include <vxcore/imaging/VXQtImageUtils.h>
#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/controls/base/ControlSupport_p.h>
#include <vxwidgets/theme/VXTheme.h>

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

constexpr std::chrono::milliseconds kConfirmingPause{200};

} // namespace

VeskColorPickerButton::VeskColorPickerButton(QWidget* inParent)
    : QToolButton(inParent)
    , mDialogParent(inParent)
{
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    connect(this, &QToolButton::clicked, this, &VeskColorPickerButton::showColorDialog);
    // onColorChanged() does not repaint by itself; this connection does it for every confirmed
    // colour.
    connect(this, &VeskColorPickerButton::colorChanged, this, qOverload<>(&QWidget::update));
}

VeskColorPickerButton::~VeskColorPickerButton()
{
    // The pointer is null if the palette is already gone, and deleting null does nothing.
    delete mPalette;
}

QColor VeskColorPickerButton::color() const
{
    return VXQtImageUtils::workingColorFromDisplayColor(mDisplayColor);
}

void VeskColorPickerButton::setColor(const QColor& inWorkingColor)
{
    mDisplayColor = VXQtImageUtils::displayColorFromWorkingColor(inWorkingColor);
    mHasColor = true;
    update();
    onColorChanged(mDisplayColor);
}

void VeskColorPickerButton::clearColor()
{
    mDisplayColor = QColor();
    mHasColor = false;
}

void VeskColorPickerButton::showColorDialog()
{
    if (VXQtSysInfo::isMacPlatform())
        showPalette();
    else
        runModalDialog();
}

void VeskColorPickerButton::changeEvent(QEvent* inEvent)
{
    QToolButton::changeEvent(inEvent);
    ControlSupport::passMouseThroughWhileDisabled(*this, *inEvent);
}

void VeskColorPickerButton::mouseDoubleClickEvent(QMouseEvent* inEvent)
{
    // Counted as a second click, it would open a second dialog.
    inEvent->accept();
}

void VeskColorPickerButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!isEnabled())
        painter.setOpacity(VXTheme::DISABLED_OPACITY);
    if (mHasColor)
        painter.fillRect(rect(), mDisplayColor);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void VeskColorPickerButton::onColorChanging(const QColor& inDisplayColor)
{
    // A colour that the user tries is shown, even on a swatch that had none; cancelling empties it again.
    mDisplayColor = inDisplayColor;
    mHasColor = true;
    update();
    Q_EMIT colorChanging(color());
}

void VeskColorPickerButton::onColorChanged(const QColor& inDisplayColor)
{
    // An invalid colour is dropped here without a signal.
    if (!inDisplayColor.isValid())
        return;
    mDisplayColor = inDisplayColor;
    mHasColor = true;
    Q_EMIT colorChanged(color());
}

void VeskColorPickerButton::showPalette()
{
    // At most one palette exists; deleting the old one also deletes its timer, and with it a
    // confirmation still pending.
    delete mPalette;
    mPalette = new QColorDialog(this);
    mPalette->setOption(QColorDialog::NoButtons);
    // Set before the connections below, so that the starting colour is not reported as one the
    // user tried.
    mPalette->setCurrentColor(mDisplayColor);

    auto* pause = new QTimer(mPalette);
    pause->setObjectName(QStringLiteral("mColorChangedTimer"));
    pause->setSingleShot(true);
    pause->setInterval(kConfirmingPause);
    connect(mPalette, &QColorDialog::currentColorChanged, this, &VeskColorPickerButton::onColorChanging);
    // Each change restarts the 200 ms wait: changes at 0, 100 and 250 ms give a single
    // confirmation at 450 ms.
    connect(mPalette, &QColorDialog::currentColorChanged, pause, qOverload<>(&QTimer::start));
    connect(pause, &QTimer::timeout, this, [this] { onColorChanged(mDisplayColor); });
    mPalette->show();
}

void VeskColorPickerButton::runModalDialog()
{
    const QColor before = mDisplayColor;
    const bool hadColor = mHasColor;
    // The dialog's parent, or this button, may be deleted while it runs.
    const QPointer self(this);
    const QPointer dialog(new QColorDialog(mDialogParent));
    dialog->setCurrentColor(before);
    connect(dialog, &QColorDialog::currentColorChanged, this, &VeskColorPickerButton::onColorChanging);

    // If the dialog is deleted while it runs, exec() returns Rejected, so the null pointer is not
    // dereferenced on the next line.
    const bool accepted = dialog->exec() == QDialog::Accepted;
    const QColor picked = accepted ? dialog->selectedColor() : QColor();
    delete dialog;
    if (!self)
        return;

    if (accepted) {
        onColorChanged(picked);
    } else {
        onColorChanging(before);
        // onColorChanging() has just set the flag, so it must be restored afterwards. The repaint
        // is merely scheduled by then and finds the old value.
        mHasColor = hadColor;
        Q_EMIT colorPickerCanceled();
    }
}

#include "moc_VeskColorPickerButton.cpp"
