/*
 * Builds an advertisement with a title and a text over a picture, and a button that opens the
 * service's web page and closes the dialog. The constructor lays out the form and prepares the
 * dimming layer; the factory then sets the type, texts and address. The type decides the picture,
 * whose size in turn decides most of the dialog's. Showing the dialog puts up the layer, and
 * hiding or destroying it takes the layer down.
 */
#include <vxwidgets/dialogs/cloud/VXLearnMoreDlg.h>

#include <vxcore/platform/VXCloudConnect.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/dialogs/cloud/DimmingLayer_p.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QDesktopServices>
#include <QLayout>
#include <QStyle>

#include <cmath>

namespace {

constexpr QSize kInitialSize(753, 538);
// Used twice: loaded as a pixmap to learn its size, and named in the style sheet that paints it.
constexpr const char* kBackgroundPath = ":/VXWidgets/LearnMore/LearnMoreTessenBackground.png";

QFont boldFont(int inPointSize)
{
    QFont font = VeskFont(inPointSize);
    font.setBold(true);
    return font;
}

} // namespace

VXLearnMoreDlg::VXLearnMoreDlg(QWidget* inParent)
    : QDialog(inParent)
{
    buildForm();
    setAttribute(Qt::WA_DeleteOnClose);
    mModalBackground = DimmingLayer::create(this);

    // Reads the address at the click, by which time the factory has set it.
    connect(mLearnMoreButton, &VeskButton::clicked, this, [this] {
        QDesktopServices::openUrl(mLearnMoreUrl);
        accept();
    });
    connect(mCloseButton, &VeskButton::clicked, this, &QDialog::accept);
}

VXLearnMoreDlg::~VXLearnMoreDlg()
{
    // Destroyed on screen, the dialog would leave the main window dimmed and deaf to clicks.
    DimmingLayer::close(mModalBackground);
}

void VXLearnMoreDlg::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VXLearnMoreDlg");
    resize(kInitialSize);
    setWindowTitle(tr("Learn More"));

    // The row's sides are left to its style, each its own, and follow the style that the row has when it is laid out.
    constexpr int kBySide = -1;
    // clang-format off
    Column{name("learnMoreDlgLayout"), spacing(0), margins(0),
        make(mBackgroundWidget, "backgroundWidget").containing(Column{name("verticalLayout"), spacing(20),
                                                                      margins(0, 170, 0, 0),
            make(mHeaderLabel, "headerLabel", tr("Label")),
            make(mDescriptionLabel, "descriptionLabel", tr("Label")),
            spacer(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding),
        }).stretched(100),
        make<QWidget>("bottomWidget").containing(Row{name("bottomWidgetLayout"), margins(kBySide, 8, kBySide, 8),
            spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum).stretched(100),
            make<QWidget>("buttonsWidget").containing(Row{name("buttonsWidgetLayout"), margins(0),
                make(mLearnMoreButton, "learnMoreButton", tr("Learn More")),
                make(mCloseButton, "closeButton", tr("Close")),
            }),
        }),
    }.attachTo(this)->setSizeConstraint(QLayout::SetFixedSize);
    // clang-format on

    for (VeskLabel* label : {mHeaderLabel, mDescriptionLabel}) {
        label->setMinimumSize(0, 22);
        label->setAlignment(Qt::AlignCenter);
    }
    mHeaderLabel->setLabelStyle(VeskLabel::HeaderStyle);
    mDescriptionLabel->setWordWrap(true);
    mLearnMoreButton->setButtonStyle(VeskButton::LeftAndRightCapButtonAccentStyle);
    mLearnMoreButton->setBackgroundButtonRole(VeskPalette::GreenAccentButtonBackground);
    mCloseButton->setButtonStyle(VeskButton::LeftAndRightCapButtonStyle);
}

VXLearnMoreDlg* VXLearnMoreDlg::createLearnMoreTessenDlg(QWidget* inParent)
{
    const QString& service = VXCloudConnect::kMarketingName;
    auto* dialog = new VXLearnMoreDlg(inParent);
    dialog->setLearnMoreType(LearnMoreTessenType);
    dialog->setWindowTitle(tr("Welcome to %1", "Welcome to VX9 Tessen").arg(service));
    dialog->setLearnMoreTitle(service);
    dialog->setLearnMoreText(
        tr("VIEW, EDIT AND SHARE YOUR PHOTOS\nON YOUR COMPUTER AND YOUR PHONE\nWHEREVER YOU ARE."));
    dialog->setLearnMoreUrl(QUrl(tr(VXCloudConnect::productPageAddress().toUtf8().constData()), QUrl::TolerantMode));
    return dialog;
}

void VXLearnMoreDlg::setLearnMoreTitle(const QString& inTitle)
{
    // Twice the size of the text below it: were the extra-large size 18 points, the title would
    // get 36 and the text 18.
    mHeaderLabel->setFont(boldFont(2 * VeskFont::extraLargeFontSize()));
    mHeaderLabel->setText(inTitle);
}

void VXLearnMoreDlg::setLearnMoreText(const QString& inText)
{
    mDescriptionLabel->setFont(boldFont(VeskFont::extraLargeFontSize()));
    mDescriptionLabel->setText(inText);
}

void VXLearnMoreDlg::setLearnMoreType(Type inType)
{
    // Another type leaves the background widget without a picture and without a fixed size.
    if (inType != LearnMoreTessenType)
        return;
    const QPixmap picture = VXWidgetsLoadPixmap(kBackgroundPath);
    // A high-density picture has more pixels than it covers in layout units. One of 1506 by 1000
    // pixels with a ratio of 2 gives 753 by 500. Rounding keeps a fraction from simply being cut
    // off.
    const qreal ratio = picture.devicePixelRatio();
    const QSize size(int(std::lround(picture.width() / ratio)), int(std::lround(picture.height() / ratio)));
    // Equal minimum and maximum pin the widget to the picture. A larger widget would show the
    // picture repeated, as a style sheet background is by default.
    mBackgroundWidget->setMinimumSize(size);
    mBackgroundWidget->setMaximumSize(size);
    // The dot limits the rule to widgets whose class is exactly QWidget. Style sheets pass down to
    // children, and without the dot the labels on top would match too and paint the picture again.
    mBackgroundWidget->setStyleSheet(QStringLiteral(".QWidget { background-image: url(%1); }").arg(kBackgroundPath));
}

void VXLearnMoreDlg::showEvent(QShowEvent* inEvent)
{
    QDialog::showEvent(inEvent);
    DimmingLayer::show(mModalBackground);
}

void VXLearnMoreDlg::hideEvent(QHideEvent* inEvent)
{
    QDialog::hideEvent(inEvent);
    DimmingLayer::close(mModalBackground);
}

#include "moc_VXLearnMoreDlg.cpp"
