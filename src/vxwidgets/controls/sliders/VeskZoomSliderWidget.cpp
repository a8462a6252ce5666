/*
 * Keeps one zoom percentage and holds the slider, the field and two checkable buttons in line with
 * it. Slider, field, buttons and menu all lead to setValue(), which bounds the number, stores it,
 * updates the controls and only then emits. The favourite stop is kept as a view mode, and its
 * percentage is asked from VXCoreViewZoomStopMgr whenever it is needed.
 */
#include <vxwidgets/controls/sliders/VeskZoomSliderWidget.h>

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/fields/NumberSupport_p.h>
#include <vxwidgets/controls/fields/VeskIntLineEdit.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/controls/popups/VeskPopupMenuButton.h>
#include <vxwidgets/theme/Forms_p.h>

namespace {

// Rounds, so a stop of 0.6667 becomes 67, not 66. Menu, button text and checked state share this
// function and therefore agree.
int toPercent(float inMagnification)
{
    return qRound(inMagnification * 100);
}

} // namespace

VeskZoomSliderWidget::VeskZoomSliderWidget(QWidget* inParent)
    : VeskSizeSliderBase(inParent)
{
    // Must come first: it creates the controls that the lines below use.
    buildForm();
    mZoomStopMenuButton->setMenu(createZoomStopsMenu());

    using Self = VeskZoomSliderWidget;
    connect(sizeSlider(), &VeskHSlider::valueChanged, this, &Self::setValue);
    // A new minimum can make the present zoom "Fit", or stop it from being so, without any change
    // of value.
    connect(sizeSlider(), &VeskHSlider::rangeChanged, this, &Self::updateButtonStates);
    connect(mZoomLineEdit, &VeskIntLineEdit::valueChanged, this, &Self::setValue);
    connect(mZoomStopMenuButton, &VeskPopupMenuButton::triggered, this, &Self::zoomStopMenuTriggered);
    connect(mZoomStopButton, &VeskButton::clicked, this, [this] { zoomByButton(zoomStopShortcutPercent()); });
    connect(mFitButton, &VeskButton::clicked, this, [this] { zoomByButton(minimum()); });
}

// By the time ~QWidget runs, the members of this class are gone, and a commit from the field would
// still call setValue() on them.
VeskZoomSliderWidget::~VeskZoomSliderWidget()
{
    // The field commits its text when it loses the focus, which ~QWidget makes it do.
    mZoomLineEdit->disconnect(this);
}

void VeskZoomSliderWidget::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskZoomSliderWidget");
    // clang-format off
    Row{name("horizontalLayout"), margins(8, 0, 8, 0), spacing(6),
        make(mFitButton, "mFitButton", tr("Fit")),
        make(mZoomStopButton, "mZoomStopButton", QStringLiteral("100")),
        make(mZoomStopMenuButton, "mZoomStopMenuButton"),
        sizeSlider(),
        make(mZoomLineEdit, "mZoomLineEdit"),
    }.attachTo(this);
    // clang-format on

    for (VeskButton* button : {mFitButton, mZoomStopButton}) {
        button->setCheckable(true);
        button->setButtonStyle(VeskButton::TextOnlyStyle);
    }
    mZoomStopMenuButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    mZoomLineEdit->setLayoutDirection(Qt::LeftToRight);
    mZoomLineEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mZoomLineEdit->setFrame(false);
    mZoomLineEdit->setAlignment(Qt::AlignCenter);
    // Only the text is set, and before the connections are made. mValue stays 0, so a first
    // setValue(100) counts as a change.
    mZoomLineEdit->setText(QStringLiteral("100"));
}

QMenu* VeskZoomSliderWidget::createZoomStopsMenu()
{
    auto* menu = new VeskMenu(this);
    for (const auto& [viewMode, magnification] : VXCoreViewZoomStopMgr::sharedInstance()->zoomStops()) {
        // The free mode and "Fit" are no fixed stops, and "Fit" has its own button. The action
        // carries the view mode as its data, which zoomStopMenuTriggered() reads back.
        if (viewMode != kVXCoreViewModeFree && viewMode != kVXCoreViewModeFit)
            menu->addAction(QString::number(toPercent(magnification)))->setData(int(viewMode));
    }
    menu->installEventFilter(this);
    return menu;
}

int VeskZoomSliderWidget::maximum() const
{
    return mZoomLineEdit->maximum();
}

void VeskZoomSliderWidget::setMinimum(int inMinimum)
{
    mZoomLineEdit->setMinimum(inMinimum);
    sizeSlider()->setMinimum(inMinimum);
}

// At 800, setMaximum(400) makes the slider move to 400 and report it, so setValue() brings the
// field down to 400 before the field's own limit drops.
void VeskZoomSliderWidget::setMaximum(int inMaximum)
{
    sizeSlider()->setMaximum(inMaximum);
    mZoomLineEdit->setMaximum(inMaximum);
}

// The field's limits come first, since setValue() bounds by them and a moving slider may call it
// at once. With a range from 12 to 1600, a typed 5 is kept as the value while the slider rests at
// 12.
void VeskZoomSliderWidget::setRange(int inMin, int inMax)
{
    mZoomLineEdit->setMinimum(1);
    mZoomLineEdit->setMaximum(inMax);
    sizeSlider()->setRange(inMin, inMax);
}

void VeskZoomSliderWidget::setValue(int inValue)
{
    // With a range from 12 to 1600, 0 becomes 12, 5 stays 5 and 2000 becomes 1600.
    const int percent = NumberSupport::bounded(inValue < 1 ? minimum() : inValue, mZoomLineEdit->minimum(), maximum());
    if (percent == mValue)
        return;
    mValue = percent;
    // Both controls are connected to this method, so their signals are blocked. Otherwise a slider
    // that stops at its own minimum would report that and overwrite a smaller value from the
    // field.
    sizeSlider()->setValueAndBlockSignals(percent);
    mZoomLineEdit->setValueAndBlockSignals(percent);
    updateButtonStates();

    Q_EMIT valueChanged(percent);
    // During a drag only valueChanged() is emitted here.
    if (!sizeSlider()->isSliderDown())
        Q_EMIT didStep(float(percent));
}

void VeskZoomSliderWidget::setZoomStopShortcut(VXCoreViewMode inZoomStop)
{
    if (mZoomStopShortcut == inZoomStop)
        return;
    // Stored before the text is set, because zoomStopShortcutPercent() reads it.
    mZoomStopShortcut = inZoomStop;
    mZoomStopButton->setText(QString::number(zoomStopShortcutPercent()));
    updateButtonStates();
    Q_EMIT zoomStopShortcutChanged(inZoomStop);
}

int VeskZoomSliderWidget::zoomStopShortcutPercent() const
{
    return toPercent(VXCoreViewZoomStopMgr::sharedInstance()->magForViewMode(mZoomStopShortcut));
}

void VeskZoomSliderWidget::zoomByButton(int inPercent)
{
    setValue(inPercent);
    // The click has toggled the button, whether or not the zoom changed.
    updateButtonStates();
}

// Choosing the present favourite again still zooms: the first call returns early, the second does
// not depend on it.
void VeskZoomSliderWidget::zoomStopMenuTriggered(QAction* inAction)
{
    setZoomStopShortcut(VXCoreViewMode(inAction->data().toInt()));
    setValue(zoomStopShortcutPercent());
}

// Compares percentages, so both buttons are checked when the photo fits at exactly the favourite
// stop.
void VeskZoomSliderWidget::updateButtonStates()
{
    mZoomStopButton->setChecked(mValue == zoomStopShortcutPercent());
    mFitButton->setChecked(mValue == minimum());
}

bool VeskZoomSliderWidget::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (inEvent->type() != QEvent::Show || inWatched != mZoomStopMenuButton->menu())
        return VeskSizeSliderBase::eventFilter(inWatched, inEvent);

    // The bar sits at the bottom of a view, so its menu opens upwards.
    QMenu* menu = mZoomStopMenuButton->menu();
    const QPoint corner = mZoomStopMenuButton->mapToGlobal(mZoomStopMenuButton->rect().topRight());
    // Puts the menu's bottom right corner on the button's top right one: a menu of 80 by 200 for a
    // corner at (500, 900) goes to (420, 700).
    menu->move(corner - QPoint(menu->width(), menu->height()));
    return true;
}

#include "moc_VeskZoomSliderWidget.cpp"
