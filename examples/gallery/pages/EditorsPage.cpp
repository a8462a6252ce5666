/*
 * Shows the editor controls at work: blend-mode choosers whose signals are spelled out in a label,
 * two histograms, a zones strip and colour pickers. The navigator's histogram is a view that
 * renders from a photo source, and a button swaps the photo inside that source. The panel's
 * histogram is handed finished pixels instead, which a helper object renders from a chain of
 * filters and renews when the theme changes. One combo box and the menu are created ahead of the
 * sections, since they are both placed on the page and connected to the label.
 */
#include "Page.h"
#include "samples/Landscape.h"

#include <vxcore/render/VXCoreFilterBlend.h>
#include <vxcore/render/VXCoreFilterHistogram2D.h>
#include <vxcore/render/VXCoreFilterSpotColor.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/buttons/VeskColorPickerButton.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/editors/blend/VeskBlendModeMenu.h>
#include <vxwidgets/editors/blend/VeskLabeledBlendModeComboWidget.h>
#include <vxwidgets/editors/histogram/VeskHistogramView.h>
#include <vxwidgets/editors/histogram/VeskHistogramWidget.h>
#include <vxwidgets/editors/histogram/VeskZonesWidget.h>
#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QEvent>

#include <QVBoxLayout>

namespace {

using namespace Gallery;

constexpr QSize kPhotoSize(1080, 720);
// Shared by the navigator's view, the panel's height and the picture rendered for the panel, so a
// change here reaches all three.
constexpr QSize kViewSize(256, 130);
constexpr int kClipButtonSize = 26;

// A mode's value is four characters packed into 32 bits, the first in the highest byte: 0x41424344
// would read "ABCD". The length is passed along because the array has no terminating zero.
QString nameOf(VXBlendMode inMode)
{
    const quint32 code = inMode;
    const char letters[] = {char(code >> 24), char(code >> 16), char(code >> 8), char(code)};
    return QString::fromLatin1(letters, 4);
}

/// Says what the blend-mode controls report, as a host that previews the modes hears it.
VeskLabel* reportOf(VeskLabeledBlendModeComboWidget* inCombo, VeskBlendModeMenu* inMenu)
{
    auto* report = new VeskLabel("Hover or choose a mode");
    // Makes a slot for a given word. The word is kept as a bare pointer, which holds because the
    // callers pass string literals; a temporary string's data would be gone when the signal
    // arrives.
    const auto show = [report](const char* inWhat) {
        return
            [report, inWhat](VXBlendMode inMode) { report->setText(QString("%1 '%2'").arg(inWhat, nameOf(inMode))); };
    };
    // The label is the context of the connections, so they end with it and no report reaches a
    // deleted label.
    QObject::connect(inCombo, &VeskLabeledBlendModeComboWidget::blendModeChanging, report, show("Previewing"));
    QObject::connect(inCombo, &VeskLabeledBlendModeComboWidget::blendModeChanged, report, show("Chose"));
    QObject::connect(inMenu, &VeskBlendModeMenu::blendModeChanging, report, show("Previewing"));
    QObject::connect(inMenu, &VeskBlendModeMenu::blendModeChanged, report, show("Chose"));
    QObject::connect(inMenu, &VeskBlendModeMenu::blendingOptionsTriggered, report,
                     [report] { report->setText("Opened the blending options"); });
    return report;
}

VeskLabeledBlendModeComboWidget* blendCombo(bool inWithExtras)
{
    auto* combo = new VeskLabeledBlendModeComboWidget;
    combo->setLabelText(inWithExtras ? "All modes" : "Blend");
    // Switched before the mode is set, so that the range of modes is settled when Glow or Multiply
    // is chosen.
    combo->useNonPhotoshopBlendingModes(inWithExtras);
    combo->setBlendModeAndBlockSignals(inWithExtras ? kVXBlendModeGlow : kVXBlendModeMultiply);
    return combo;
}

/// The menu as it opens, laid into the page.
VeskBlendModeMenu* openMenu()
{
    auto* menu = new VeskBlendModeMenu;
    // Turns the pop-up into an ordinary widget, which a layout can place and which does not open
    // as a window of its own.
    menu->setWindowFlags(Qt::Widget);
    menu->setChecked(kVXBlendModeScreen);
    // Laid into a page, a menu would let a short window squeeze it; the page scrolls instead.
    menu->setMinimumSize(menu->sizeHint());
    return menu;
}

/// The navigator's histogram with its two clipping toggles, over a photo that the button below changes.
QWidget* navigatorHistogram(QWidget* inPage)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins({});

    auto* view = new VeskHistogramView;
    view->setObjectName("HistogramView");
    view->setFixedSize(kViewSize);
    layout->addWidget(view);

    const QImage clipBox = VXWidgetsLoadImage(":/VXWidgets/ToolButtons/HistoClipBox.png");
    QList<VeskToolButton*> toggles;
    // The second position is 256 - 3 - 26 = 227, so the right toggle ends at 253 and keeps the
    // same 3 pixels from the edge as the left one. The toggles are placed by hand, which works
    // because the view's size is fixed.
    for (const int x : {3, kViewSize.width() - 3 - kClipButtonSize}) {
        auto* toggle = new VeskToolButton(view);
        toggle->initOnOffStyle(clipBox, VeskIconPalette::IconTintingOnAlternateOffForeground);
        toggle->setFixedSize(kClipButtonSize, kClipButtonSize);
        toggle->setToolTip("Show clipping view");
        toggle->move(x, 0);
        toggles << toggle;
    }
    // A second loop, because the lambda copies the list: connected while the list was being
    // filled, the first toggle would know only itself.
    for (VeskToolButton* toggle : toggles) {
        // Keeps the two toggles in step. It listens to clicked(), which setChecked() does not
        // emit, so setting them here does not call this again.
        QObject::connect(toggle, &VeskToolButton::clicked, view, [toggles](bool inChecked) {
            for (VeskToolButton* each : toggles)
                each->setChecked(inChecked);
        });
    }
    // The toggles are children of the view, so their geometry is already in its coordinates.
    // Taking 10 pixels off each side of the 26 leaves a 6 by 6 square, at (13, 10) on the left and
    // (237, 10) on the right.
    view->setShadowClippingButtonRect(toggles.first()->geometry().adjusted(10, 10, -10, -10));
    view->setHighlightClippingButtonRect(toggles.last()->geometry().adjusted(10, 10, -10, -10));

    const auto source = makeRef<VXCorePhotoImageSource>(landscape(1, kPhotoSize));
    view->setSource(source.get());
    inPage->setProperty("busy", true);
    // Queued, so the flag is cleared from the event loop in the page's own thread, and not in the
    // middle of the view's signal.
    QObject::connect(
        view, &VeskHistogramView::histogramRenderFinished, inPage, [inPage] { inPage->setProperty("busy", false); },
        Qt::QueuedConnection);

    auto* next = new VeskButton("Next photo");
    // Counting starts at 1, the photo already shown, so the clicks bring 2, 3, 4, 5, 0 and then 1
    // again. The lambda holds its own reference to the source, which keeps it alive for as long as
    // the connection.
    QObject::connect(next, &VeskButton::clicked, view, [view, source, number = 1]() mutable {
        // The view keeps the same source and only the photo within it changes, so the view has to
        // be told to draw afresh.
        source->setPhoto(landscape(++number % 6, kPhotoSize));
        view->invalidate();
    });
    layout->addWidget(next, 0, Qt::AlignLeft);
    return box;
}

_VXVec4F vectorOf(const QColor& inColor)
{
    return VXVec4FMake(float(inColor.redF()), float(inColor.greenF()), float(inColor.blueF()), float(inColor.alphaF()));
}

/// Renders the panel's picture as a host does, in the theme's colours, and again whenever the theme changes.
class PanelPainter : public QObject
{
public:
    // The panel is the painter's parent, so the painter lives as long as the panel and its plain
    // pointer stays good. The first picture is rendered here, without waiting for an event.
    explicit PanelPainter(VeskHistogramWidget* inPanel)
        : QObject(inPanel)
        , mPanel(inPanel)
        , mPhoto(makeRef<VXCoreImage>(landscape(4, kPhotoSize / 2)))
    {
        inPanel->installEventFilter(this);
        render();
    }

    // Runs before the panel handles the event, and returns false so that the panel still gets it.
    // A theme change that sends both kinds of event is rendered twice.
    bool eventFilter(QObject*, QEvent* inEvent) override
    {
        if (inEvent->type() == QEvent::PaletteChange || inEvent->type() == QEvent::StyleChange)
            render();
        return false;
    }

private:
    // Fills a ground, draws the chart of the photo over the same rectangle, blends the two and
    // hands the pixels to the panel. The colours are read from the theme on each call, which is
    // what makes a repeated call follow the theme.
    void render()
    {
        const VeskStyleTheme& theme = VeskStyleTheme::instance();
        const auto color = [&](VeskPalette::PaletteRole inRole) {
            return vectorOf(theme.colorPalette().color(VeskPalette::Normal, inRole));
        };
        // The picture has a fixed width of 256, whatever the width of the panel.
        const QSize size(256, kViewSize.height());
        const _VXRectF extent = VXRectFMake(0, 0, float(size.width()), float(size.height()));
        const auto ground = makeRef<VXCoreFilterSpotColor>();
        ground->setColor(vectorOf(theme.histogramBackgroundColor(VeskPalette::Normal)));
        ground->setExtent(extent);
        const auto chart = makeRef<VXCoreFilterHistogram2D>();
        chart->setInputImage(mPhoto.get());
        chart->setExtent(extent);
        // Where the channels' areas overlap, the chart takes a colour of its own for each pair and
        // for all three together, next to the single channels and their outlines.
        chart->redColor = color(VeskPalette::HistogramRed);
        chart->greenColor = color(VeskPalette::HistogramGreen);
        chart->blueColor = color(VeskPalette::HistogramBlue);
        chart->redGreenColor = color(VeskPalette::HistogramRedGreen);
        chart->redBlueColor = color(VeskPalette::HistogramRedBlue);
        chart->greenBlueColor = color(VeskPalette::HistogramGreenBlue);
        chart->redGreenBlueColor = color(VeskPalette::HistogramRedGreenBlue);
        chart->redLineColor = color(VeskPalette::HistogramRedLine);
        chart->greenLineColor = color(VeskPalette::HistogramGreenLine);
        chart->blueLineColor = color(VeskPalette::HistogramBlueLine);
        chart->lineWidth = theme.histogramLineWidth();
        const auto blend = makeRef<VXCoreFilterBlend>();
        // The wrapper around the output image lasts until the end of the statement, so the pointer
        // from get() is good throughout the call.
        blend->setInputBelowImage(VXRef<VXCoreImage>::adopt(ground->outputImage()).get());
        blend->setInputAboveImage(VXRef<VXCoreImage>::adopt(chart->outputImage()).get());
        const QImage pixels =
            VXRef<VXCoreImage>::adopt(blend->outputImage())->render(nullptr, VXGPUDeviceMgr::graphicsEngine());
        mPanel->update(makeRef<__VXImage>(pixels).get(), 0, 0);
    }

    VeskHistogramWidget* mPanel;
    // Made once, at 540 by 360, and kept, so that a change of theme costs a new rendering but not
    // a new photo.
    const VXRef<VXCoreImage> mPhoto;
};

VeskHistogramWidget* histogramPanel()
{
    auto* panel = new VeskHistogramWidget;
    panel->setFixedHeight(kViewSize.height());
    // Not stored, as the panel owns it from here on.
    new PanelPainter(panel);
    panel->setClippingButtonState(true);
    return panel;
}

VeskColorPickerButton* picker(const QColor& inColor)
{
    auto* button = new VeskColorPickerButton;
    button->setFixedSize(40, 22);
    // An invalid colour, as from picker({}), leaves the button in the state it starts with.
    if (inColor.isValid())
        button->setColor(inColor);
    return button;
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    auto* combo = blendCombo(false);
    auto* menu = openMenu();

    sheet->addSection("Blend modes");
    sheet->addRow("Combo boxes", {combo, blendCombo(true), disabled(blendCombo(false))});
    sheet->addRow("Reported", {reportOf(combo, menu)});

    sheet->addSection("Histograms and the menu");
    sheet->addColumns({{"Navigator's histogram", navigatorHistogram(sheet)},
                       {"Panel, clipping on", histogramPanel()},
                       {"Blend-mode menu", menu}});

    sheet->addSection("Tones and colours");
    sheet->addRow("Zones", {sized(new VeskZonesWidget, 330)});
    sheet->addRow("Colour picker", {picker(QColor(200, 60, 40)), picker({}), disabled(picker(QColor(40, 120, 200)))});
    return sheet;
}

const Page kPage(Area::Editors, "Editors", createPage);

} // namespace
