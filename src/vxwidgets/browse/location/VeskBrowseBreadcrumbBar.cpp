/*
 * Builds the location strip and passes calls and clicks between its host and the trail it holds.
 * Crumbs go down as text and data; a click comes back up as a variant, which keyOf() turns into a
 * catalogue key before the strip emits its own signal. Beside the trail, the strip keeps a list of
 * the crumbs added one by one and sends it out with breadcrumbsChanged. The trail starts hidden
 * and outside the layout, yet it still answers the index, text and Back calls.
 */
#include <vxwidgets/browse/location/VeskBrowseBreadcrumbBar.h>

#include <vxwidgets/browse/location/VeskBreadcrumbBar.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VeskFont.h>

#include <vxcore/base/VXRef.h>
#include <vxcore/catalogue/VXExploreItems.h>
#include <vxcore/catalogue/VXExploreService.h>
#include <vxcore/platform/VXQtUpdatesBlocker.h>

#include <QCursor>
#include <QHBoxLayout>

namespace {

/// The trail hands data on as a string. A crumb made from a path carries the path itself, which is no key's string
/// form; it stands for the folder.
VXExploreKey keyOf(const QVariant& inData)
{
    // The data is first read as a key. Text that gives no key, such as "/photos/2024", is then set
    // as a file-system path; empty data skips that step and comes back as an unset key.
    VXExploreKey key = VXExploreKey::fromVariant(inData);
    const QString text = inData.toString();
    if (!key.isSet() && !text.isEmpty())
        key.set(text.toStdString(), true, false, VXExploreKey::kOriginFileSystem);
    return key;
}

QFont currentNameFont()
{
    QFont font(VeskFont::kPublicSansFontFamily, 9);
    font.setBold(true);
    font.setItalic(false);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

} // namespace

// Plain pointers that delete nothing when the form goes. They are null until the constructor's row
// has made the widgets.
struct VeskBrowseBreadcrumbBar::Form
{
    QHBoxLayout* horizontalLayout = nullptr;
    VeskBackButton* mBackButton = nullptr;
    VeskBreadcrumbBar* mBreadcrumbBar = nullptr;
    VeskLabel* mLocationLabel = nullptr;
    VeskLabel* mCurrentName = nullptr;
    VeskToolButton* mLocationBtn = nullptr;
    VeskLabel* mCurrentFilename = nullptr;
};

VeskBrowseBreadcrumbBar::VeskBrowseBreadcrumbBar(QWidget* inParent)
    : QWidget(inParent)
    , mForm(std::make_unique<Form>())
{
    using namespace Forms;
    setDefaultName(this, "VeskBrowseBreadcrumbBar");
    resize(617, 36);

    Form& form = *mForm;
    // clang-format off
    Row{name("horizontalLayout"), store(form.horizontalLayout), spacing(0), margins(4, 2, 4, 2),
        make(form.mBackButton, "mBackButton"),
        make(form.mBreadcrumbBar, "mBreadcrumbBar"),
        make(form.mLocationLabel, "mLocationLabel"),
        spacer(4, 20, QSizePolicy::Fixed, QSizePolicy::Minimum),
        make(form.mCurrentName, "mCurrentName"),
        make(form.mLocationBtn, "mLocationBtn"),
        // The file name takes the room that the bar has to spare, so that the arrow stays beside the name it drops
        // down from.
        make(form.mCurrentFilename, "mCurrentFilename").stretched(1),
    }.attachTo(this);
    // clang-format on
    setWindowTitle(tr("Form"));
    form.mBackButton->setText(tr("Back"));
    form.mLocationLabel->setText(tr("Location"));
    form.mCurrentName->setFont(currentNameFont());
    form.mCurrentName->setLabelStyle(VeskLabel::HeaderStyle);
    // Names of places and files come from outside and may look like markup.
    form.mCurrentName->setTextFormat(Qt::PlainText);
    form.mCurrentFilename->setTextFormat(Qt::PlainText);
    form.mLocationBtn->setCheckable(false);
    form.mLocationBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    form.mLocationBtn->setAutoRaise(true);
    form.mLocationBtn->setArrowType(Qt::DownArrow);

    // Qt runs directly connected slots in the order of connection, so the trail has stepped back
    // before updateBackButtonState() counts its crumbs. With these two lines swapped, the button
    // would be judged by the old count.
    connect(form.mBackButton, &QAbstractButton::clicked, form.mBreadcrumbBar, &VeskBreadcrumbBar::back);
    connect(form.mBackButton, &QAbstractButton::clicked, this, &VeskBrowseBreadcrumbBar::updateBackButtonState);
    connect(form.mBreadcrumbBar, &VeskBreadcrumbBar::breadcrumbClicked, this,
            &VeskBrowseBreadcrumbBar::onBreadcrumbClicked);
    connect(form.mBreadcrumbBar, &VeskBreadcrumbBar::breadcrumbIndexClicked, this,
            &VeskBrowseBreadcrumbBar::onBreadcrumbIndexClicked);
    connect(form.mBreadcrumbBar, &VeskBreadcrumbBar::breadcrumbIndexClicked, this,
            &VeskBrowseBreadcrumbBar::updateBackButtonState);
    connect(form.mLocationBtn, &QAbstractButton::clicked, this, &VeskBrowseBreadcrumbBar::onLocationBtn);
    connect(form.mCurrentName, &VeskLabel::clicked, this, &VeskBrowseBreadcrumbBar::onLocationBtn);

    takeOutOfLayout(form.mBreadcrumbBar);
}

// Defined here, where Form is complete, because unique_ptr needs the whole type to delete it.
VeskBrowseBreadcrumbBar::~VeskBrowseBreadcrumbBar() = default;

// removeWidget() only ends the layout's control and leaves inWidget a visible child at its old
// place, hence the hide(). Repeating this for a widget already taken out does no harm.
void VeskBrowseBreadcrumbBar::takeOutOfLayout(QWidget* inWidget)
{
    mForm->horizontalLayout->removeWidget(inWidget);
    inWidget->hide();
    mForm->horizontalLayout->invalidate();
    mForm->horizontalLayout->update();
    updateGeometry();
}

// With one crumb left, Back is disabled when the at-least-one rule is on and enabled when it is
// off; with two crumbs it is enabled either way.
void VeskBrowseBreadcrumbBar::updateBackButtonState()
{
    const VeskBreadcrumbBar* trail = mForm->mBreadcrumbBar;
    mForm->mBackButton->setEnabled(trail->count() > 1 || !trail->ensureAtLeastOneTabVisible());
    update();
}

// setEnsureAtLeastOneTabVisible() and clear() do not touch the Back button, so its state is worked
// out again at each show.
void VeskBrowseBreadcrumbBar::showEvent(QShowEvent* inEvent)
{
    QWidget::showEvent(inEvent);
    updateBackButtonState();
}

void VeskBrowseBreadcrumbBar::addBreadcrumb(const QString& inText, const QVariant& inData)
{
    mForm->mBreadcrumbBar->addBreadcrumb(inText, inData);
    mBreadcrumbs.append({inText, inData});
    Q_EMIT breadcrumbsChanged(mBreadcrumbs);
    // The trail adds a crumb without announcing it, so no connection refreshes Back and it has to
    // be done here.
    updateBackButtonState();
    update();
}

// The signal goes out after both the trail and the list are empty, so a listener that asks for
// currentIndex() gets -1.
void VeskBrowseBreadcrumbBar::clear()
{
    mForm->mBreadcrumbBar->removeTabs();
    mBreadcrumbs.clear();
    Q_EMIT breadcrumbsChanged(mBreadcrumbs);
}

void VeskBrowseBreadcrumbBar::back()
{
    mForm->mBreadcrumbBar->back();
}

int VeskBrowseBreadcrumbBar::currentIndex() const
{
    return mForm->mBreadcrumbBar->currentIndex();
}

QString VeskBrowseBreadcrumbBar::text(int inIndex) const
{
    return mForm->mBreadcrumbBar->tabText(inIndex);
}

void VeskBrowseBreadcrumbBar::setText(int inIndex, const QString& inText)
{
    // The comparison is with the whole tab text, including anything appended to the crumb's own
    // text.
    if (inText == text(inIndex))
        return;
    {
        const VXQtUpdatesBlocker blocker(this);
        mForm->mBreadcrumbBar->setTabText(inIndex, inText);
    }
    // Stands outside the braces because Qt ignores update() on a widget whose updates are
    // disabled; the blocker has to be gone first.
    update();
}

void VeskBrowseBreadcrumbBar::appendText(int inIndex, const QString& inText)
{
    if (inText == text(inIndex))
        return;
    mForm->mBreadcrumbBar->appendTabText(inIndex, inText);
    update();
}

void VeskBrowseBreadcrumbBar::setCurrentText(const QString& inText)
{
    // The current index is -1 while the trail is empty, and the call then does nothing.
    if (const int index = currentIndex(); index >= 0)
        setText(index, inText);
}

void VeskBrowseBreadcrumbBar::appendToCurrentText(const QString& inText)
{
    if (const int index = currentIndex(); index >= 0)
        appendText(index, inText);
}

// Works on the trail alone: mBreadcrumbs stays as it is and breadcrumbsChanged is not sent. A root
// has to be set beforehand to count.
void VeskBrowseBreadcrumbBar::setBreadcrumbsByPath(const QString& inPath)
{
    mForm->mBreadcrumbBar->setBreadcrumbsByPath(inPath);
}

void VeskBrowseBreadcrumbBar::setRootPath(const QString& inRootPath)
{
    mForm->mBreadcrumbBar->setRootPath(inRootPath);
}

bool VeskBrowseBreadcrumbBar::ensureAtLeastOneTabVisible() const
{
    return mForm->mBreadcrumbBar->ensureAtLeastOneTabVisible();
}

void VeskBrowseBreadcrumbBar::setEnsureAtLeastOneTabVisible(bool inEnsure)
{
    mForm->mBreadcrumbBar->setEnsureAtLeastOneTabVisible(inEnsure);
}

void VeskBrowseBreadcrumbBar::hideBreadcrumbTabs()
{
    takeOutOfLayout(mForm->mBreadcrumbBar);
}

void VeskBrowseBreadcrumbBar::setCurrentLocation(const QString& inName)
{
    mForm->mCurrentName->setText(inName);
}

void VeskBrowseBreadcrumbBar::setLocation(const VXExploreKey& inKey)
{
    if (!inKey.isValid())
        return;
    // The service arrives with a reference already added for the caller; adopt() takes that one
    // over, so the VXRef gives it back on every return path.
    const auto service = VXRef<VXExploreService>::adopt(VXExploreService::sharedInstanceAddRef());
    if (!service)
        return;
    VXRef<VXExploreBaseItem> item;
    if (service->readCopy(inKey, 0, *item.out()) != kVXSuccess || !item)
        return;
    QString name;
    {
        // The item is locked just while its name is read. The name is held in a local so that the
        // label is changed after the lock has been released.
        const VXExploreItemLocker lock(item.get());
        name = item->path().filename();
    }
    mForm->mCurrentName->setText(name);
}

void VeskBrowseBreadcrumbBar::setCurrentFilename(const QString& inName)
{
    mForm->mCurrentFilename->setText(inName);
}

void VeskBrowseBreadcrumbBar::showOnlyBackButton()
{
    // The widgets stay in the layout, where hidden ones take no room, so their texts can still be
    // set. The trail is missing from the list because the constructor has already hidden it.
    for (QWidget* widget : {static_cast<QWidget*>(mForm->mLocationBtn), static_cast<QWidget*>(mForm->mLocationLabel),
                            static_cast<QWidget*>(mForm->mCurrentFilename), static_cast<QWidget*>(mForm->mCurrentName)})
        widget->hide();
    mForm->horizontalLayout->invalidate();
    mForm->horizontalLayout->update();
    updateGeometry();
}

void VeskBrowseBreadcrumbBar::onBreadcrumbClicked(QVariant inData)
{
    Q_EMIT breadcrumbClicked(keyOf(inData));
}

void VeskBrowseBreadcrumbBar::onBreadcrumbIndexClicked(int outIndex, QVariant inData)
{
    Q_EMIT breadcrumbIndexClicked(outIndex, keyOf(inData));
}

// Serves both the arrow and the name beside it. The position is the pointer's in screen
// coordinates, even when the button was pressed from the keyboard.
void VeskBrowseBreadcrumbBar::onLocationBtn()
{
    Q_EMIT locationButton(QCursor::pos());
}

#include "moc_VeskBrowseBreadcrumbBar.cpp"
