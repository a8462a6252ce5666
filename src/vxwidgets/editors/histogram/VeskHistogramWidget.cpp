/*
 * Puts a label in the layout and floats two toggle buttons over it outside the layout, so their
 * places are worked out again from the label's geometry on resize and show. A click on either
 * button arrives in onClipChecked(), which copies the state to both and then emits one signal. The
 * picture comes in through update(), which also decides whether the buttons are visible.
 */
#include <vxwidgets/editors/histogram/VeskHistogramWidget.h>

#include <vxcore/imaging/VXQtImageUtils.h>
#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QSize kClipButtonSize(16, 16);

} // namespace

VeskHistogramWidget::VeskHistogramWidget(QWidget* inParent)
    : QWidget(inParent)
    , mLeftClipButton(new VeskToolButton(this))
    , mRightClipButton(new VeskToolButton(this))
{
    // Has to come first: it makes mHistogramLabel, which updateClippingButtonPositions() reads at
    // the end of the constructor.
    buildForm();

    const QImage clipBox = VXWidgetsLoadImage(u":/VXWidgets/ToolButtons/HistoClipBox.png"_s);
    for (VeskToolButton* button : {mLeftClipButton, mRightClipButton}) {
        button->setFixedSize(kClipButtonSize);
        button->initOnOffStyle(clipBox, VeskIconPalette::IconTintingOnAlternateOffForeground);
        button->setToolTip(tr("Show clipping view"));
        connect(button, &VeskToolButton::clicked, this, &VeskHistogramWidget::onClipChecked);
    }
    mLeftClipButton->setObjectName(u"mLeftClipButton"_s);
    mRightClipButton->setObjectName(u"mRightClipButton"_s);
    for (VeskToolButton* button : {mLeftClipButton, mRightClipButton}) {
        // The buttons were created before the label, and later siblings stack above earlier ones,
        // so without this the label would cover them.
        button->raise();
        button->hide();
    }
    updateClippingButtonPositions();
}

VeskHistogramWidget::~VeskHistogramWidget() = default;

void VeskHistogramWidget::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskHistogramWidget");
    resize(256, 165);
    setMinimumSize(256, 0);
    setMaximumSize(256, QWIDGETSIZE_MAX);
    Row{
        name("horizontalLayout"),
        margins(0),
        spacing(0),
        make(mHistogramLabel, "mHistogramLabel"),
    }
        .attachTo(this);
    // Stretches the pixmap to the label's size without keeping its proportions.
    mHistogramLabel->setScaledContents(true);
    setWindowTitle(tr("Histogram"));
    QMetaObject::connectSlotsByName(this);
}

void VeskHistogramWidget::update(__VXImage* inImage, float, float)
{
    const QImage picture = VXQtImageUtils::createQImageFromVXImage(inImage);
    mHistogramLabel->setPixmap(inImage ? QPixmap::fromImage(picture) : QPixmap());
    mLeftClipButton->setVisible(inImage);
    mRightClipButton->setVisible(inImage);
}

void VeskHistogramWidget::setClippingButtonState(bool inChecked)
{
    const VXQtSignalBlocker blocker(this);
    mLeftClipButton->setChecked(inChecked);
    mRightClipButton->setChecked(inChecked);
}

void VeskHistogramWidget::resizeEvent(QResizeEvent* inEvent)
{
    QWidget::resizeEvent(inEvent);
    updateClippingButtonPositions();
}

void VeskHistogramWidget::showEvent(QShowEvent* inEvent)
{
    QWidget::showEvent(inEvent);
    // The layout may not have placed the label before the first show, so the positions set in the
    // constructor can be out of date.
    updateClippingButtonPositions();
}

void VeskHistogramWidget::onClipChecked(bool inChecked)
{
    {
        // Holds back this widget's own signals for the inner block only; the emit below has to
        // stay outside it to be heard.
        const VXQtSignalBlocker blocker(this);
        mLeftClipButton->setChecked(inChecked);
        mRightClipButton->setChecked(inChecked);
    }
    Q_EMIT enableClippingMask(inChecked);
}

void VeskHistogramWidget::updateClippingButtonPositions()
{
    const QRect label = mHistogramLabel->geometry();
    mLeftClipButton->move(label.x(), 0);
    // A label at x 0 that is 256 wide puts the 16 pixel button at 0 + 256 - 16 = 240, flush with
    // the right edge.
    mRightClipButton->move(label.x() + label.width() - mRightClipButton->width(), 0);
}

#include "moc_VeskHistogramWidget.cpp"
