/*
 * Builds a frameless pop-up around a QR code and opens its address when the code or the link is
 * clicked. The factories choose the picture and address for one phone system and hand them to the
 * second constructor, which runs the first to build the form and then fills it. The pop-up places
 * itself against its parent in its first show event, so the alignment must be set before that.
 */
#include <vxwidgets/dialogs/cloud/VXQRCodeDlg.h>

#include <vxcore/platform/VXCloudConnect.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QDesktopServices>
#include <QLayout>
#include <QUrl>

namespace {

constexpr QSize kInitialSize(174, 225);

} // namespace

VXQRCodeDlg::VXQRCodeDlg(QWidget* inParent)
    : QDialog(inParent, Qt::Popup | Qt::FramelessWindowHint)
{
    buildForm();
    setAttribute(Qt::WA_DeleteOnClose);
    connect(mQRCodeLabel, &VeskLabel::clicked, this, &VXQRCodeDlg::openLink);
    connect(mLinkButton, &VeskButton::clicked, this, &VXQRCodeDlg::openLink);
}

VXQRCodeDlg::VXQRCodeDlg(const QString& inDescription, VeskLabel::LabelImage inImage, const QString& inLinkText,
                         const QString& inLink, QWidget* inParent)
    : VXQRCodeDlg(inParent)
{
    setDescription(inDescription);
    setLabelImage(inImage);
    setLink(inLinkText, inLink);
    // The sentence wraps at the width of the code.
    mDescriptionLabel->setMinimumWidth(mQRCodeLabel->minimumWidth() + 2 * layout()->contentsMargins().right());
}

VXQRCodeDlg::~VXQRCodeDlg() = default;

void VXQRCodeDlg::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VXQRCodeDlg");
    resize(kInitialSize);
    setModal(true);
    // clang-format off
    Column{name("verticalLayout"),
        make(mDescriptionLabel, "descriptionLabel").stretched(100),
        make<QWidget>("qrCodeWidget").containing(Row{name("horizontalLayout_2"), margins(0),
            make(mQRCodeLabel, "qrCodeLabel"),
        }),
        make<QWidget>("linkWidget").containing(Row{name("horizontalLayout"), margins(0),
            spacer(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum),
            make(mLinkButton, "linkButton", tr("<link button>")),
            spacer(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum),
        }),
    }.attachTo(this)->setSizeConstraint(QLayout::SetFixedSize);
    // clang-format on
    mDescriptionLabel->setWordWrap(true);
    mQRCodeLabel->setLabelImage(VeskLabel::QRCodeIOSImage);
    mLinkButton->setButtonStyle(VeskButton::LinkButtonStyle);
}

VXQRCodeDlg* VXQRCodeDlg::createQRCodeIOSDialog(QWidget* inParent)
{
    return createQRCodeDialog(VeskLabel::QRCodeIOSImage, inParent);
}

VXQRCodeDlg* VXQRCodeDlg::createQRCodeAndriodDialog(QWidget* inParent)
{
    return createQRCodeDialog(VeskLabel::QRCodeAndroidImage, inParent);
}

VXQRCodeDlg* VXQRCodeDlg::createQRCodeDialog(VeskLabel::LabelImage inImage, QWidget* inParent)
{
    const QString address =
        inImage == VeskLabel::QRCodeIOSImage ? VXCloudConnect::iosAppAddress() : VXCloudConnect::androidAppAddress();
    // The address goes through tr() like the texts, so that a translation can send the user to a local store.
    return new VXQRCodeDlg(tr("Scan this barcode with your device's camera app to install the VX9 Photo mobile app."),
                           inImage, tr("Or click here to get the app"), tr(address.toUtf8().constData()), inParent);
}

void VXQRCodeDlg::setDescription(const QString& inText)
{
    mDescriptionLabel->setText(inText);
}

void VXQRCodeDlg::setLabelImage(VeskLabel::LabelImage inImage)
{
    mQRCodeLabel->setLabelImage(inImage);
}

void VXQRCodeDlg::setLink(const QString& inText, const QString& inLink)
{
    // Adds the arrow only where it is missing: "Get it" becomes "Get it →", while a translation
    // that ends with its own arrow stays as it is.
    const QString arrow = QStringLiteral("→");
    mLinkButton->setText(inText.endsWith(arrow) ? inText : QStringLiteral("%1 %2").arg(inText, arrow));
    mLink = inLink;
}

void VXQRCodeDlg::openLink()
{
    // The address is used before close(), which sets off the pop-up's deletion.
    QDesktopServices::openUrl(QUrl(mLink, QUrl::TolerantMode));
    close();
}

void VXQRCodeDlg::showEvent(QShowEvent* inEvent)
{
    // The base handler may position a dialog that has not been moved yet, so the move below has to
    // come after it.
    QDialog::showEvent(inEvent);
    if (!mFirstShow)
        return;
    // Cleared even without a parent: later shows leave the pop-up where it is.
    mFirstShow = false;
    const QWidget* parent = parentWidget();
    if (!parent)
        return;
    // These are screen coordinates only if the parent is itself a window, and the pop-up is moved
    // in screen coordinates.
    const QRect around = parent->geometry();
    // For a parent with its right edge at x = 699 and a left margin of 11, AlignRight puts the
    // pop-up at x = 704. With AlignCenter, a parent centred on (500, 300) and a pop-up of 174 by
    // 225 give (413, 188).
    if (mParentAlignment == Qt::AlignRight)
        move(around.topRight() + QPoint(layout()->contentsMargins().left() / 2, 0));
    else if (mParentAlignment == Qt::AlignCenter)
        move(around.center() - QPoint(width() / 2, height() / 2));
}

#include "moc_VXQRCodeDlg.cpp"
