/*
 * Lays out frames, panes, a splitter, pop-up bodies, a dialog and menus as samples on one page.
 * Small helpers do the repeated work and return the widget they were given or made, so that a
 * sample can be written as one nested expression. Ownership follows Qt's parents throughout:
 * contents pass to their container through its layout, and the parts of the dialog are created as
 * its children. Widgets that are windows by nature have their window flags replaced so that they
 * can sit in the page.
 */
#include "Page.h"

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/frames/VeskArrowPane.h>
#include <vxwidgets/controls/frames/VeskFramePane.h>
#include <vxwidgets/controls/frames/VeskHSplitter.h>
#include <vxwidgets/controls/frames/VeskLines.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/controls/windows/VeskDialog.h>
#include <vxwidgets/controls/windows/VeskPictureWidget.h>
#include <vxwidgets/controls/windows/VeskToolTipContentFrame.h>

#include <QBoxLayout>

namespace {

using namespace Gallery;

// Centres the contents in a new layout and returns the container in its own type, so the result
// can be used without a cast. The container must not have a layout yet, as a QWidget takes just
// one.
template <typename Container>
Container* holding(Container* inContainer, QWidget* inContents)
{
    (new QVBoxLayout(inContainer))->addWidget(inContents, 0, Qt::AlignCenter);
    return inContainer;
}

VeskFrame* frame(const QString& inText, VeskFrame::CornerShapes inShapes)
{
    auto* frame = holding(new VeskFrame, new VeskLabel(inText));
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setCornerShapes(inShapes);
    frame->setCornerRadius(10);
    return frame;
}

QWidget* paneStack(VeskFramePane::PaneStyle inStyle)
{
    using enum VeskFramePane::PaneState;
    // The states are flags and can be joined, as in the selected and the targeted pane, which are
    // expanded too. The two collapsed entries at the end give one collapsed pane another as its
    // neighbour.
    const std::pair<const char*, VeskFramePane::PaneStates> kStates[] = {
        {"Expanded", PaneStateExpanded},
        {"Selected", PaneStateExpanded | PaneStateSelected},
        {"Targeted", PaneStateExpanded | PaneStateTargeted},
        {"Collapsed", PaneStateNone},
        {"Collapsed", PaneStateNone}};

    auto* stack = sized(new QWidget, 190);
    auto* layout = new QVBoxLayout(stack);
    layout->setSpacing(2);
    for (const auto& [text, state] : kStates) {
        auto* pane = holding(new VeskFramePane, new VeskLabel(text));
        pane->setPaneStyle(inStyle);
        pane->setPaneBorderStyle(VeskFramePane::PaneBorderStyleStandard);
        pane->setPaneState(state);
        layout->addWidget(pane);
    }
    // Works on the whole layout, so it is called when the last pane is in place.
    VeskFramePane::updatePaneStates(layout);
    return stack;
}

QWidget* splitter()
{
    auto* splitter = sized(new VeskHSplitter, 600, 70);
    auto* left = holding(new VeskFramePane, new VeskLabel("Folders"));
    auto* toggle = new VeskButton("Show or hide the folders");
    splitter->addWidget(left);
    splitter->addWidget(holding(new QWidget, toggle));
    splitter->addWidget(holding(new VeskFramePane, new VeskLabel("Info")));
    // Asks the splitter on each click and remembers nothing, so the button cannot fall out of step
    // with the pane. The button sits in the middle part, which this code does not collapse, and so
    // stays within reach.
    QObject::connect(toggle, &VeskButton::clicked, splitter, [=] {
        if (splitter->widgetExpanded(left))
            splitter->collapseWidget(left);
        else
            splitter->expandWidget(left);
    });
    return splitter;
}

QWidget* arrowPane(const QString& inText, VeskArrowPane::EArrowLocation inLocation)
{
    auto* pane = new VeskArrowPane;
    // The label goes into a plain widget first, because the pane takes a single widget as its
    // contents.
    pane->setContentsWidget(holding(new QWidget, new VeskLabel(inText)));
    pane->setArrowLocation(inLocation);
    return pane;
}

QWidget* toolTipFrame()
{
    auto* tip = new VeskToolTipContentFrame;
    tip->setWindowFlags(Qt::Widget);
    tip->setFixedSize(200, 110);
    // The contents go into the frame's body and not into the frame itself, whose own layout is
    // left alone.
    holding(tip->body(), new VeskLabel("A large tool tip"));
    return tip;
}

// Creates a widget or a layout under the given parent and names it. A layout made this way is
// installed on that parent at once, which is why embeddedDialog() never calls setLayout().
template <typename Object>
Object* named(const char* inName, QWidget* inParent)
{
    return with(new Object(inParent), [=](auto* inObject) { inObject->setObjectName(inName); });
}

QWidget* embeddedDialog()
{
    auto* dialog = sized(new VeskDialog, 280, 110);
    dialog->setWindowFlags(Qt::Widget);
    dialog->setWindowTitle("A frameless dialog");

    // The parts are told apart by their object names, so these have to stay as they are spelled
    // here.
    auto* central = holding(named<VeskFramePane>("vesk_dialog_centralWidget", dialog), new VeskLabel("Contents"));
    named<QVBoxLayout>("vesk_dialog_layout", dialog)->addWidget(central);
    auto* titleBar = named<QWidget>("vesk_dialog_titleBarWidget", dialog);
    auto* titleRow = named<QHBoxLayout>("vesk_dialog_titleBarLayout", titleBar);
    titleRow->setContentsMargins({});
    // No text is set on the label here; the title is given to the dialog above.
    titleRow->addWidget(named<VeskLabel>("vesk_dialog_windowTitle", titleBar));
    // Joins neither layout, and the pointer is dropped. Its parent, the title bar, keeps it alive.
    named<VeskCloseButton>("vesk_dialog_closeButton", titleBar);
    return dialog;
}

QWidget* menuButton(const QString& inText, bool inHudOverlay)
{
    auto* button = new VeskButton(inText);
    // The cast is not checked at run time, so it holds only as long as the function really makes a
    // VeskMenu. The button is passed as parent and so owns the menu.
    auto* menu = static_cast<VeskMenu*>(VXWidgetsCreateStyledMenu(inText, button));
    menu->setHudOverlay(inHudOverlay);
    menu->setSubMenuTriggerEnabled(true);
    menu->addAction("Desktop");
    // addMenu() returns the submenu, so the action lands inside "Pictures" and gives the menu a
    // second level to open.
    menu->addMenu("Pictures")->addAction("Iceland 2024");
    button->setMenu(menu);
    return button;
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    sheet->addSection("Frames");
    sheet->addRow(
        "Corners",
        {frame("None", VeskFrame::CornerShapeNone), frame("Top", VeskFrame::CornerShapeRoundTop),
         frame("Bottom", VeskFrame::CornerShapeRoundBottom), frame("Left", VeskFrame::CornerShapeRoundLeft),
         frame("Right", VeskFrame::CornerShapeRoundRight), frame("All", VeskFrame::CornerShapeRoundFull),
         with(frame("Overlay", VeskFrame::CornerShapeRoundFull), [](auto* inFrame) { inFrame->setHudOverlay(true); })});
    sheet->addRow("Lines", {sized(new VeskHThinLine, 200), sized(new VeskHThickLine, 200)});
    sheet->addRow("Splitter", {splitter()});
    sheet->addRow("Stretched", {with(sized(new VeskPictureWidget, 86, 50), [](auto* inPicture) {
                      inPicture->setPixmap(QString(":/VXWidgets/GettingStarted/GS_Single.png"));
                  })});

    sheet->addSection("Frame panes");
    sheet->addColumns({{"Standard", paneStack(VeskFramePane::PaneStyleStandard)},
                       {"List", paneStack(VeskFramePane::PaneStyleList)},
                       {"Sub-pane", paneStack(VeskFramePane::PaneStyleSubPane)}});

    sheet->addSection("Bodies of pop-ups");
    // The arrow points at the button, so a card above its button has the arrow at the bottom, and
    // one below has it at the top.
    sheet->addRow("Cards", {arrowPane("Above its button", VeskArrowPane::ArrowLocationBottom),
                            arrowPane("Below its button", VeskArrowPane::ArrowLocationTop), toolTipFrame()});
    sheet->addRow("Dialog", {outlined(embeddedDialog())});
    sheet->addRow("Menus", {menuButton("Move to", false), menuButton("Overlay", true)});
    return sheet;
}

const Page kPage(Area::Controls, "Frames", createPage);

} // namespace
