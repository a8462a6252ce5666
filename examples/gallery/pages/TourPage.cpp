/*
 * Builds a gallery page for the guided tour and for the dialogs around it. The tour finds its
 * targets by object name, so the names given to the widgets and the strings in startTour() have to
 * agree. The dialogs come from small creator functions with one signature, which lets the same
 * function feed both a copy embedded in the page and a button that opens a separate one.
 */
#include "Page.h"

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/dialogs/cloud/VXGettingStartedDlg.h>
#include <vxwidgets/dialogs/cloud/VXLearnMoreDlg.h>
#include <vxwidgets/dialogs/cloud/VXQRCodeDlg.h>
#include <vxwidgets/dialogs/tour/VeskGettingStartedCtrlr.h>
#include <vxwidgets/dialogs/tour/VeskGettingStartedTipsDlg.h>
#include <vxwidgets/panes/panes/VeskPane.h>
#include <vxwidgets/panes/panes/VeskPaneControlsWidget.h>
#include <vxwidgets/panes/tabs/VeskTabbedWidget.h>
#include <vxwidgets/panes/windows/VeskModalBackground.h>

#include <QBoxLayout>

namespace {

using namespace Gallery;

// Returns the widget with its own type, so a name can be given in the middle of an expression. The
// names are what the tour's tips refer to.
template <typename Widget>
Widget* named(Widget* inWidget, const char* inName)
{
    inWidget->setObjectName(QLatin1String(inName));
    return inWidget;
}

/// Tabs whose second, unselected page holds a collapsed pane: the tour has to open both to point at the slider.
QWidget* createTourTargets()
{
    auto* tabs = named(new VeskTabbedWidget, "tourTabs");
    tabs->setFixedWidth(300);
    auto* first = new VeskLabel("Pick the second tab to see the pane that the third tip points at.");
    first->setWordWrap(true);
    tabs->addTab("Adjust", "Adjust", named(first, "adjustPage"), true);

    auto* body = named(new VeskPaneControlsWidget, "toneBody");
    auto* exposure = named(new VeskHSliderEditWidget, "toneExposure");
    exposure->setLabelText("Exposure");
    (new QVBoxLayout(body))->addWidget(exposure);
    auto* pane = named(new VeskPane, "tonePane");
    pane->setBody(body);
    pane->setHeaderName("Tone");
    pane->setExpanded(false);
    // This name and "toneExposure" together make the third tip's target,
    // "detailsPage:toneExposure".
    auto* details = named(new QWidget, "detailsPage");
    auto* layout = new QVBoxLayout(details);
    layout->addWidget(pane);
    layout->addStretch(1);
    tabs->addTab("Details", "Details", details);
    return tabs;
}

// Runs on each press of the start button, with the same controller. It initializes the controller
// first, then adds the four tips in the order they are to appear, then runs it.
void startTour(VeskGettingStartedCtrlr* ioTour, QWidget* inPage)
{
    ioTour->initialize("Getting started", inPage->window());
    // The strings in braces are object names set through named(); renaming a widget means changing
    // them here as well.
    ioTour->addTip("Welcome", "This tour points at a few controls of this page, one at a time.", {"startTourButton"},
                   nullptr);
    ioTour->addTip("Tabs", "Each tab holds its own set of panes.", {"tourTabs"}, nullptr);
    // The part before the colon names the tab's page, the part after it the control on that page.
    ioTour->addTip("A hidden slider", "The tour opens the tab and the pane that hold the slider it talks about.",
                   {"detailsPage:toneExposure"}, nullptr);
    // Made anew for every run and handed to the last tip as its own control. The click uses inPage
    // as context, so the connection ends when the page goes.
    auto* more = new VeskButton("Learn more");
    QObject::connect(more, &VeskButton::clicked, inPage,
                     [inPage] { VXLearnMoreDlg::createLearnMoreTessenDlg(inPage->window())->show(); });
    // The empty list means this tip has no target.
    ioTour->addTip("That is all", "A tip can point at nothing and show a control of its own.", {}, more);
    ioTour->run();
}

/// A dialog shown inside the page: without its window, and without the layer that would dim the gallery.
QWidget* embedded(QDialog* (*inCreate)(QWidget*))
{
    auto* holder = new QWidget;
    QDialog* dialog = inCreate(holder);
    // Creating the dialog with holder as its parent can leave a dimming layer as a direct child of
    // holder. findChildren returns a separate list, so closing layers inside the loop does not
    // disturb it.
    for (auto* layer : holder->findChildren<VeskModalBackground*>(Qt::FindDirectChildrenOnly)) {
        // Has to come before close(), which it permits.
        layer->setSafeToClose(true);
        layer->close();
    }
    // Takes away the dialog's window flag, so that it becomes an ordinary child which the layout
    // below can place.
    dialog->setWindowFlags(Qt::Widget);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(dialog);
    return outlined(holder);
}

// Takes the same kind of creator as embedded(), but gives the dialog the page's window as parent.
// The window is looked up at the click, because the page need not be in its final window while it
// is being built. Every click makes a new dialog, and show() returns without waiting for it.
QWidget* opener(const QString& inText, QWidget* inPage, QDialog* (*inCreate)(QWidget*))
{
    auto* button = new VeskButton(inText);
    QObject::connect(button, &VeskButton::clicked, button, [inPage, inCreate] { inCreate(inPage->window())->show(); });
    return button;
}

// This wrapper and the three after it have exactly the signature that embedded() and opener()
// take, so their addresses can be passed as they are.
QDialog* gettingStarted(QWidget* inParent)
{
    return VXGettingStartedDlg::createGettingStartedTessenDlg(inParent);
}

QDialog* learnMore(QWidget* inParent)
{
    return VXLearnMoreDlg::createLearnMoreTessenDlg(inParent);
}

QDialog* iosCode(QWidget* inParent)
{
    return VXQRCodeDlg::createQRCodeIOSDialog(inParent);
}

QDialog* androidCode(QWidget* inParent)
{
    return VXQRCodeDlg::createQRCodeAndriodDialog(inParent);
}

// Shows the tips window by itself, with two texts and no controller behind them.
QDialog* tips(QWidget* inParent)
{
    auto* dialog = new VeskGettingStartedTipsDlg("Getting started", inParent);
    dialog->addTip("Tabs", "Each tab holds its own set of panes.", nullptr);
    dialog->addTip("A hidden slider", "The tour opens the tab and the pane that hold it.", nullptr);
    return dialog;
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    auto* tour = new VeskGettingStartedCtrlr;
    // The sheet owns the controller, so it lives as long as the button that starts it.
    tour->setParent(sheet);

    sheet->addSection("The getting-started tour");
    // The first tip points at this name.
    auto* start = named(new VeskButton("Start the tour"), "startTourButton");
    QObject::connect(start, &VeskButton::clicked, sheet, [tour, sheet] { startTour(tour, sheet); });
    sheet->addRow("Over this window", {start, createTourTargets()});
    sheet->addRow("Its tips window", {embedded(tips)});

    sheet->addSection("The cloud service");
    // The creator is called once now for the embedded copy, and again at each click for the
    // window, so the two share no state.
    sheet->addRow("Welcome", {embedded(gettingStarted), opener("Open as a window", sheet, gettingStarted)});
    sheet->addRow("Advertisement", {embedded(learnMore), opener("Open as a window", sheet, learnMore)});

    sheet->addSection("The mobile app");
    sheet->addRow("iOS", {embedded(iosCode), opener("Open as a pop-up", sheet, iosCode)});
    sheet->addRow("Android", {embedded(androidCode), opener("Open as a pop-up", sheet, androidCode)});
    return sheet;
}

const Page kPage(Area::Dialogs, "Tour", createPage);

} // namespace
