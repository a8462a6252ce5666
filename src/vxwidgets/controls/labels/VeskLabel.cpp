#include <vxwidgets/controls/labels/VeskLabel.h>

#include <vxwidgets/controls/base/ControlSupport_p.h>
#include <vxwidgets/controls/labels/VxMouseHoldInfo.h>
#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QMouseEvent>
#include <QPointer>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int kNotificationPixelSize = 10;
constexpr int kLinePaddingDivisor = 3;

struct StockPicture
{
    VeskLabel::LabelImage image;
    const char* path;
};

constexpr StockPicture kStockPictures[] = {
    {VeskLabel::BrowseImage, ":/VXWidgets/GettingStarted/GS_Browse.png"},
    {VeskLabel::CatalogImage, ":/VXWidgets/GettingStarted/GS_Catalog.png"},
    {VeskLabel::SingleImage, ":/VXWidgets/GettingStarted/GS_Single.png"},
    {VeskLabel::OmbrelBatchImage, ":/VXWidgets/GettingStarted/Ombrel_GS_Batch.png"},
    {VeskLabel::OmbrelOpenImage, ":/VXWidgets/GettingStarted/Ombrel_GS_Open.png"},
    {VeskLabel::LorvickBatchImage, ":/VXWidgets/GettingStarted/Lorvick_GS_Batch.png"},
    {VeskLabel::LorvickOpenImage, ":/VXWidgets/GettingStarted/Lorvick_GS_Open.png"},
    {VeskLabel::QuorvelOpenImage, ":/VXWidgets/GettingStarted/Quorvel_GS_Open.png"},
    {VeskLabel::CatalogTessenImage, ":/VXWidgets/GettingStarted/GS_Tessen_Catalog.png"},
    {VeskLabel::AlbumTessenImage, ":/VXWidgets/GettingStarted/GS_Tessen_Album.png"},
    {VeskLabel::QRCodeIOSImage, ":/VXWidgets/QRCode/ios.png"},
    {VeskLabel::QRCodeAndroidImage, ":/VXWidgets/QRCode/android.png"},
    {VeskLabel::PhoneImage, ":/VXWidgets/SyncPhone.png"},
    {VeskLabel::LearnMoreTessenBackgroundImage, ":/VXWidgets/LearnMore/LearnMoreTessenBackground.png"},
    {VeskLabel::WarningImage, ":/VXWidgets/Warning.png"},
    {VeskLabel::SubmitFeedbackImage, ":/VXWidgets/GettingStarted/FeedbackButton.png"},
    {VeskLabel::OpenFolderImage, ":/VXWidgets/GettingStarted/folder-open.png"},
    {VeskLabel::OpenPhotoImage, ":/VXWidgets/GettingStarted/photo-open.png"},
    {VeskLabel::DeviceImportImage, ":/VXWidgets/GettingStarted/device-import.png"},
};

QPixmap loadStockPicture(VeskLabel::LabelImage inImage)
{
    const auto found = std::ranges::find(kStockPictures, inImage, &StockPicture::image);
    return found == std::end(kStockPictures) ? QPixmap() : VXWidgetsLoadPixmap(QLatin1String(found->path));
}

QFont bold(QFont inFont)
{
    inFont.setBold(true);
    return inFont;
}

QFont withPixelSize(QFont inFont, int inPixels)
{
    inFont.setPixelSize(inPixels);
    return inFont;
}

QFont styleFont(VeskLabel::LabelStyle inStyle, const QFont& inCurrent)
{
    switch (inStyle) {
    case VeskLabel::StandardStyle:
    case VeskLabel::BodyStyle:
        return VeskFont::mainFont();
    case VeskLabel::NotificationStyle:
        return withPixelSize(inCurrent, kNotificationPixelSize);
    case VeskLabel::HeaderStyle:
    case VeskLabel::H1Style:
        return bold(VeskFont::fontPlus());
    case VeskLabel::H2Style:
        return bold(VeskFont::mainFont());
    case VeskLabel::H3Style:
        return bold(VeskFont::smallFontPlus());
    case VeskLabel::H4Style:
        return bold(VeskFont::smallFont());
    case VeskLabel::H5Style:
        return bold(VeskFont::extraSmallFontPlus());
    case VeskLabel::H6Style:
        return bold(VeskFont::extraSmallFont());
    case VeskLabel::LabelImageStyle:
        break;
    }
    return inCurrent;
}

} // namespace

VeskLabel::VeskLabel(QWidget* inParent)
    : VeskLabel(QString(), inParent)
{
}

VeskLabel::VeskLabel(const QString& inText, QWidget* inParent)
    : QLabel(inText, inParent)
{
    setFont(VeskFont::mainFont());
    setIndent(0);
}

VeskLabel::~VeskLabel() = default;

void VeskLabel::setLabelStyle(LabelStyle inStyle)
{
    if (mLabelStyle == inStyle)
        return;
    mLabelStyle = inStyle;

    setFont(styleFont(inStyle, font()));
    if (inStyle == NotificationStyle || inStyle == LabelImageStyle) {
        setText({});
        setAlignment(Qt::AlignCenter);
    }
    if (inStyle == LabelImageStyle)
        setElideMode(Qt::ElideNone);
    else if (!pixmap().isNull())
        setLabelImage(NoImage);
    update();
}

void VeskLabel::setLabelImage(LabelImage inImage)
{
    mLabelImage = inImage;
    if (inImage == NoImage) {
        // On a label that shows text, even a null pixmap would wipe it.
        if (!pixmap().isNull())
            setPixmap({});
        return;
    }

    setLabelStyle(LabelImageStyle);
    if (const QPixmap picture = loadStockPicture(inImage); !picture.isNull()) {
        setPixmap(picture);
        setFixedSize(picture.deviceIndependentSize().toSize());
    }
}

void VeskLabel::setElideMode(Qt::TextElideMode inMode)
{
    if (mElideMode == inMode)
        return;
    mElideMode = inMode;
    updateGeometry();
    update();
}

QSize VeskLabel::minimumSizeHint() const
{
    const bool showsPicture = mLabelImage != NoImage && !pixmap().isNull();
    const QSize least =
        showsPicture ? minimumSize() : QSize(0, ControlSupport::paddedLineHeight(*this, kLinePaddingDivisor));
    return QLabel::minimumSizeHint().expandedTo(least);
}

void VeskLabel::heldMousePressTimeoutSlot()
{
    Q_EMIT holdLabelPressed();
}

void VeskLabel::paintEvent(QPaintEvent* inEvent)
{
    if (mElideMode == Qt::ElideNone) {
        QLabel::paintEvent(inEvent);
        return;
    }
    const QRect area = contentsRect();
    const QString shortened = fontMetrics().elidedText(text(), mElideMode, area.width());
    QStylePainter(this).drawItemText(area, alignment(), palette(), isEnabled(), shortened, foregroundRole());
}

void VeskLabel::changeEvent(QEvent* inEvent)
{
    QLabel::changeEvent(inEvent);
    ControlSupport::passMouseThroughWhileDisabled(*this, *inEvent);
}

void VeskLabel::enterEvent(QEnterEvent* inEvent)
{
    QLabel::enterEvent(inEvent);
    if (!mToolTipText.isEmpty())
        QToolTip::showText(inEvent->globalPosition().toPoint(), mToolTipText, this);
}

void VeskLabel::mousePressEvent(QMouseEvent* inEvent)
{
    if (mHoldEnabled && inEvent->button() == Qt::LeftButton)
        holdInfo().start();
    // QLabel would start a text selection, and keep the press from the row or header that the label is part of.
    QWidget::mousePressEvent(inEvent);
}

void VeskLabel::mouseReleaseEvent(QMouseEvent* inEvent)
{
    // Stopped before clicked(), whose receiver may run an event loop or delete the label.
    if (mHoldEnabled)
        holdInfo().stop();
    const QPointer<VeskLabel> self(this);
    QLabel::mouseReleaseEvent(inEvent);
    if (self && isInteractive())
        Q_EMIT clicked();
    if (self && mHoldEnabled && isInteractive())
        Q_EMIT holdLabelReleased();
}

void VeskLabel::mouseDoubleClickEvent(QMouseEvent* inEvent)
{
    if (mHoldEnabled)
        holdInfo().stop();
    QLabel::mouseDoubleClickEvent(inEvent);
    if (isInteractive())
        Q_EMIT doubleClicked();
}

// Made on demand: a window has hundreds of labels, and hardly any of them is ever held.
VxMouseHoldInfo& VeskLabel::holdInfo()
{
    if (!mHoldInfo) {
        mHoldInfo = makeRef<VxMouseHoldInfo>();
        connect(mHoldInfo.get(), &VxMouseHoldInfo::held, this, &VeskLabel::heldMousePressTimeoutSlot);
    }
    return *mHoldInfo;
}

#include "moc_VeskLabel.cpp"
