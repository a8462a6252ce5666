#include <vxwidgets/browse/navigator/VeskNavigatorLoupeHeader.h>

#include <vxwidgets/browse/navigator/VeskNavigatorLoupeControlsWidget.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/panes/tabs/VeskTabDraggableWidget.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QHBoxLayout>

struct VeskNavigatorLoupeHeader::Form
{
    QHBoxLayout* mButtonsLayout = nullptr;
    VeskTabDraggableWidget* mButtons = nullptr;
    VeskButton* mNavigatorButton = nullptr;
    VeskButton* mHistogramButton = nullptr;
    VeskButton* mInfoButton = nullptr;
    VeskButton* mHistoryButton = nullptr;
    VeskButton* mSnapshotsButton = nullptr;
};

namespace {

VeskButton* tabButton(VeskButton*& outButton, const char* inObjectName, const QString& inText, const QString& inToolTip,
                      VeskButton::ButtonStyle inStyle)
{
    outButton = new VeskButton(inText);
    outButton->setObjectName(QLatin1String(inObjectName));
    outButton->setCheckable(true);
    outButton->setButtonStyle(inStyle);
    outButton->setToolTip(inToolTip);
    return outButton;
}

} // namespace

VeskNavigatorLoupeHeader::VeskNavigatorLoupeHeader(QWidget* parent)
    : QWidget(parent)
    , mForm(std::make_unique<Form>())
{
    using namespace Forms;
    setDefaultName(this, "VeskNavigatorLoupeHeader");
    setWindowTitle(tr("Frame"));
    resize(379, 28);

    Form& form = *mForm;
    // clang-format off
    Row{name("mButtonsLayout"), store(form.mButtonsLayout), margins(5, 0, 5, 0), spacing(0),
        make(form.mButtons, "mButtons"),
        spacer(94, 20, QSizePolicy::Expanding, QSizePolicy::Minimum),
    }.attachTo(this);
    // clang-format on
    // The strip lays its buttons out itself, in the order in which they are added.
    Row{name("horizontalLayout"), margins(0), spacing(0)}.attachTo(form.mButtons);

    tabButton(form.mNavigatorButton, "mNavigatorButton", tr("Nav"), tr("Show the navigator"),
              VeskButton::LeftCapTabButtonStyle);
    tabButton(form.mHistogramButton, "mHistogramButton", tr("Levels"), tr("Show the histogram"),
              VeskButton::NoCapTabButtonStyle);
    tabButton(form.mInfoButton, "mInfoButton", tr("Info"), tr("Show image information"),
              VeskButton::NoCapTabButtonStyle);
    tabButton(form.mHistoryButton, "mHistoryButton", tr("History"), tr("Show the History"),
              VeskButton::RightCapTabButtonStyle);
    form.mHistoryButton->setIconSize(QSize(13, 11));
    tabButton(form.mSnapshotsButton, "mSnapshotsButton", tr("Snapshots"), tr("Show the snapshots"),
              VeskButton::NoCapTabButtonStyle);

    const std::pair<QLatin1String, VeskButton*> tabs[] = {
        {kNavTabName, form.mNavigatorButton},       {kHistogramTabName, form.mHistogramButton},
        {kInfoTabName, form.mInfoButton},           {kHistoryTabName, form.mHistoryButton},
        {kSnapshotsTabName, form.mSnapshotsButton},
    };
    for (const auto& [name, button] : tabs) {
        form.mButtons->addTabButton(name, button, name == kInfoTabName);
        form.mButtons->setTabButtonVisible(name, false);
    }

    mOverflowMenu.reset(new VeskMenu);
    mOverflowButton = new VeskHamburgerMenuToolButton;
    mOverflowButton->setObjectName(QStringLiteral("mOverflowButton"));
    mOverflowButton->setPopupMode(QToolButton::InstantPopup);
    mOverflowButton->setMenu(mOverflowMenu.get());
    mOverflowButton->hide();
    form.mButtonsLayout->addWidget(mOverflowButton);

    mSelectedTab = form.mButtons->getSelectedTabName();

    connect(mOverflowMenu.get(), &QMenu::aboutToShow, this, &VeskNavigatorLoupeHeader::onOverflowMenuClicked);
    connect(form.mButtons, &VeskTabDraggableWidget::tabButtonClicked, this,
            &VeskNavigatorLoupeHeader::onTabButtonClicked);
    connect(form.mButtons, &VeskTabDraggableWidget::selectedTabChanged, this,
            &VeskNavigatorLoupeHeader::onSelectedTabChanged);
}

VeskNavigatorLoupeHeader::~VeskNavigatorLoupeHeader()
{
    mOverflowMenu->disconnect(this);
}

QString VeskNavigatorLoupeHeader::getSelectedTabName() const
{
    return mForm->mButtons->getSelectedTabName();
}

void VeskNavigatorLoupeHeader::selectTab(const QString& inTabName)
{
    mForm->mButtons->selectTab(inTabName);
}

void VeskNavigatorLoupeHeader::setTabVisible(const QString& inTabName, bool inVisible)
{
    mForm->mButtons->setTabButtonVisible(inTabName, inVisible);
}

void VeskNavigatorLoupeHeader::setTabButtonsEnabled(bool inEnabled)
{
    setEnabled(inEnabled);
}

void VeskNavigatorLoupeHeader::setPreferences(const QString& inName, IVeskTabbedWidgetPreferences* inPreferences)
{
    mForm->mButtons->setPreferences(inName, inPreferences);
}

void VeskNavigatorLoupeHeader::setExpanded(bool expanded)
{
    if (expanded == mExpanded)
        return;
    mExpanded = expanded;
    Q_EMIT expandedChanged(mExpanded);
}

void VeskNavigatorLoupeHeader::enterEvent(QEnterEvent* inEvent)
{
    QWidget::enterEvent(inEvent);
    mOverflowButton->setVisible(mForm->mButtons->visibleCount() >= 2);
}

void VeskNavigatorLoupeHeader::leaveEvent(QEvent* inEvent)
{
    QWidget::leaveEvent(inEvent);
    mOverflowButton->hide();
}

void VeskNavigatorLoupeHeader::onOverflowMenuClicked()
{
    mOverflowMenu->clear();
    mForm->mButtons->populateOverflowMenu(mOverflowMenu.get());
}

void VeskNavigatorLoupeHeader::onTabButtonClicked(QString inTabName)
{
    if (inTabName != mSelectedTab)
        return;
    mExpanded = !mExpanded;
    Q_EMIT expandedChanged(mExpanded);
}

void VeskNavigatorLoupeHeader::onSelectedTabChanged(QString inTabName)
{
    if (inTabName != mSelectedTab)
        mSelectedTab = inTabName;
    Q_EMIT tabSelected(inTabName);
}
