/*
 * Builds a welcome dialog in code and fills it with the texts and pictures for the cloud service.
 * The constructor lays out the widgets with placeholder texts, makes the dimming layer and
 * connects the buttons; the factory then replaces the placeholders, so a dialog made by the
 * constructor alone still shows them and has an empty web address. Showing the dialog shows the
 * layer, and hiding or destroying the dialog closes it. The two phone links open a QR code pop-up
 * over the dialog, which stays open, while the other two buttons accept the dialog and so close
 * it.
 */
#include <vxwidgets/dialogs/cloud/VXGettingStartedDlg.h>

#include <vxcore/platform/VXCloudConnect.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/dialogs/cloud/DimmingLayer_p.h>
#include <vxwidgets/dialogs/cloud/VXQRCodeDlg.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QDesktopServices>
#include <QLayout>
#include <QStackedWidget>

namespace {

// Only a start: the layout's SetFixedSize constraint later holds the dialog at its size hint, so a
// change here does not resize the dialog on screen.
constexpr QSize kInitialSize(624, 351);
constexpr int kPictureSide = 86;

// The object names of one info row. Both rows are built by the same lambda in buildForm(), so the
// names that set them apart are passed in.
struct InfoRowNames
{
    const char* widget;
    const char* rowLayout;
    const char* icon;
    const char* textWidget;
    const char* textLayout;
    const char* header;
    const char* description;
};

constexpr InfoRowNames kInfo1Names{"info1Widget",      "horizontalLayout_5", "info1IconLabel",       "info1TextWidget",
                                   "verticalLayout_6", "info1HeaderLabel",   "info1DescriptionLabel"};
constexpr InfoRowNames kInfo2Names{"info2Widget",      "horizontalLayout_6", "info2IconLabel",       "info2TextWidget",
                                   "verticalLayout_7", "info2HeaderLabel",   "info2DescriptionLabel"};

VeskButton* mainButton(VeskButton* ioButton)
{
    ioButton->setButtonStyle(VeskButton::LeftAndRightCapButtonAccentStyle);
    ioButton->setBackgroundButtonRole(VeskPalette::GreenAccentButtonBackground);
    return ioButton;
}

} // namespace

VXGettingStartedDlg::VXGettingStartedDlg(QWidget* inParent)
    : QDialog(inParent)
{
    // Comes first, for the connections below need the buttons, which are null until the form is
    // built.
    buildForm();
    setAttribute(Qt::WA_DeleteOnClose);
    mModalBackground = DimmingLayer::create(this);

    // The address is read at the click and not when connecting, so the factory can set it after
    // the constructor has run.
    connect(mLearnHowButton, &VeskButton::clicked, this, [this] {
        QDesktopServices::openUrl(mLearnHowUrl);
        accept();
    });
    connect(mCloseButton, &VeskButton::clicked, this, &QDialog::accept);
    // The phone links do not accept the dialog: it is the parent of the pop-up, and its deletion
    // on closing would take the pop-up with it.
    connect(mAppleLink, &VeskButton::clicked, mAppleLink, [this] { openQRCodeDialog(VeskLabel::QRCodeIOSImage); });
    connect(mAndroidLink, &VeskButton::clicked, mAndroidLink,
            [this] { openQRCodeDialog(VeskLabel::QRCodeAndroidImage); });
}

// The base destructor hides a dialog that is still visible, but by then virtual calls no longer
// reach hideEvent() of this class, so the layer is closed here.
VXGettingStartedDlg::~VXGettingStartedDlg()
{
    // Destroyed on screen, the dialog would leave the main window dimmed and deaf to clicks.
    DimmingLayer::close(mModalBackground);
}

void VXGettingStartedDlg::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VXGettingStartedDlg");
    resize(kInitialSize);
    setWindowTitle(tr("Getting Started"));

    // Builds one row, the icon beside a column of header over description, and leaves the three
    // labels in outRow for the setters to fill later.
    const auto infoRow = [](InfoRow& outRow, const InfoRowNames& inNames, const QString& inHeader,
                            const QString& inDescription, int inTextStretch) {
        // clang-format off
        return make<QWidget>(inNames.widget).containing(Row{name(inNames.rowLayout),
            make(outRow.icon, inNames.icon),
            make<QWidget>(inNames.textWidget).containing(Column{name(inNames.textLayout), spacing(2),
                make(outRow.header, inNames.header, inHeader),
                make(outRow.description, inNames.description, inDescription).stretched(100),
            }).stretched(inTextStretch),
        });
        // clang-format on
    };

    QWidget* infoWidget = nullptr;
    QWidget* footerWidget = nullptr;
    // clang-format off
    Column{name("verticalLayout"),
        make<QWidget>("headerWidget").containing(Row{name("horizontalLayout_2"), margins(0),
            make(mHeaderLabel, "headerLabel"),
        }),
        make(infoWidget, "infoWidget").containing(Column{name("verticalLayout_2"), margins(0),
            spacer(20, 1, QSizePolicy::Minimum, QSizePolicy::Expanding).stretched(100),
            infoRow(mInfo1, kInfo1Names, tr("<Info 1 Header>"), tr("<info 1 description>"), 0),
            infoRow(mInfo2, kInfo2Names, tr("<Info 2 Header>"), tr("<info 2 header>"), 100),
            spacer(20, 1, QSizePolicy::Minimum, QSizePolicy::Expanding).stretched(100),
        }).stretched(100),
        make(footerWidget, "footerWidget").containing(Row{name("horizontalLayout"), margins(0),
            make(mFooterStackedWidget, "footerStackedWidget"),
            spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum),
            make<QWidget>("buttonsWidget").containing(Row{name("buttonsWidgetLayout"), margins(0),
                make(mLearnHowButton, "learnHowButton", tr("Learn How")),
                make(mCloseButton, "closeButton", tr("Close")),
            }),
        }),
    }.attachTo(this)->setSizeConstraint(QLayout::SetFixedSize);

    // The footer's pages are built apart from the main layout. Each starts without a parent and
    // belongs to the stacked widget once addWidget() has taken it.
    VeskLabel* phoneImage = nullptr;
    Row{name("horizontalLayout_3"), margins(0),
        make(phoneImage, "phoneImage"),
        make<QWidget>("linkWidget").containing(Column{name("verticalLayout_4"), spacing(1), margins(2),
            make(mAppleLink, "mAppleLink", tr("Get the IOS app →")),
            make(mAndroidLink, "mAndroidLink", tr("Get the Android app →")),
        }),
    }.attachTo(mFooterGettingStartedTessenPage = new QWidget);
    // clang-format on
    mFooterGettingStartedTessenPage->setObjectName(QStringLiteral("footerGettingStartedTessenPage"));
    mFooterBlankPage = new QWidget;
    mFooterBlankPage->setObjectName(QStringLiteral("footerBlankPage"));
    mFooterBlankPage->setMinimumSize(100, 0);
    mFooterStackedWidget->addWidget(mFooterGettingStartedTessenPage);
    mFooterStackedWidget->addWidget(mFooterBlankPage);

    mHeaderLabel->setMinimumSize(0, 22);
    mHeaderLabel->setWordWrap(true);
    mHeaderLabel->setLabelStyle(VeskLabel::HeaderStyle);
    infoWidget->setMinimumSize(600, 0);
    for (InfoRow* row : {&mInfo1, &mInfo2}) {
        row->icon->setMinimumSize(kPictureSide, kPictureSide);
        row->header->setLabelStyle(VeskLabel::HeaderStyle);
        row->description->setWordWrap(true);
    }
    // The factory sets pictures again through setInfo1() and setInfo2(); these serve a dialog made
    // without it.
    mInfo1.icon->setLabelImage(VeskLabel::CatalogTessenImage);
    mInfo2.icon->setLabelImage(VeskLabel::AlbumTessenImage);
    // The fixed vertical policy keeps the footer at the height of its size hint, so that spare
    // height goes to the info rows.
    footerWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    phoneImage->setMinimumSize(18, 35);
    phoneImage->setLabelImage(VeskLabel::PhoneImage);
    mAppleLink->setButtonStyle(VeskButton::LinkButtonStyle);
    mAndroidLink->setButtonStyle(VeskButton::LinkButtonStyle);
    mainButton(mLearnHowButton);
    mCloseButton->setButtonStyle(VeskButton::LeftAndRightCapButtonStyle);
}

// Returns the dialog hidden, with its placeholders replaced. The service's name goes in with arg()
// after tr(), so a translation can put %1 where its language wants it. The second argument of tr()
// is part of the lookup: change it, and existing translations are no longer found.
VXGettingStartedDlg* VXGettingStartedDlg::createGettingStartedTessenDlg(QWidget* inParent)
{
    const QString& service = VXCloudConnect::kMarketingName;
    auto* dialog = new VXGettingStartedDlg(inParent);
    dialog->setType(GettingStartedTessenType);
    dialog->setFooterPage(dialog->mFooterGettingStartedTessenPage);
    dialog->setWindowTitle(tr("WELCOME TO %1", "VX9 Tessen").arg(service));
    // Two sentences, translated one by one, are joined with a space. The arg() overload that takes
    // both strings fills the two markers in one pass, so a %2 inside the first sentence would not
    // be replaced by the second.
    dialog->setHeader(QStringLiteral("%1 %2").arg(
        tr("%1 Lets you view and edit your photos on any of your devices.", "VX9 Tessen").arg(service),
        tr("To get started, you can publish either Cataloged Folders or Albums.")));
    dialog->setInfo1(VeskLabel::CatalogTessenImage, tr("Publishing Cataloged Folders"),
                     QStringLiteral("%1 %2").arg(
                         tr("To publish an existing Cataloged Folder, just right-click on it and select Publish to %1.",
                            "VX9 Tessen")
                             .arg(service),
                         tr("You can also choose to publish a new Cataloged Folder when you create it.")));
    dialog->setInfo2(
        VeskLabel::AlbumTessenImage, tr("Publishing Album"),
        QStringLiteral("%1 %2").arg(
            tr("To publish an existing Album, just right-click on it and select Publish to %1.", "VX9 Tessen")
                .arg(service),
            tr("You can also choose to publish a new Album when you create it.")));
    // A translation can name a local page here; without one, tr() gives the address back
    // unchanged. TolerantMode lets QUrl correct small slips in it, such as a bare space.
    dialog->setLearnHowUrl(QUrl(tr(VXCloudConnect::productPageAddress().toUtf8().constData()), QUrl::TolerantMode));
    return dialog;
}

void VXGettingStartedDlg::setHeader(const QString& inText)
{
    mHeaderLabel->setText(inText);
}

void VXGettingStartedDlg::setInfo1(VeskLabel::LabelImage inImage, const QString& inHeader, const QString& inDescription)
{
    mInfo1.icon->setLabelImage(inImage);
    mInfo1.header->setText(inHeader);
    mInfo1.description->setText(inDescription);
}

void VXGettingStartedDlg::setInfo2(VeskLabel::LabelImage inImage, const QString& inHeader, const QString& inDescription)
{
    mInfo2.icon->setLabelImage(inImage);
    mInfo2.header->setText(inHeader);
    mInfo2.description->setText(inDescription);
}

// inPage must be one of the pages that buildForm() added to the stack.
void VXGettingStartedDlg::setFooterPage(QWidget* inPage)
{
    mFooterStackedWidget->setCurrentWidget(inPage);
}

// Also turns the footer: the phone links go with GettingStartedTessenType, the blank page with any
// other value.
void VXGettingStartedDlg::setType(Type inType)
{
    mType = inType;
    setFooterPage(inType == GettingStartedTessenType ? mFooterGettingStartedTessenPage : mFooterBlankPage);
}

// Any picture but the iOS code leads to the Android pop-up. The alignment has to be set before
// show(), because the pop-up places itself during its first show event.
void VXGettingStartedDlg::openQRCodeDialog(VeskLabel::LabelImage inImage)
{
    VXQRCodeDlg* code = inImage == VeskLabel::QRCodeIOSImage ? VXQRCodeDlg::createQRCodeIOSDialog(this)
                                                             : VXQRCodeDlg::createQRCodeAndriodDialog(this);
    code->setParentAlignment(Qt::AlignCenter);
    code->show();
}

void VXGettingStartedDlg::showEvent(QShowEvent* inEvent)
{
    QDialog::showEvent(inEvent);
    DimmingLayer::show(mModalBackground);
}

// Accepting, rejecting and closing the window each hide the dialog, so lifting the dimming here
// covers all three.
void VXGettingStartedDlg::hideEvent(QHideEvent* inEvent)
{
    QDialog::hideEvent(inEvent);
    DimmingLayer::close(mModalBackground);
}

#include "moc_VXGettingStartedDlg.cpp"
