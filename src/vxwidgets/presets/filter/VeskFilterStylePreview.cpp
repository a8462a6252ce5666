/*
 * Builds a frameless, translucent window around a painted card and places it beside the hovered
 * category. showAndPosition() does the main work: it rejects positions that get no preview, skips
 * a style already shown, then computes a place within the main window's height and fills the info
 * pane. The current name is the state that links the calls, since it decides whether a move needs
 * any work, and closing clears it. Showing the window triggers the fade through showEvent().
 */
#include <vxwidgets/presets/filter/VeskFilterStylePreview.h>

#include <vxwidgets/presets/kvr/VeskFilterInfoPane.h>
#include <vxwidgets/presets/manager/VeskPresetPath.h>
#include <vxwidgets/theme/CommonTransition.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsWindows.h>
#include <vxwidgets/theme/VeskColorPalette.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kFadeInMs = 150;
constexpr int kCornerRadius = 6;

/// The card behind the preview's contents; the window around it stays translucent for the shadow.
class PreviewCard : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Looked up at every paint, so the next repaint picks up changed palette colours.
        const VeskColorPalette& palette = VeskStyleTheme::instance().colorPalette();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette.color(VeskPalette::Normal, VeskPalette::MenuLine), 1));
        painter.setBrush(palette.color(VeskPalette::Normal, VeskPalette::MenuBackground));
        // A pen one pixel wide is centred on its path, so the half-pixel inset makes straight
        // edges fill whole pixels. At a width of 200 the path runs from 0.5 to 199.5 and the line
        // covers 0 to 1 and 199 to 200.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
    }
};

} // namespace

// Holds pointers only: the widgets and layouts belong to Qt's parent tree, and destroying the form
// does not delete them.
struct VeskFilterStylePreview::Form
{
    QVBoxLayout* main_layout = nullptr;
    QWidget* frame = nullptr;
    QVBoxLayout* frame_layout = nullptr;
    QWidget* body = nullptr;

    void setupUi(QWidget* ioPreview)
    {
        using namespace Forms;
        setDefaultName(ioPreview, "VeskFilterStylePreview");
        ioPreview->resize(200, 200);
        QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Maximum);
        policy.setHorizontalStretch(1);
        policy.setVerticalStretch(0);
        ioPreview->setSizePolicy(policy);
        ioPreview->setMinimumSize(200, 200);
        frame = new PreviewCard;
        frame->setObjectName(QStringLiteral("frame"));
        // clang-format off
        Column{name("main_layout"), store(main_layout), spacing(0), margins(8, 8, 8, 8),
            Item(frame),
        }.attachTo(ioPreview);
        Column{name("frame_layout"), store(frame_layout), spacing(0), margins(16, 16, 16, 16),
            make(body, "body"),
        }.attachTo(frame);
        // clang-format on
        ioPreview->setWindowTitle(VeskFilterStylePreview::tr("Filter Style Preview"));
        QMetaObject::connectSlotsByName(ioPreview);
    }
};

// The window flags make this a separate top-level window even with a parent, which still owns it.
// setupUi() has to run first, because the info pane is created inside the body that it makes.
VeskFilterStylePreview::VeskFilterStylePreview(QWidget* inParent, int inTopOffset)
    : QWidget(inParent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , ui(std::make_unique<Form>())
    , mTopOffset(inTopOffset)
{
    ui->setupUi(this);
    mInfoPane = new VeskFilterInfoPane(ui->body);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    mFont = VeskFont::mainFont();
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    mInfoPane->setFocusPolicy(Qt::NoFocus);
    setWindowModality(Qt::NonModal);
    setMinimumSize(sizeHint());
    ui->body->updateGeometry();
    mInfoPane->initialize(mFont);
}

VeskFilterStylePreview::~VeskFilterStylePreview()
{
    mInfoPane->deleteLater();
}

void VeskFilterStylePreview::closeAndReset()
{
    if (!isVisible())
        return;
    // A name left behind would make showAndPosition() take the same style for one already on show
    // and return early.
    mCurrentName.clear();
    close();
}

void VeskFilterStylePreview::showAndPosition(const Options& inOptions)
{
    const QWidget* mainWindow = VXWidgetsActiveMainWindow();
    // Without a measured height the nominal one stands in: 5 rows of 28 give 140.
    const int listHeight = inOptions.listHeight > 0 ? inOptions.listHeight : inOptions.rowCount * inOptions.rowHeight;
    if (!mainWindow || inOptions.pos.y() > listHeight
        || inOptions.name == VeskPresetPath::kUserModelCategoryNameForFavorite) {
        // Closed whether shown or not, so that the style is shown afresh when the pointer comes back.
        mCurrentName.clear();
        close();
        return;
    }
    // Moves within one row arrive one after another, and this keeps them from refilling the pane
    // each time.
    if (inOptions.name == mCurrentName)
        return;

    const QMargins margins = layout()->contentsMargins();
    const int height = this->height();
    QPoint anchorTopLeft;
    int anchorWidth = 0;
    if (inOptions.anchorWidget) {
        anchorTopLeft = inOptions.anchorWidget->mapToGlobal(QPoint(0, 0));
        anchorWidth = inOptions.anchorWidget->width();
    }
    // Centred on the hovered row, wherever the list has put it; rows may be taller than the nominal height.
    int rowTop = 0;
    int rowHeight = inOptions.rowHeight;
    if (!inOptions.itemRect.isEmpty()) {
        // Already in global coordinates, so the anchor's position must not be added again.
        rowTop = inOptions.itemRect.top();
        rowHeight = inOptions.itemRect.height();
    } else if (inOptions.rowHeight > 0) {
        // The integer division snaps the pointer to the top of its row: with rows of 28, y = 65
        // gives 65 / 28 = 2, so 56 below the anchor's top.
        rowTop = anchorTopLeft.y() + inOptions.pos.y() / inOptions.rowHeight * inOptions.rowHeight;
    }
    const QRect window = mainWindow->geometry();
    // Shifted left by the margin so that the card, not the transparent border, meets the anchor's
    // right edge: an anchor at 100 with width 300 and a margin of 8 gives 392, and the card starts
    // at 400.
    const int x = anchorTopLeft.x() - margins.left() + anchorWidth;
    const int wanted = rowTop - margins.top() - (height / 2 - rowHeight / 2);
    const int highest = window.y() + mTopOffset - margins.top();
    const int lowest = window.y() + window.height() + margins.bottom() - height;
    // With a main window at y = 100 and 800 high, an offset of 50, margins of 8 and a preview 200
    // high, the limits are 142 and 708, so a wanted 750 becomes 708 and a wanted 90 becomes 142.
    // The upper limit is applied last and wins when the main window is too short for both.
    const int top = std::max(std::min(wanted, lowest), highest);
    const QRect target(x, top, width(), height);

    setUpdatesEnabled(true);
    mCurrentName = inOptions.name;
    mInfoPane->setContent(inOptions.thumbnailName, inOptions.description, inOptions.photoCredit, inOptions.keywords);
    if (target != geometry()) {
        ui->body->updateGeometry();
        updateGeometry();
    }
    setGeometry(target);
    // A preview already on screen is only moved and refilled, so going from row to row does not
    // repeat the fade.
    if (!isVisible()) {
        show();
        CommonTransition::addDropShadow(ui->frame);
    }
}

void VeskFilterStylePreview::showEvent(QShowEvent* inEvent)
{
    QWidget::showEvent(inEvent);
    CommonTransition::fadeIn(this, kFadeInMs);
}
