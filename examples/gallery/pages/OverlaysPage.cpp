/*
 * Shows a HUD window and a modal frame in the gallery in two ways: laid into a photo as plain
 * child widgets, and opened live by a button. createHud and createModalFrame build the windows for
 * both uses, and fill gives them the same kind of content. overPhoto turns a finished window into
 * a child of a photo label, while the click handlers in createPage build a new window per click.
 * kPage hands createPage to the gallery.
 */
#include "Page.h"
#include "samples/Landscape.h"

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/panes/windows/VeskHUDTool.h>
#include <vxwidgets/panes/windows/VeskModalBackground.h>
#include <vxwidgets/panes/windows/VeskModalFrame.h>
#include <vxwidgets/theme/VXWidgetsWindows.h>

#include <QBoxLayout>

namespace {

using namespace Gallery;

// In device-independent pixels. modalPicture gives its shade the same size, so that it covers the
// photo exactly.
constexpr QSize kPhotoSize(620, 270);

// Creates a widget or a layout below inParent and names it with the common prefix, so
// "closeButton" becomes "vesk_hudtool_closeButton". A layout made this way is installed on
// inParent at once, which therefore must not have one yet.
template <typename Object>
Object* hudPart(const char* inName, QWidget* inParent)
{
    auto* part = new Object(inParent);
    part->setObjectName(QByteArray("vesk_hudtool_") + inName);
    return part;
}

/// Fills a panel with a text, a check box and a button, and returns the button.
VeskButton* fill(QWidget* inBody, const QString& inText, const QString& inOption, const QString& inCommand)
{
    // The button and the check box start without a parent. They get inBody as theirs when their
    // row joins the column that is installed on it.
    auto* button = new VeskButton(inCommand);
    auto* row = new QHBoxLayout;
    row->addWidget(with(new VeskCheckBox, [&](auto* inBox) { inBox->setText(inOption); }));
    row->addStretch();
    row->addWidget(button);

    auto* column = new QVBoxLayout(inBody);
    column->setContentsMargins(12, 6, 12, 12);
    // The stretch of 1 gives spare height to the text, which keeps to the top, and so holds the
    // row with the button at the bottom.
    column->addWidget(with(new VeskLabel(inText), [](auto* inLabel) { inLabel->setWordWrap(true); }), 1, Qt::AlignTop);
    column->addLayout(row);
    return button;
}

// Builds the title bar and the body by hand from named parts. The caller decides on lifetime: pass
// a parent, or hand the result to one later.
VeskHUDTool* createHud(QWidget* inParent)
{
    auto* hud = sized(new VeskHUDTool(inParent), 280, 130);
    hud->setWindowTitle("Quick mask");
    hud->setFrameShape(QFrame::Box);

    auto* titleBar = hudPart<QWidget>("titleBarWidget", hud);
    auto* title = hudPart<VeskLabel>("windowTitle", titleBar);
    title->setAlignment(Qt::AlignCenter);
    auto* titleRow = hudPart<QHBoxLayout>("titleBarLayout", titleBar);
    titleRow->setContentsMargins(6, 6, 6, 0);
    titleRow->addWidget(title);
    // The close button has to exist before the spacer, which copies its width. No pointer is kept,
    // as titleBar owns the button.
    const int buttonWidth = hudPart<VeskCloseButton>("closeButton", titleBar)->width();
    sized(hudPart<QWidget>("windowTitleSpacer", titleBar), buttonWidth);

    auto* body = hudPart<QWidget>("centralWidget", hud);
    auto* column = hudPart<QVBoxLayout>("layout", hud);
    // An empty QMargins sets all four sides to zero; fill brings its own margins for the body.
    column->setContentsMargins({});
    column->addWidget(body);
    const VeskButton* done =
        fill(body, "Paint green over what you want to keep and red over the rest.", "Do not show", "Done");
    // Closing hides the window and deletes it only if WA_DeleteOnClose is set, which createPage
    // does for the live one.
    QObject::connect(done, &VeskButton::clicked, hud, &QWidget::close);
    return hud;
}

// With a background the frame is meant for use, and its button and close requests are connected.
// Without one it serves as a picture, and nothing is connected here.
VeskModalFrame* createModalFrame(bool inWithBackground)
{
    auto* frame = new VeskModalFrame(inWithBackground);
    frame->setTitle("Export");
    frame->resizeFrameTo(320, 150);
    const VeskButton* confirm =
        fill(frame->body(), "Twelve photos will be written to Pictures as full-size JPEG files.", "Open the folder",
             "Export");
    if (inWithBackground) {
        QObject::connect(confirm, &VeskButton::clicked, frame, &VeskModalFrame::closeModal);
        // One loop can connect all three because the signals share a single member pointer type.
        for (const auto request : {&VeskModalFrame::closeFromEscape, &VeskModalFrame::closeFromBackgroundClick,
                                   &VeskModalFrame::closeFromCloseButton}) {
            QObject::connect(frame, request, frame, &VeskModalFrame::closeModal);
        }
    }
    return frame;
}

/// Lays a window into a photo as an ordinary child, so that it is part of the page.
QWidget* overPhoto(int inNumber, QWidget* inWindow)
{
    auto* photo = sized(new QLabel, kPhotoSize.width(), kPhotoSize.height());
    // The image is rendered in physical pixels and then tagged with the ratio. At a ratio of 2 it
    // has 1240 by 540 pixels but still fills 620 by 270 in the layout. Without the tag it would be
    // drawn at twice the size.
    QImage picture = landscape(inNumber, kPhotoSize * photo->devicePixelRatio());
    picture.setDevicePixelRatio(photo->devicePixelRatio());
    photo->setPixmap(QPixmap::fromImage(picture));

    // Qt::Widget drops the window flags, so that the window is embedded. The move has to follow,
    // since setParent puts the widget at (0, 0). A window of 280 by 130 ends up at (309 - 139, 134
    // - 64) = (170, 70).
    inWindow->setParent(photo, Qt::Widget);
    inWindow->move(photo->rect().center() - inWindow->rect().center());
    return photo;
}

/// As a child it has no background but that of its frame.
QWidget* hudPicture()
{
    return overPhoto(1, with(createHud(nullptr), [](auto* inHud) { inHud->setFrameShape(QFrame::StyledPanel); }));
}

QWidget* modalPicture()
{
    auto* shade = sized(new VeskModalBackground(nullptr, Qt::Widget, false), kPhotoSize.width(), kPhotoSize.height());
    VeskModalFrame* frame = createModalFrame(false);
    frame->setParent(shade);
    frame->move(shade->rect().center() - frame->rect().center());
    // Otherwise it would follow the gallery's window.
    if (QWidget* window = VXWidgetsActiveMainWindow())
        window->removeEventFilter(shade);
    return overPhoto(2, shade);
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    auto* openHud = new VeskButton("Open as a window");
    // Each click makes another HUD. The sheet is its parent, and WA_DeleteOnClose frees it on
    // closing; otherwise closed ones would pile up, hidden, for as long as the sheet lives.
    QObject::connect(openHud, &VeskButton::clicked, sheet, [sheet] {
        VeskHUDTool* hud = createHud(sheet);
        hud->setAttribute(Qt::WA_DeleteOnClose);
        hud->move(QCursor::pos());
        hud->show();
    });
    sheet->addSection("HUD window");
    sheet->addRow("Over a photo", {hudPicture(), openHud});

    auto* openFrame = new VeskButton("Open over the gallery");
    QObject::connect(openFrame, &VeskButton::clicked, openFrame, [] { createModalFrame(true)->showAndFadeIn(true); });
    sheet->addSection("Modal frame");
    sheet->addRow("On its background", {modalPicture(), openFrame});
    return sheet;
}

// The unnamed namespace lets every page file use the names kPage and createPage without a clash.
const Page kPage(Area::Panes, "Overlays", createPage);

} // namespace
