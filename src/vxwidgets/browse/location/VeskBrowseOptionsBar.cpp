/*
 * Wraps the location strip in a framed bar of fixed height and adds an item count and two arrows.
 * Most calls go straight to the strip, which does the work on crumbs and names, while clicks
 * travel the other way through signals connected to the bar's own signals. The bar holds no
 * browsing state: the host supplies the count text and decides when the arrows show and when each
 * is enabled.
 */
#include <vxwidgets/browse/location/VeskBrowseOptionsBar.h>

#include <vxwidgets/browse/location/VeskBrowseBreadcrumbBar.h>
#include <vxwidgets/controls/frames/VeskFrame.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QHBoxLayout>

namespace {

// Used as the initial, minimum and maximum height alike, which is what fixes the bar's height
// while its width stays free.
constexpr int kHeight = 24;

} // namespace

struct VeskBrowseOptionsBar::Form
{
    QHBoxLayout* horizontalLayout = nullptr;
    VeskFrame* backgroundFrame = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    VeskBrowseBreadcrumbBar* mBreadcrumbBar = nullptr;
    VeskLabel* mNumberOfItemsLabel = nullptr;
    QWidget* mArrowButtonsWidget = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    VeskLeftArrowToolButton* mLeftArrowButton = nullptr;
    VeskRightArrowToolButton* mRightArrowButton = nullptr;
};

VeskBrowseOptionsBar::VeskBrowseOptionsBar(QWidget* inParent)
    : VeskToolOptionsBar(inParent)
    , mForm(std::make_unique<Form>())
{
    using namespace Forms;
    setDefaultName(this, "VeskBrowseOptionsBar");
    resize(842, kHeight);
    setMinimumSize(0, kHeight);
    setMaximumSize(QWIDGETSIZE_MAX, kHeight);

    Form& form = *mForm;
    // clang-format off
    Row{name("horizontalLayout"), store(form.horizontalLayout), spacing(0), margins(0),
        make(form.backgroundFrame, "backgroundFrame").containing(
            Row{name("horizontalLayout_2"), store(form.horizontalLayout_2), spacing(0), margins(0, 0, 8, 0),
                make(form.mBreadcrumbBar, "mBreadcrumbBar"),
                spacer(8, 20, QSizePolicy::Fixed, QSizePolicy::Minimum),
                make(form.mNumberOfItemsLabel, "mNumberOfItemsLabel"),
                make(form.mArrowButtonsWidget, "mArrowButtonsWidget").containing(
                    Row{name("horizontalLayout_4"), store(form.horizontalLayout_4), spacing(0), margins(0),
                        make(form.mLeftArrowButton, "mLeftArrowButton"),
                        make(form.mRightArrowButton, "mRightArrowButton"),
                    }),
            }),
    }.attachTo(this);
    // clang-format on
    form.backgroundFrame->setFrameShape(QFrame::Panel);
    form.backgroundFrame->setFrameShadow(QFrame::Sunken);
    form.backgroundFrame->setCornerShapes(VeskFrame::CornerShapeRoundFull);
    setWindowTitle(tr("VeskBrowseOptionsBar"));
    form.mNumberOfItemsLabel->setText(tr("Number of Images"));

    // Hiding the container removes both arrows at once, and showing it brings both back without
    // touching their enabled states.
    form.mArrowButtonsWidget->hide();
    // The handles are kept so that the destructor can cut these links. Each joins a signal to a
    // signal, so a click is passed on with no slot between.
    mConnections = {
        connect(form.mBreadcrumbBar, &VeskBrowseBreadcrumbBar::breadcrumbClicked, this,
                &VeskBrowseOptionsBar::breadcrumbClicked),
        connect(form.mLeftArrowButton, &QAbstractButton::clicked, this, &VeskBrowseOptionsBar::leftButtonClicked),
        connect(form.mRightArrowButton, &QAbstractButton::clicked, this, &VeskBrowseOptionsBar::rightButtonClicked),
    };
    // The trail always keeps its last crumb, so Back is off while only one is left.
    form.mBreadcrumbBar->setEnsureAtLeastOneTabVisible(true);
    QFont font = form.mNumberOfItemsLabel->font();
    font.setItalic(true);
    form.mNumberOfItemsLabel->setFont(font);
}

// This body runs while the child widgets still exist, since QWidget deletes them later in its own
// destructor. Cutting the links here keeps a late signal from a child from reaching a bar that is
// partly destroyed.
VeskBrowseOptionsBar::~VeskBrowseOptionsBar()
{
    for (const QMetaObject::Connection& connection : std::as_const(mConnections))
        disconnect(connection);
}

// The strip belongs to the bar, so callers must not delete it. Through it they reach what the bar
// does not forward, such as setRootPath() and breadcrumbIndexClicked.
VeskBrowseBreadcrumbBar* VeskBrowseOptionsBar::breadcrumbBar() const
{
    return mForm->mBreadcrumbBar;
}

// The key travels through the trail as a variant and is rebuilt by the strip's keyOf() on a click,
// so breadcrumbClicked delivers a key again.
void VeskBrowseOptionsBar::addBreadcrumb(const QString& inText, const VXExploreKey& inKey)
{
    mForm->mBreadcrumbBar->addBreadcrumb(inText, inKey.toVariant());
}

// A later call replaces the earlier addition: "(3)" and then "(4)" leaves just "(4)" after the
// crumb's own text. With no crumbs it does nothing.
void VeskBrowseOptionsBar::appendText(const QString& inText)
{
    mForm->mBreadcrumbBar->appendToCurrentText(inText);
}

void VeskBrowseOptionsBar::back()
{
    mForm->mBreadcrumbBar->back();
}

// The strip sends breadcrumbsChanged with an empty list. The place name, the file name and the
// item count keep their texts.
void VeskBrowseOptionsBar::reset()
{
    mForm->mBreadcrumbBar->clear();
}

void VeskBrowseOptionsBar::setCurrentFilename(const QString& inName)
{
    mForm->mBreadcrumbBar->setCurrentFilename(inName);
}

void VeskBrowseOptionsBar::setCurrentLocation(const QString& inName)
{
    mForm->mBreadcrumbBar->setCurrentLocation(inName);
}

void VeskBrowseOptionsBar::setCurrentText(const QString& inText)
{
    mForm->mBreadcrumbBar->setCurrentText(inText);
}

// Looks the name up in the catalogue, whereas setCurrentLocation() shows the text it is given.
void VeskBrowseOptionsBar::setLocation(const VXExploreKey& inKey)
{
    mForm->mBreadcrumbBar->setLocation(inKey);
}

void VeskBrowseOptionsBar::setEnsureAtLeastOneTabVisible(bool inEnsure)
{
    mForm->mBreadcrumbBar->setEnsureAtLeastOneTabVisible(inEnsure);
}

// The text is shown as given, so the host does the counting and wording; until the first call the
// label reads "Number of Images".
void VeskBrowseOptionsBar::setNumberOfItemsText(const QString& inText)
{
    mForm->mNumberOfItemsLabel->setText(inText);
}

// The bar does not know the position among the photos, so the host has to update both arrows
// whenever that position changes.
void VeskBrowseOptionsBar::setLeftButtonEnabled(bool inEnabled)
{
    mForm->mLeftArrowButton->setEnabled(inEnabled);
}

void VeskBrowseOptionsBar::setRightButtonEnabled(bool inEnabled)
{
    mForm->mRightArrowButton->setEnabled(inEnabled);
}

#include "moc_VeskBrowseOptionsBar.cpp"
