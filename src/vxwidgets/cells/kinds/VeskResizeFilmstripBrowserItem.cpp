/*
 * Builds and updates a film strip cell that shows a photo's pixel size before and after a resize.
 * init() stacks a title bar, the thumbnail and a bottom bar with a two-row table, and the other
 * methods use these parts, so it has to run first. New metadata is stored by setMetadata() and
 * then reaches the table through updateText() and updateSizes(), which also asks the model for the
 * original dimensions. updateControlVisibility() decides separately what of all this is shown, so
 * a text can be up to date while hidden.
 */
#include <vxwidgets/cells/kinds/VeskResizeFilmstripBrowserItem.h>

#include <vxcore/catalogue/VXExploreService.h>
#include <vxwidgets/browser/model/VeskBrowserModel.h>
#include <vxwidgets/cells/elements/BItemIconControl.h>
#include <vxwidgets/cells/elements/BItemPixmap.h>
#include <vxwidgets/cells/elements/BItemText.h>
#include <vxwidgets/controls/base/ControlSupport_p.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QGraphicsGridLayout>
#include <QGraphicsLinearLayout>
#include <QPainter>

namespace {

constexpr Qt::Alignment kTextAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kTextGap = 6;
constexpr int kRotateButtonWidth = 20;

void setUpText(BItemText* ioText)
{
    ioText->setFont(VeskFont::mainFont());
    ioText->setAlignment(kTextAlignment);
    ioText->setDrawForContainers(true);
}

/// Sets the text, and has the table make room for all of it.
void showWhole(BItemText* ioText, const QString& inText)
{
    // Most photos in a strip are of one size, and measuring is the dear part.
    if (inText == ioText->text(true))
        return;
    ioText->setText(inText, true, false);
    // The minimum width is what widens the table's column: a text that measures 50 pixels asks for
    // 56. Texts in one column share its width, so the wider of the two sizes decides for both
    // rows.
    ioText->setMinimumWidth(QFontMetrics(ioText->font()).horizontalAdvance(inText) + kTextGap);
}

} // namespace

VeskResizeFilmstripBrowserItem::VeskResizeFilmstripBrowserItem(BrowserItem* inCell, QGraphicsLinearLayout* inLayout)
    : VeskFilmStripCellKind(inCell, inLayout)
{
    mShowRotateControl = true;
}

void VeskResizeFilmstripBrowserItem::init(VeskBrowserModelItem*)
{
    addTitleBar();
    mThumbnail = addThumbnail(kLargestThumbnail);
    addSizeTable();
}

void VeskResizeFilmstripBrowserItem::addTitleBar()
{
    mTopBar = addBar(VeskCellBar::Edge::Top);
    mTopBar->makeRow(1, {6, 6, 6, 6}, Qt::Vertical);
    // makeName() also stores the new text in mName, which the next line appends.
    setUpText(makeName(mTopBar));
    mTopBar->append(mName);
}

void VeskResizeFilmstripBrowserItem::addSizeTable()
{
    mBottomBar = addBar(VeskCellBar::Edge::Bottom);
    mSource = makeSizeRow(tr("Original"));
    mResize = makeSizeRow(tr("Resize"));
    makeRotateButtons();
    // Equal minimum and maximum widths pin the button columns, so the table cannot stretch them.
    for (BItemIconControl* button : {mRotateLeft, mRotateRight}) {
        button->setMinimumWidth(kRotateButtonWidth);
        button->setMaximumWidth(kRotateButtonWidth);
    }

    const QFontMetrics metrics(VeskFont::mainFont());
    auto* table = new QGraphicsGridLayout(mBottomBar);
    // Room for two lines of text, as height() is itself ascent plus descent: with an ascent of 12
    // and a descent of 3 this gives 3 + 12 + 15 = 30.
    table->setMinimumHeight(metrics.descent() + metrics.ascent() + metrics.height());
    table->setVerticalSpacing(0);
    table->setHorizontalSpacing(1);
    table->setContentsMargins(2, 0, 0, 0);
    // Columns 1 and 2 hold the labels and the sizes. Columns 0 and 3 hold the rotate buttons, in
    // the lower row only, so the upper row leaves both ends empty.
    table->addItem(mSource.label, 0, 1, kTextAlignment);
    table->addItem(mSource.size, 0, 2, kTextAlignment);
    table->addItem(mRotateLeft, 1, 0, kRotateLeftAlignment);
    table->addItem(mResize.label, 1, 1, kTextAlignment);
    table->addItem(mResize.size, 1, 2, kTextAlignment);
    table->addItem(mRotateRight, 1, 3, kRotateRightAlignment);
}

VeskResizeFilmstripBrowserItem::SizeRow VeskResizeFilmstripBrowserItem::makeSizeRow(const QString& inLabel)
{
    const auto makeText = [this] {
        auto* text = makeControl<BItemText>(mBottomBar);
        setUpText(text);
        text->setElidable(false);
        // A text starts out as the photo's name.
        text->setText({}, true, false);
        return text;
    };

    const SizeRow row{makeText(), makeText()};
    showWhole(row.label, inLabel);
    return row;
}

bool VeskResizeFilmstripBrowserItem::isCompatible(VeskBrowserModelItem*, VKGVMode inMode, VeskBrowserTheme* inTheme,
                                                  ExploreItemType inType)
{
    using enum VeskBrowserCellStyle;
    // Without a theme the style is None, which is neither of the two accepted below, so the answer
    // is false.
    const VeskBrowserCellStyle style = inTheme ? inTheme->implementation() : None;
    // The theme in mTheme must have the same style as the incoming one. Going from ResizeFilmstrip
    // to ResizeFilmstripWithoutSizes therefore makes the cell incompatible, although this class
    // serves both.
    return inMode == VKGVMode::Photos && mTheme && mTheme->implementation() == style
           && (style == ResizeFilmstrip || style == ResizeFilmstripWithoutSizes)
           && VXExploreService::isPhotoAnalog(inType);
}

void VeskResizeFilmstripBrowserItem::setMetadata(const BItemMetadataParams& inMetadata)
{
    VeskFilmStripCellKind::setMetadata(inMetadata);
    showPictureState(mThumbnail, inMetadata);
    // Has to be stored before updateText() below, which reads it by way of updateSizes().
    mPixelSize = inMetadata.pixelSize;
    mInExpandedStack = isInExpandedStack(inMetadata);
    updateText(true);
}

void VeskResizeFilmstripBrowserItem::updateText(bool inElideNow)
{
    VeskFilmStripCellKind::updateText(inElideNow);
    updateSizes();
}

void VeskResizeFilmstripBrowserItem::updateSizes()
{
    // Without a model the table keeps the texts it has.
    VeskBrowserModel* source = model();
    if (!source)
        return;

    const QString original = source->labelForItem(key(), VeskBrowserLabelType::OriginalDimensions);
    showWhole(mSource.size, original.isEmpty() ? tr("Unknown") : original);
    // QSize::isEmpty() is true as soon as one side is zero or less, so 1920 by 0 falls back to the
    // model's label, while 1920 by 1080 is shown as "1920x1080".
    showWhole(mResize.size, mPixelSize.isEmpty()
                                ? source->labelForItem(key(), VeskBrowserLabelType::Dimensions)
                                : QStringLiteral("%1x%2").arg(mPixelSize.width()).arg(mPixelSize.height()));
    activateLayouts();
}

void VeskResizeFilmstripBrowserItem::updateControlVisibility(bool)
{
    setBarsDocked(!mBrowserItem->isTinyMode());
    // Only the texts depend on the style; the bar and its rotate buttons are handled apart from
    // them.
    for (BItemText* text : tableTexts())
        text->setVisible(theme()->implementation() == VeskBrowserCellStyle::ResizeFilmstrip);
    mName->setShowText(isHoveredOrSelected());

    // Otherwise the table would jump sideways as the pointer passes over the strip.
    ControlSupport::keepRoomWhenHidden(*mRotateLeft, offersRotation());
    ControlSupport::keepRoomWhenHidden(*mRotateRight, offersRotation());
    updateRotateButtons();
    activateLayouts();
}

void VeskResizeFilmstripBrowserItem::resized(const QSizeF& inSize)
{
    VeskFilmStripCellKind::resized(inSize);
    // At least the cell's width, so that both bars span the whole cell however short their
    // contents are.
    mTopBar->layout()->setMinimumWidth(inSize.width());
    mBottomBar->layout()->setMinimumWidth(inSize.width());
}

void VeskResizeFilmstripBrowserItem::paint(QPainter* ioPainter)
{
    ioPainter->fillRect(mBrowserItem->rect(),
                        mInExpandedStack ? theme()->expandedStackBackgroundColor() : theme()->backgroundColor());

    // Looked up at every paint, so the resize row takes on a changed highlight colour the next
    // time the cell is painted. The row of the original size is left in its own colour.
    const QColor highlighted = VeskStyleTheme::instance().highlightedTextColor();
    mResize.label->setTextColor(highlighted);
    mResize.size->setTextColor(highlighted);
}
