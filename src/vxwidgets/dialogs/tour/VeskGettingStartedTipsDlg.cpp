#include <vxwidgets/dialogs/tour/VeskGettingStartedTipsDlg.h>

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/frames/VeskFrame.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr QSize kInitialSize(384, 157);
constexpr int kTextWidth = 400;
constexpr int kTitleGap = 10;
constexpr int kCornerRadius = 5;

QFont boldTextFont()
{
    QFont font = VeskFont::largeFontPlus();
    font.setBold(true);
    return font;
}

VeskFrame* sunkenPanel(VeskFrame* ioFrame)
{
    ioFrame->setFrameShape(QFrame::StyledPanel);
    ioFrame->setFrameShadow(QFrame::Sunken);
    return ioFrame;
}

VeskLabel* wrappedLabel(const QString& inText)
{
    auto* label = new VeskLabel(inText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

VeskGettingStartedTipsDlg::VeskGettingStartedTipsDlg(const QString& inTitle, QWidget* inParent)
    : QDialog(inParent)
{
    buildForm();
    setWindowTitle(inTitle);
    mAppLogoColumn->hide();

    connect(mPreviousButton, &VeskButton::clicked, this, &VeskGettingStartedTipsDlg::onPreviousClicked);
    connect(mNextButton, &VeskButton::clicked, this, &VeskGettingStartedTipsDlg::onNextClicked);

    setWindowFlags(windowFlags() | Qt::Tool);
    setWindowFlags(windowFlags() | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_MacAlwaysShowToolWindow);
    setAttribute(Qt::WA_DeleteOnClose);

    // The tips go away with a minimized main window, so watch whatever window the dialog belongs to.
    QWidget* window = this;
    while (window->parentWidget())
        window = window->parentWidget();
    mWatchedWindow = window;
    mWatchedWindow->installEventFilter(this);
}

VeskGettingStartedTipsDlg::~VeskGettingStartedTipsDlg()
{
    if (mWatchedWindow)
        mWatchedWindow->removeEventFilter(this);
}

void VeskGettingStartedTipsDlg::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskGettingStartedTipsDlg");
    resize(kInitialSize);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    QLabel* appIconLabel = nullptr;
    VeskFrame* upperContentFrame = nullptr;
    VeskFrame* lowerBar = nullptr;
    const int topMargin = style()->pixelMetric(QStyle::PM_LayoutTopMargin);
    // clang-format off
    Column{name("dialogLayout"), spacing(0), margins(0),
        make(upperContentFrame, "upperContentFrame").containing(Row{name("upperContentFrameLayout"),
            make(mAppLogoColumn, "appLogoColumn").containing(Column{name("appLogoColumnLayout"), spacing(0), margins(0),
                make(appIconLabel, "mAppIconLabel"),
                spacer(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
            }),
            make<QWidget>("mainContentColumn").containing(Column{name("mainContentColumnLayout"), margins(8, 0, 0, 0),
                make<QWidget>("mainContent").containing(Column{name("mainContentLayout"), spacing(12), margins(0),
                    make(mTipsFrame, "mTipsFrame").containing(Column{name("mTipsFrameLayout"), margins(0),
                        make(mStackedWidget, "stackedWidget"),
                    }),
                }),
            }),
        }),
        make(lowerBar, "lowerBar").containing(Row{name("lowerBarLayout"), spacing(6), margins(16, topMargin, 10, 10),
            make(mCounterLabel, "mCounterLabel"),
            spacer(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum),
            make(mPreviousButton, "mPreviousButton", tr("Previous")),
            make(mNextButton, "mNextButton", tr("Next")),
        }),
    }.attachTo(this)->setSizeConstraint(QLayout::SetFixedSize);
    // clang-format on

    sunkenPanel(upperContentFrame);
    sunkenPanel(lowerBar);
    sunkenPanel(mTipsFrame);
    mTipsFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    mTipsFrame->setCornerShapes(VeskFrame::CornerShapeRoundFull);
    mTipsFrame->setCornerRadius(kCornerRadius);
    mAppLogoColumn->setMinimumSize(0, 0);
    appIconLabel->setMinimumSize(64, 64);
    appIconLabel->setSizeIncrement(0, 0);
    appIconLabel->setAlignment(Qt::AlignCenter);
    mPreviousButton->setButtonStyle(VeskButton::LeftAndRightCapButtonAccentStyle);
    mNextButton->setButtonStyle(VeskButton::LeftAndRightCapButtonAccentStyle);
}

void VeskGettingStartedTipsDlg::addTip(const QString& inTitle, const QString& inText, QWidget* inWidget)
{
    VeskLabel* title = wrappedLabel(inTitle);
    VeskStyleTheme::instance().adjustFontAndTextColor(VeskPalette::Highlighted, VeskPalette::PaneHeaderText, title);
    VeskLabel* text = wrappedLabel(inText);
    text->setFixedWidth(kTextWidth);
    text->setFont(boldTextFont());

    auto* page = sunkenPanel(new VeskFrame);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title);
    layout->addSpacing(kTitleGap);
    layout->addWidget(text);
    if (inWidget)
        layout->addWidget(inWidget);
    layout->addStretch(1);

    mCounterLabel->setFont(boldTextFont());
    addWidget(page);
}

void VeskGettingStartedTipsDlg::addWidget(QWidget* inPage)
{
    mStackedWidget->addWidget(inPage);
}

int VeskGettingStartedTipsDlg::count() const
{
    return mStackedWidget->count();
}

int VeskGettingStartedTipsDlg::currentIndex() const
{
    return mStackedWidget->currentIndex();
}

void VeskGettingStartedTipsDlg::setCurrentIndex(int inIndex)
{
    mStackedWidget->setCurrentIndex(inIndex);
}

bool VeskGettingStartedTipsDlg::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (inEvent->type() == QEvent::WindowStateChange && inWatched->isWidgetType())
        setVisible(!static_cast<QWidget*>(inWatched)->isMinimized());
    return QDialog::eventFilter(inWatched, inEvent);
}

void VeskGettingStartedTipsDlg::showEvent(QShowEvent* inEvent)
{
    QDialog::showEvent(inEvent);
    updateCounterLabel();
    if (count() > 1) {
        mPreviousButton->setEnabled(currentIndex() > 0);
    } else {
        mNextButton->setText(tr("Close"));
        mPreviousButton->setEnabled(false);
    }

    if (mCenterOnScreen && parentWidget()) {
        if (const QScreen* screen = parentWidget()->screen()) {
            const QRect area = screen->geometry();
            move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
        }
    }
}

void VeskGettingStartedTipsDlg::onNextClicked()
{
    const int pages = count();
    int index = currentIndex() + 1;
    if (index < 0) {
        index = pages - 1;
    } else if (index >= pages) {
        index = pages - 1;
        close();
    }
    if (index == 1)
        mPreviousButton->setEnabled(true);
    if (index == pages - 1)
        mNextButton->setText(tr("Close"));
    showPage(index);
}

void VeskGettingStartedTipsDlg::onPreviousClicked()
{
    const int pages = count();
    int index = currentIndex() - 1;
    if (index < 0) {
        index = pages - 1;
    } else if (index >= pages) {
        index = 0;
        mPreviousButton->setEnabled(false);
    }
    if (index < 1)
        mPreviousButton->setEnabled(false);
    if (index == pages - 2)
        mNextButton->setText(tr("Next"));
    showPage(index);
}

void VeskGettingStartedTipsDlg::showPage(int inIndex)
{
    mStackedWidget->setCurrentIndex(inIndex);
    Q_EMIT currentIndexChanged(inIndex);
    updateCounterLabel();
}

void VeskGettingStartedTipsDlg::updateCounterLabel()
{
    if (mCounterLabel)
        mCounterLabel->setText(QStringLiteral("%1 / %2").arg(currentIndex() + 1).arg(count()));
}

#include "moc_VeskGettingStartedTipsDlg.cpp"
