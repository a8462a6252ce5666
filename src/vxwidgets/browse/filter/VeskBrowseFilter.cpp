/*
 * Shows a bar of flag buttons, a rating with its comparison, colour labels and a text field, and
 * keeps the chosen criteria in members that getParams() turns into search parameters. A user's
 * change goes from a control's signal through a slot into the member and ends in
 * criteriaChanged(); typed text waits for a timer first. Changes made from code set control and
 * member together, without setting off those slots, so that one call announces at most one change.
 * updateState() decides which criteria are on offer.
 */
#include <vxwidgets/browse/filter/VeskBrowseFilter.h>

#include <vxwidgets/browse/marks/VeskColorLabelsWidget.h>
#include <vxwidgets/browse/marks/VeskRatingWidget.h>
#include <vxwidgets/controls/buttons/VeskColorButton.h>
#include <vxwidgets/controls/fields/VeskSearchEdit.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>

#include <vxcore/catalogue/VXQtBrowseUtils.h>
#include <vxcore/platform/VXQtSignalBlocker.h>

#include <QHBoxLayout>

#include <algorithm>
#include <array>
#include <span>

namespace {

constexpr int kHeight = 36;
constexpr int kButtonSize = 15;
constexpr QSize kFlagIconSize(13, 13);
// Counted from the last edit, since each one restarts the timer.
constexpr int kTextDelayMs = 400;

// The flag buttons' pictures are white shapes, which the style tints to suit the theme: the accent marks a flag that
// is chosen.
constexpr auto kFlagTinting = VeskIconPalette::IconTintingOnAlternateOffForeground;

/// The flags' pictures are the browser's badges, whose unchosen forms are see-through so that they sit back on a
/// photo. Beside the comparison and the stars, which are drawn in full ink, that makes the flags look disabled, so
/// the bar takes them at full strength: the strongest pixel becomes opaque and the others keep their share of it.
QImage atFullStrength(const QImage& inImage)
{
    // In this format the colours are not multiplied by alpha, so the alpha can be raised alone
    // without shifting the colour.
    QImage image = inImage.convertToFormat(QImage::Format_ARGB32);
    int strongest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (const QRgb pixel : std::span(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width()))
            strongest = std::max(strongest, qAlpha(pixel));
    }
    // A picture with no visible pixel, or a null one, stops here, which also keeps the division
    // below from dividing by zero. One that already has an opaque pixel needs no change.
    if (strongest == 0 || strongest == 255)
        return image;
    // With a strongest alpha of 128, a pixel of 128 becomes 255 and an edge pixel of 64 becomes 64
    // * 255 / 128 = 127, so soft edges stay soft.
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width()))
            pixel = qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), std::min(255, qAlpha(pixel) * 255 / strongest));
    }
    return image;
}

/// An icon of two pictures, with the modes and states that VXWidgetsLoadIcon gives one, at full strength.
QIcon flagIcon(const QString& inOffPath, const QString& inOnPath)
{
    // The unchosen picture also serves the disabled button in both states. Without pixmaps for the
    // disabled mode, Qt would derive greyed ones from the others.
    const QPixmap off = QPixmap::fromImage(atFullStrength(VXWidgetsLoadImage(inOffPath)));
    QIcon icon(off);
    icon.addPixmap(QPixmap::fromImage(atFullStrength(VXWidgetsLoadImage(inOnPath))), QIcon::Normal, QIcon::On);
    icon.addPixmap(off, QIcon::Disabled, QIcon::Off);
    icon.addPixmap(off, QIcon::Disabled, QIcon::On);
    return icon;
}

} // namespace

// Plain pointers to the bar's controls. The widgets belong to their Qt parents, so destroying the
// form deletes none of them.
struct VeskBrowseFilter::Form
{
    QHBoxLayout* horizontalLayout = nullptr;
    VeskLabel* mLabel = nullptr;
    QWidget* mFlagButtons = nullptr;
    QHBoxLayout* horizontalLayout_14 = nullptr;
    VeskToolButton* likeButton = nullptr;
    VeskToolButton* notSetButton = nullptr;
    VeskToolButton* dislikeButton = nullptr;
    VeskToolButton* ratingFilterPopup = nullptr;
    VeskRatingWidget* mFilterRating = nullptr;
    VeskColorLabelsWidget* mColorButtons = nullptr;
    VeskSearchEdit* mFilterText = nullptr;
    VeskResetToolButton* resetButton = nullptr;

    /// In the order None, Red, Yellow, Green, Blue, Purple, with the name each stands for.
    std::array<std::pair<VeskColorButton*, QString>, 6> colorButtons() const
    {
        // The None button has to stay first, because setLabelsAndBlockSignals() takes the front
        // entry as the one that an empty label checks.
        return {{
            {mColorButtons->colorNoneButton(), VXQtBrowseUtils::colorNone().first},
            {mColorButtons->colorRedButton(), VXQtBrowseUtils::colorRed().first},
            {mColorButtons->colorYellowButton(), VXQtBrowseUtils::colorYellow().first},
            {mColorButtons->colorGreenButton(), VXQtBrowseUtils::colorGreen().first},
            {mColorButtons->colorBlueButton(), VXQtBrowseUtils::colorBlue().first},
            {mColorButtons->colorPurpleButton(), VXQtBrowseUtils::colorPurple().first},
        }};
    }
};

// Builds the controls, connects them, and sets up the comparison button last, when the form's
// pointers are filled in and its icon can be set.
VeskBrowseFilter::VeskBrowseFilter(QWidget* inParent)
    : QWidget(inParent)
    , mForm(std::make_unique<Form>())
{
    using namespace Forms;
    setDefaultName(this, "VeskBrowseFilter");
    resize(500, kHeight);
    setMinimumSize(0, kHeight);
    setMaximumSize(QWIDGETSIZE_MAX, kHeight);
    setWindowTitle(tr("Form"));

    Form& form = *mForm;
    // clang-format off
    Row{name("horizontalLayout"), store(form.horizontalLayout), margins(0, 0, 12, 0),
        make(form.mLabel, "mLabel"),
        make(form.mFlagButtons, "mFlagButtons").containing(
            Row{name("horizontalLayout_14"), store(form.horizontalLayout_14), spacing(0), margins(0),
                make(form.likeButton, "likeButton"),
                make(form.notSetButton, "notSetButton"),
                make(form.dislikeButton, "dislikeButton"),
            }),
        make(form.ratingFilterPopup, "ratingFilterPopup"),
        make(form.mFilterRating, "mFilterRating"),
        make(form.mColorButtons, "mColorButtons"),
        make(form.mFilterText, "mFilterText"),
        make(form.resetButton, "resetButton"),
        spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum),
    }.attachTo(this);
    // clang-format on

    form.mLabel->setText(tr("Filter:"));

    QSizePolicy flagsPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // A newly made policy has no height-for-width, so the flag is carried over from the one it
    // replaces.
    flagsPolicy.setHeightForWidth(form.mFlagButtons->sizePolicy().hasHeightForWidth());
    form.mFlagButtons->setSizePolicy(flagsPolicy);
    // Equal minimum and maximum fix the width at 48, which holds the three buttons of 15 without
    // spacing (45) and leaves 3 to spare, despite the expanding policy.
    form.mFlagButtons->setMinimumSize(48, 0);
    form.mFlagButtons->setMaximumSize(48, QWIDGETSIZE_MAX);

    const struct
    {
        VeskToolButton* button;
        QString toolTip;
        const char* offPath;
        const char* onPath;
    } flags[] = {
        {form.likeButton, tr("Show liked photos"), ":/VXWidgets/Browse/Badges/BrowseThumbLikeOffLight.png",
         ":/VXWidgets/Browse/Badges/BrowseThumbLikeOnLight.png"},
        {form.notSetButton, tr("Show photos that haven't been set"),
         ":/VXWidgets/Browse/Badges/BrowseThumbUnlikeOffLight.png",
         ":/VXWidgets/Browse/Badges/BrowseThumbUnlikeOnLight.png"},
        {form.dislikeButton, tr("Show disliked photos"), ":/VXWidgets/Browse/Badges/BrowseThumbDislikeOffLight.png",
         ":/VXWidgets/Browse/Badges/BrowseThumbDislikeOnLight.png"},
    };
    for (const auto& flag : flags) {
        flag.button->setMinimumSize(kButtonSize, kButtonSize);
        flag.button->setMaximumSize(kButtonSize, kButtonSize);
        flag.button->setCheckable(true);
        flag.button->setChecked(false);
        // The icon style would sit the picture on a plate inside a margin of the plate's radius, which leaves a
        // button this small a picture of a few pixels.
        flag.button->setButtonStyle(VeskToolButton::IconOnOffStyle);
        flag.button->setIconTinting(kFlagTinting);
        flag.button->setIconSize(kFlagIconSize);
        flag.button->setToolTip(flag.toolTip);
        flag.button->setIcon(flagIcon(QLatin1String(flag.offPath), QLatin1String(flag.onPath)));
    }
    // The reset button comes at the size of the layer buttons; here it stands among the small flags.
    form.resetButton->setIconSize(kFlagIconSize);

    form.ratingFilterPopup->setMinimumSize(kButtonSize, kButtonSize);
    form.ratingFilterPopup->setMaximumSize(kButtonSize, kButtonSize);
    form.ratingFilterPopup->setCheckable(false);
    // A press opens the menu at once; the button is not checkable and has no action of its own.
    form.ratingFilterPopup->setPopupMode(QToolButton::InstantPopup);
    form.ratingFilterPopup->setAutoRaise(false);
    form.ratingFilterPopup->setArrowType(Qt::NoArrow);
    form.ratingFilterPopup->setButtonStyle(VeskToolButton::IconOnOffStyle);
    form.ratingFilterPopup->setIconTinting(VeskIconPalette::IconTintingForeground);
    form.ratingFilterPopup->setIconSize(QSize(kButtonSize, kButtonSize));
    form.ratingFilterPopup->setToolTip(QString());

    form.mFilterText->setMinimumSize(120, 0);
    form.mFilterText->setMaximumSize(160, QWIDGETSIZE_MAX);
    form.mFilterText->setPlaceholderText(tr("Filter Text"));

    // toggled() is sent for a change made by setChecked() as well as for a click. That is why the
    // methods that set these buttons from code block their signals first.
    connect(form.likeButton, &QAbstractButton::toggled, this, &VeskBrowseFilter::likeSlot);
    connect(form.notSetButton, &QAbstractButton::toggled, this, &VeskBrowseFilter::notSetSlot);
    connect(form.dislikeButton, &QAbstractButton::toggled, this, &VeskBrowseFilter::dislikeSlot);
    connect(form.mColorButtons->colorNoneButton(), &QAbstractButton::toggled, this, &VeskBrowseFilter::colorNoneSlot);
    connect(form.mColorButtons->colorRedButton(), &QAbstractButton::toggled, this, &VeskBrowseFilter::colorRedSlot);
    connect(form.mColorButtons->colorYellowButton(), &QAbstractButton::toggled, this,
            &VeskBrowseFilter::colorYellowSlot);
    connect(form.mColorButtons->colorGreenButton(), &QAbstractButton::toggled, this, &VeskBrowseFilter::colorGreenSlot);
    connect(form.mColorButtons->colorBlueButton(), &QAbstractButton::toggled, this, &VeskBrowseFilter::colorBlueSlot);
    connect(form.mColorButtons->colorPurpleButton(), &QAbstractButton::toggled, this,
            &VeskBrowseFilter::colorPurpleSlot);
    // Resetting through the button announces the change; a caller of reset() may choose not to.
    connect(form.resetButton, &QAbstractButton::clicked, this, [this] { reset(true); });
    connect(form.mFilterRating, &VeskRatingWidget::ratingChanged, this, &VeskBrowseFilter::onRatingChanged);
    // Only typing starts the delay; text set from code is taken at once.
    connect(form.mFilterText, &QLineEdit::textEdited, this, &VeskBrowseFilter::onTextChange);
    connect(form.mFilterText, &VeskSearchEdit::clearSearchSignal, this, &VeskBrowseFilter::onTextClear);

    // A single shot, so one pause in typing gives one search and not a search at each interval.
    mTextChangeTimer.setSingleShot(true);
    mTextChangeTimer.setInterval(kTextDelayMs);
    connect(&mTextChangeTimer, &QTimer::timeout, this, &VeskBrowseFilter::onTextChangeTimer);

    initializeCompareTypeButton();
}

// The search for children is recursive, so the flag buttons inside mFlagButtons are reached too.
// Connections to lambdas that have this object as their context, like that of the reset button,
// are cut as well.
VeskBrowseFilter::~VeskBrowseFilter()
{
    // The controls go with the widget's children, after this part of the object is gone.
    for (const QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

void VeskBrowseFilter::initializeCompareTypeButton()
{
    const std::pair<VXExploreSearchOperator, const char*> icons[] = {
        {kSearchOperatorEqual, ":/VXWidgets/Browse/BrowseFilterEquals.png"},
        {kSearchOperatorGreaterThanOrEqual, ":/VXWidgets/Browse/BrowseFilterGreaterThan.png"},
        {kSearchOperatorLessThanOrEqual, ":/VXWidgets/Browse/BrowseFilterLessThan.png"},
    };
    // The icons must be in the table before the button is first set below, which looks its picture
    // up by operator. Each path is given twice, so the picture is the same whether the button is
    // on or off.
    for (const auto& [op, path] : icons)
        mOperatorIcons.insert(op, VXWidgetsLoadIcon(QLatin1String(path), QLatin1String(path)));
    setRatingFilterPopupAndBlockSignals(kSearchOperatorGreaterThanOrEqual);

    QToolButton* button = mForm->ratingFilterPopup;
    QMenu* menu = VXWidgetsCreateStyledMenu(QString(), button);
    connect(menu->addAction(tr("Equal")), &QAction::triggered, this, &VeskBrowseFilter::ratingFilterEqualSlot);
    connect(menu->addAction(tr("Less Than or Equal")), &QAction::triggered, this,
            &VeskBrowseFilter::ratingFilterLessThanEqualSlot);
    connect(menu->addAction(tr("Greater Than or Equal")), &QAction::triggered, this,
            &VeskBrowseFilter::ratingFilterGreaterThanEqualSlot);
    // The button does not take ownership of a menu set this way; it was created with the button as
    // its argument above.
    button->setMenu(menu);
}

// Adds the criteria that are both offered and chosen, and leaves the other fields of ioParams as
// the caller filled them. Text still waiting for the typing delay is not included, since the
// member is updated when the timer fires.
void VeskBrowseFilter::getParams(VXExploreSearchParams& ioParams)
{
    const Form& form = *mForm;
    // Offered is what updateState() left enabled; a window that disables the whole bar for a while still filters.
    if (form.mFilterRating->isEnabledTo(this) && mRating >= 1)
        ioParams.setRating(VXExploreSearchParams::_Value(QVariant(mRating)), mRatingOperator);
    if (form.mFlagButtons->isEnabledTo(this) && !mUserFlags.isEmpty())
        ioParams.setUserFlags(mUserFlags, kSearchOperatorEqual);
    if (form.mColorButtons->isEnabledTo(this) && !mLabels.isEmpty())
        ioParams.setLabels(mLabels, kSearchOperatorEqual);
    if (form.mFilterText->isEnabledTo(this) && !mText.isEmpty())
        ioParams.setEverything(mText, kSearchOperatorContains);
}

void VeskBrowseFilter::reset(bool inEmit)
{
    // The setters below put the controls and the members back without setting off the slots, so
    // the whole reset is announced by one criteriaChanged() and not by one for each control. With
    // inEmit false nothing is announced, and the caller has to refresh its search itself.
    mRatingOperator = kSearchOperatorGreaterThanOrEqual;
    mUserFlags.clear();
    mLabels.clear();
    mText.clear();
    setUserFlagsAndBlockSignals({});
    setRatingAndBlockSignals(0);
    setRatingFilterPopupAndBlockSignals(kSearchOperatorGreaterThanOrEqual);
    setLabelsAndBlockSignals({});
    setTextAndBlockSignals({});
    // A pending text delay runs on, and then finds the field empty.
    if (inEmit)
        Q_EMIT criteriaChanged();
}

// Decides which criteria count, as getParams() leaves out those of disabled controls. A chosen
// rating, label or flag survives being disabled and applies again once it is enabled, whereas the
// text is dropped. No criteriaChanged() is sent, so the caller has to fetch the parameters again.
void VeskBrowseFilter::updateState(bool inRating, bool inLabels, bool inFlags, bool inText)
{
    Form& form = *mForm;
    form.ratingFilterPopup->setEnabled(inRating);
    form.mFilterRating->setEnabled(inRating);
    form.mColorButtons->setEnabled(inLabels);
    form.mFlagButtons->setEnabled(inFlags);
    form.mFilterText->setEnabled(inText);
    if (!inText)
        setTextAndBlockSignals({});
}

void VeskBrowseFilter::focusFilterText()
{
    // isEnabled() also takes the bar and its parents into account, unlike the test in getParams(),
    // since a disabled field cannot take the focus even if its criterion counts.
    if (mForm->mFilterText->isEnabled())
        mForm->mFilterText->setFocus();
}

void VeskBrowseFilter::setFilterText(const QString& inText)
{
    // Compared with the text last taken as a criterion, not with what stands in the field.
    if (inText == mText)
        return;
    mForm->mFilterText->setText(inText);
    mText = inText;
    Q_EMIT criteriaChanged();
}

void VeskBrowseFilter::setRating(int inRating)
{
    // An unchanged rating is not announced, which spares the listeners a repeated search.
    if (inRating == mRating)
        return;
    setRatingAndBlockSignals(inRating);
    Q_EMIT criteriaChanged();
}

void VeskBrowseFilter::setRatingOperator(VXExploreSearchOperator inOperator)
{
    // The comparison is made here because searchRatingFilter() announces a change even for the
    // operator already shown.
    if (inOperator != mRatingOperator)
        searchRatingFilter(inOperator);
}

void VeskBrowseFilter::addFlag(VXMetaDataUserFlags inFlag)
{
    // Keeps a flag from being in the list twice; its button can show it just once.
    if (mUserFlags.contains(inFlag))
        return;
    mUserFlags.append(inFlag);
    setUserFlagsAndBlockSignals(mUserFlags);
    Q_EMIT criteriaChanged();
}

void VeskBrowseFilter::removeFlag(VXMetaDataUserFlags inFlag)
{
    // removeAll() returns how many entries it took out, so 0 means that the flag was not chosen
    // and there is nothing to announce.
    if (mUserFlags.removeAll(inFlag) == 0)
        return;
    setUserFlagsAndBlockSignals(mUserFlags);
    Q_EMIT criteriaChanged();
}

void VeskBrowseFilter::addLabel(const QString& inLabel)
{
    if (mLabels.contains(inLabel))
        return;
    // A label that no button stands for is kept as well, and getParams() passes it on although the
    // bar does not show it.
    mLabels.append(inLabel);
    setLabelsAndBlockSignals(mLabels);
    Q_EMIT criteriaChanged();
}

void VeskBrowseFilter::removeLabel(const QString& inLabel)
{
    if (mLabels.removeAll(inLabel) == 0)
        return;
    setLabelsAndBlockSignals(mLabels);
    Q_EMIT criteriaChanged();
}

void VeskBrowseFilter::likeSlot(bool inChecked)
{
    // The flag has to be the one that setUserFlagsAndBlockSignals() pairs with this button. With
    // another, that method would uncheck the button as soon as it was clicked. The same holds for
    // the two slots that follow.
    searchUserFlag(inChecked, kMetaDataUserFlagLiked);
}

void VeskBrowseFilter::notSetSlot(bool inChecked)
{
    searchUserFlag(inChecked, kMetaDataUserFlagNotSet);
}

void VeskBrowseFilter::dislikeSlot(bool inChecked)
{
    searchUserFlag(inChecked, kMetaDataUserFlagDisliked);
}

void VeskBrowseFilter::ratingFilterEqualSlot()
{
    searchRatingFilter(kSearchOperatorEqual);
}

void VeskBrowseFilter::ratingFilterLessThanEqualSlot()
{
    searchRatingFilter(kSearchOperatorLessThanOrEqual);
}

void VeskBrowseFilter::ratingFilterGreaterThanEqualSlot()
{
    searchRatingFilter(kSearchOperatorGreaterThanOrEqual);
}

void VeskBrowseFilter::onTextChange(QString)
{
    // start() begins the delay afresh if it is already running. Edits at 0, 200 and 350 ms
    // therefore lead to one change, at 350 + 400 = 750 ms.
    mTextChangeTimer.start();
}

void VeskBrowseFilter::onTextClear()
{
    // Otherwise a pending delay would run out later and announce a second change.
    mTextChangeTimer.stop();
    mText.clear();
    Q_EMIT criteriaChanged();
}

void VeskBrowseFilter::onTextChangeTimer()
{
    // Read from the field when the delay ends, so whatever was typed last counts; onTextChange()
    // can ignore the text it is handed.
    mText = mForm->mFilterText->text();
    Q_EMIT criteriaChanged();
}

void VeskBrowseFilter::onRatingChanged(int inRating)
{
    // The rating widget already shows the new value, so the member is all that has to follow.
    mRating = inRating;
    Q_EMIT criteriaChanged();
}

void VeskBrowseFilter::colorNoneSlot(bool inChecked)
{
    // The name must match the one that Form::colorButtons() gives this button, as the list of
    // names decides which buttons are checked. The other colour slots depend on the same pairing.
    searchLabel(inChecked, VXQtBrowseUtils::colorNone().first);
}

void VeskBrowseFilter::colorRedSlot(bool inChecked)
{
    searchLabel(inChecked, VXQtBrowseUtils::colorRed().first);
}

void VeskBrowseFilter::colorYellowSlot(bool inChecked)
{
    searchLabel(inChecked, VXQtBrowseUtils::colorYellow().first);
}

void VeskBrowseFilter::colorGreenSlot(bool inChecked)
{
    searchLabel(inChecked, VXQtBrowseUtils::colorGreen().first);
}

void VeskBrowseFilter::colorBlueSlot(bool inChecked)
{
    searchLabel(inChecked, VXQtBrowseUtils::colorBlue().first);
}

void VeskBrowseFilter::colorPurpleSlot(bool inChecked)
{
    searchLabel(inChecked, VXQtBrowseUtils::colorPurple().first);
}

void VeskBrowseFilter::searchUserFlag(bool inChecked, VXMetaDataUserFlags inFlag)
{
    // No test for duplicates is needed: the buttons are kept in step with the list, so a button
    // that has just become checked stands for a flag that was not in it.
    if (inChecked)
        mUserFlags.append(inFlag);
    else
        mUserFlags.removeAll(inFlag);
    // The clicked button already shows its state. Setting the three again keeps them in agreement
    // with the list, without a second round of toggled().
    setUserFlagsAndBlockSignals(mUserFlags);
    Q_EMIT criteriaChanged();
}

void VeskBrowseFilter::searchLabel(bool inChecked, const QString& inLabel)
{
    // Labels follow the same scheme as the flags above, with the colour's name as the entry.
    if (inChecked)
        mLabels.append(inLabel);
    else
        mLabels.removeAll(inLabel);
    setLabelsAndBlockSignals(mLabels);
    Q_EMIT criteriaChanged();
}

/// Choosing the comparison that is already shown still counts as a change, for the menu was used.
void VeskBrowseFilter::searchRatingFilter(VXExploreSearchOperator inOperator)
{
    // Also announced while no rating is chosen, though getParams() then adds no rating and the
    // search stays the same.
    setRatingFilterPopupAndBlockSignals(inOperator);
    Q_EMIT criteriaChanged();
}

void VeskBrowseFilter::setUserFlagsAndBlockSignals(const QList<VXMetaDataUserFlags>& inFlags)
{
    const Form& form = *mForm;
    const std::pair<VeskToolButton*, VXMetaDataUserFlags> buttons[] = {
        {form.likeButton, kMetaDataUserFlagLiked},
        {form.notSetButton, kMetaDataUserFlagNotSet},
        {form.dislikeButton, kMetaDataUserFlagDisliked},
    };
    for (const auto& [button, flag] : buttons) {
        // Without the blocker, setChecked() would send toggled() to the slots, which would alter
        // the list and announce a change in the middle of this loop.
        const VXQtSignalBlocker blocker(button);
        button->setChecked(inFlags.contains(flag));
    }
    // Callers pass the member itself as inFlags, so the list is assigned after its last use.
    // Clearing the member at the start would empty the argument too.
    mUserFlags = inFlags;
}

void VeskBrowseFilter::setLabelsAndBlockSignals(const QList<QString>& inLabels)
{
    const auto buttons = mForm->colorButtons();
    for (const auto& [button, name] : buttons) {
        // An empty entry stands for no label, as the None button does; a name that no button shows checks none.
        const bool chosen = std::ranges::any_of(inLabels, [&name, &buttons](const QString& inLabel) {
            // A list that holds Red's name and an empty entry checks the Red and None buttons and
            // unchecks the other four.
            return inLabel == name || (inLabel.isEmpty() && name == buttons.front().second);
        });
        const VXQtSignalBlocker blocker(button);
        button->setChecked(chosen);
    }
    // The list is stored as given, including empty entries and names without a button. As with the
    // flags, the argument may be the member itself.
    mLabels = inLabels;
}

void VeskBrowseFilter::setRatingAndBlockSignals(int inRating)
{
    // Keeps setRating() from reaching onRatingChanged(), which would announce the change on top of
    // what the caller does.
    const VXQtSignalBlocker blocker(mForm->mFilterRating);
    mRating = inRating;
    mForm->mFilterRating->setRating(inRating);
}

// Sets picture, tooltip and member together. It expects one of the three operators that
// initializeCompareTypeButton() loaded icons for; another has no entry in the table and leaves the
// tooltip as it was.
void VeskBrowseFilter::setRatingFilterPopupAndBlockSignals(const VXExploreSearchOperator& inOperator)
{
    VeskToolButton* button = mForm->ratingFilterPopup;
    const VXQtSignalBlocker blocker(button);
    button->setIcon(mOperatorIcons[inOperator]);
    mRatingOperator = inOperator;
    switch (inOperator) {
    case kSearchOperatorEqual:
        button->setToolTip(tr("Equal To"));
        break;
    case kSearchOperatorGreaterThanOrEqual:
        button->setToolTip(tr("Greater Than or Equal To"));
        break;
    case kSearchOperatorLessThanOrEqual:
        button->setToolTip(tr("Less Than or Equal To"));
        break;
    default:
        break;
    }
}

/// Text set from code makes the field send no textEdited(), so nothing needs blocking; a blocker would also keep the
/// field from hiding its clear button when the text goes.
void VeskBrowseFilter::setTextAndBlockSignals(const QString& inText)
{
    mForm->mFilterText->setText(inText);
    // Needed because neither the field nor a timer will report this text; without it getParams()
    // would go on using the old one.
    mText = inText;
}

#include "moc_VeskBrowseFilter.cpp"
