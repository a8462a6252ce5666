#include <vxwidgets/browse/info/VeskInfoNavigator.h>

#include <vxwidgets/browse/marks/VeskLikeDislikeWidget.h>
#include <vxwidgets/browse/marks/VeskRatingWidget.h>
#include <vxwidgets/controls/buttons/VeskColorButton.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VeskFont.h>

#include <vxcore/catalogue/VXMetaDataColors.h>
#include <vxcore/platform/VXMapSearchSite.h>
#include <vxcore/platform/VXQtLocale.h>

#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

struct VeskInfoNavigator::Form
{
    QVBoxLayout* verticalLayout_5 = nullptr;
    QFrame* mTopFrame = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* mTopLeftWidget = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    VeskLabel* mCameraLabel = nullptr;
    VeskLabel* mLensInfoLabel = nullptr;
    VeskLabel* mCaptureTimeLabel = nullptr;
    QWidget* mFileInfoContainer = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    VeskLabel* mDimensionsLabel = nullptr;
    VeskLabel* mMidDot_1 = nullptr;
    VeskLabel* mImageSizeLabel = nullptr;
    VeskLabel* mMidDot_2 = nullptr;
    VeskLabel* mFileTypeLabel = nullptr;
    VeskLabel* mThreeSixtyStatus = nullptr;
    QWidget* mUserMetadataContainer = nullptr;
    QHBoxLayout* horizontalLayout_6 = nullptr;
    VeskRatingWidget* mRatingWidget = nullptr;
    VeskColorButton* mColorButton = nullptr;
    VeskLikeDislikeWidget* mLikeDislikeWidget = nullptr;
    QFrame* line1 = nullptr;
    QWidget* mMiddleWidget = nullptr;
    QHBoxLayout* horizontalLayout_5 = nullptr;
    VeskLabel* mISOLabel = nullptr;
    VeskLabel* mShutterLabel = nullptr;
    VeskLabel* mApertureLabel = nullptr;
    VeskLabel* mExposureLabel = nullptr;
};

namespace {

constexpr int kMarkHeight = 16;
constexpr Qt::Alignment kCentred = Qt::AlignCenter;
constexpr const char* kMidDot = "\u2022";

/// A type is shown with as many characters as the longest that the family writes, and never fewer than the shortest.
constexpr qsizetype kShortestFileType = QLatin1String("PSD").size();
constexpr qsizetype kLongestFileType = QLatin1String("VXPHOTO").size();

/// The lines above the file's facts show only with a text, so that the first fact the photo has comes first instead
/// of a gap for each that it lacks.
void showLine(VeskLabel* ioLabel, const QString& inText)
{
    ioLabel->setText(inText);
    ioLabel->setVisible(!inText.isEmpty());
}

void fixMarkHeight(QWidget* ioWidget)
{
    ioWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ioWidget->setMinimumSize(0, kMarkHeight);
    ioWidget->setMaximumSize(QWIDGETSIZE_MAX, kMarkHeight);
}

} // namespace

VeskInfoNavigator::VeskInfoNavigator(QWidget* inParent)
    : QWidget(inParent)
    , mForm(std::make_unique<Form>())
{
    using namespace Forms;
    setDefaultName(this, "VeskInfoNavigator");
    resize(242, 155);

    Form& form = *mForm;
    // clang-format off
    Column{name("verticalLayout_5"), store(form.verticalLayout_5), spacing(0), margins(3, 0, 3, 0),
        make(form.mTopFrame, "mTopFrame").containing(
            Row{name("horizontalLayout"), store(form.horizontalLayout), spacing(0), margins(0),
                make(form.mTopLeftWidget, "mTopLeftWidget").containing(
                    Column{name("verticalLayout_2"), store(form.verticalLayout_2), spacing(0), margins(6, 8, 6, 10),
                        make(form.mCameraLabel, "mCameraLabel", tr("<Camera Make/Model>")),
                        make(form.mLensInfoLabel, "mLensInfoLabel", tr("<Focal length>")),
                        make(form.mCaptureTimeLabel, "mCaptureTimeLabel", tr("<Capture Date/Time>")),
                        make(form.mFileInfoContainer, "mFileInfoContainer").containing(
                            Row{name("horizontalLayout_4"), store(form.horizontalLayout_4), spacing(4), margins(0),
                                make(form.mDimensionsLabel, "mDimensionsLabel", tr("<dimensions>")),
                                make(form.mMidDot_1, "mMidDot_1", kMidDot),
                                make(form.mImageSizeLabel, "mImageSizeLabel", tr("<image size>")),
                                make(form.mMidDot_2, "mMidDot_2", kMidDot),
                                make(form.mFileTypeLabel, "mFileTypeLabel", tr("RAW")),
                                spacer(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum),
                            }),
                        make(form.mThreeSixtyStatus, "mThreeSixtyStatus"),
                        make(form.mUserMetadataContainer, "mUserMetadataContainer").containing(
                            Row{name("horizontalLayout_6"), store(form.horizontalLayout_6), spacing(0),
                                margins(0, 0, 2, 0),
                                make(form.mRatingWidget, "mRatingWidget"),
                                make(form.mColorButton, "mColorButton"),
                                make(form.mLikeDislikeWidget, "mLikeDislikeWidget"),
                                spacer(40, 16, QSizePolicy::Expanding, QSizePolicy::Minimum),
                            }),
                    }),
            }),
        make(form.line1, "line1"),
        make(form.mMiddleWidget, "mMiddleWidget").containing(
            Row{name("horizontalLayout_5"), store(form.horizontalLayout_5), spacing(2), margins(0, 4, 0, 4),
                make(form.mISOLabel, "mISOLabel", tr("<iso>")).stretched(25).aligned(kCentred),
                make(form.mShutterLabel, "mShutterLabel", tr("<ss>")).stretched(25).aligned(kCentred),
                make(form.mApertureLabel, "mApertureLabel", tr("<apt>")).stretched(25).aligned(kCentred),
                make(form.mExposureLabel, "mExposureLabel", tr("<exp>")).stretched(25).aligned(kCentred),
            }),
    }.attachTo(this);
    // clang-format on
    setWindowTitle(tr("VeskInfoNavigator"));

    form.mTopFrame->setFrameShape(QFrame::NoFrame);
    form.mTopFrame->setFrameShadow(QFrame::Plain);
    form.mTopFrame->setLineWidth(1);
    form.line1->setFrameShape(QFrame::HLine);
    form.line1->setFrameShadow(QFrame::Plain);
    form.mUserMetadataContainer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    form.mUserMetadataContainer->setMinimumHeight(18);
    fixMarkHeight(form.mRatingWidget);
    fixMarkHeight(form.mLikeDislikeWidget);
    form.mColorButton->setFixedSize(kMarkHeight, kMarkHeight);

    const std::pair<VeskLabel*, const char*> toolTips[] = {
        {form.mCameraLabel, QT_TR_NOOP("Camera make / model")},
        {form.mLensInfoLabel, QT_TR_NOOP("Focal length")},
        {form.mCaptureTimeLabel, QT_TR_NOOP("Capture date / time")},
        {form.mDimensionsLabel, QT_TR_NOOP("Dimensions")},
        {form.mImageSizeLabel, QT_TR_NOOP("File size")},
        {form.mFileTypeLabel, QT_TR_NOOP("File type")},
        {form.mISOLabel, QT_TR_NOOP("ISO")},
        {form.mShutterLabel, QT_TR_NOOP("Shutter speed")},
        {form.mApertureLabel, QT_TR_NOOP("Aperture")},
        {form.mExposureLabel, QT_TR_NOOP("Exposure value")},
    };
    for (const auto& [label, toolTip] : toolTips) {
        label->setToolTip(tr(toolTip));
        // The texts come from the photo's metadata.
        label->setTextFormat(Qt::PlainText);
    }
    form.mThreeSixtyStatus->setTextFormat(Qt::PlainText);

    VeskFont::setFont(VeskFont::smallFontPlus(), this);
    for (VeskLabel* label : {form.mCameraLabel, form.mLensInfoLabel, form.mCaptureTimeLabel, form.mImageSizeLabel})
        label->setElideMode(Qt::ElideMiddle);

    // Until the owner says otherwise, the photo carries no label.
    setColorLabel({});
    clear();
    setDotsHidden(true, true);
}

VeskInfoNavigator::~VeskInfoNavigator() = default;

void VeskInfoNavigator::setCameraMakeModel(const QString& inText)
{
    showLine(mForm->mCameraLabel, inText);
}

void VeskInfoNavigator::setFocalLengthAndLens(const QString& inText)
{
    showLine(mForm->mLensInfoLabel, inText);
}

void VeskInfoNavigator::setCaptureDateTime(const QString& inText)
{
    showLine(mForm->mCaptureTimeLabel, inText);
}

void VeskInfoNavigator::setDimensions(const QString& inText)
{
    mForm->mDimensionsLabel->setText(inText);
    refreshDotVisibility();
}

void VeskInfoNavigator::setFileSize(const QString& inText)
{
    mForm->mImageSizeLabel->setText(inText);
    refreshDotVisibility();
}

void VeskInfoNavigator::setFileType(const QString& inText)
{
    const qsizetype length = std::clamp(inText.size(), kShortestFileType, kLongestFileType);
    mForm->mFileTypeLabel->setText(inText.left(length));
    mForm->mFileTypeLabel->setVisible(!inText.isEmpty());
    refreshDotVisibility();
}

void VeskInfoNavigator::setObjectType(const QString& inText)
{
    mForm->mThreeSixtyStatus->setText(inText);
}

void VeskInfoNavigator::setISO(const QString& inText)
{
    mForm->mISOLabel->setText(inText);
}

void VeskInfoNavigator::setShutterSpeed(const QString& inText)
{
    mForm->mShutterLabel->setText(inText);
}

void VeskInfoNavigator::setAperture(const QString& inText)
{
    mForm->mApertureLabel->setText(inText);
}

void VeskInfoNavigator::setExposure(const QString& inText)
{
    mForm->mExposureLabel->setText(inText);
}

void VeskInfoNavigator::setUserRating(int inRating)
{
    mForm->mRatingWidget->setRating(inRating);
}

void VeskInfoNavigator::setLikeDislike(BrowserItemUserFlag inState)
{
    mForm->mLikeDislikeWidget->setLikeDislikeState(inState);
}

void VeskInfoNavigator::setColorLabel(const QString& inName)
{
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;
    VXMetaDataGetColorFromString(inName, red, green, blue, alpha);
    const QColor color{int(red), int(green), int(blue), int(alpha)};
    mForm->mColorButton->setCheckedColor(color);
    mForm->mColorButton->setUncheckedColor(color);
    mForm->mColorButton->update();
}

void VeskInfoNavigator::showUserMetadataWidgets(bool inShow)
{
    mForm->mUserMetadataContainer->setVisible(inShow);
}

void VeskInfoNavigator::clear()
{
    mGPSLocation.clear();
    for (VeskLabel* label : {mForm->mCameraLabel, mForm->mLensInfoLabel, mForm->mCaptureTimeLabel})
        showLine(label, {});
    for (VeskLabel* label : {mForm->mISOLabel, mForm->mShutterLabel, mForm->mApertureLabel, mForm->mExposureLabel,
                             mForm->mDimensionsLabel, mForm->mImageSizeLabel, mForm->mFileTypeLabel})
        label->setText({});
    refreshDotVisibility();
}

VeskRatingWidget* VeskInfoNavigator::ratingWidget() const
{
    return mForm->mRatingWidget;
}

VeskColorButton* VeskInfoNavigator::colorButton() const
{
    return mForm->mColorButton;
}

VeskLikeDislikeWidget* VeskInfoNavigator::likeDislikeWidget() const
{
    return mForm->mLikeDislikeWidget;
}

void VeskInfoNavigator::gpsClicked()
{
    const QString language = VXQtLocale::isGermanLanguage() ? QStringLiteral("de") : QStringLiteral("en");
    const QUrl address = VXMapSearchSite::searchAddress(mGPSLocation, language);
    if (address.isValid())
        QDesktopServices::openUrl(address);
}

void VeskInfoNavigator::showEvent(QShowEvent* inEvent)
{
    QWidget::showEvent(inEvent);
}

void VeskInfoNavigator::refreshDotVisibility()
{
    const int shown = int(!mForm->mDimensionsLabel->text().isEmpty()) + int(!mForm->mImageSizeLabel->text().isEmpty())
                      + int(!mForm->mFileTypeLabel->text().isEmpty());
    setDotsHidden(shown < 2, shown < 3);
}

void VeskInfoNavigator::setDotsHidden(bool inFirst, bool inSecond)
{
    mForm->mMidDot_1->setHidden(inFirst);
    mForm->mMidDot_2->setHidden(inSecond);
}

#include "moc_VeskInfoNavigator.cpp"
