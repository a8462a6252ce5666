/*
 * Builds a gallery page that browses the photo folder: a bar of controls above a grid view, with a
 * controller between the view and a folder model. The controller's signals drive the bar: a new
 * folder runs showFolder, which refreshes the title, the back button and the view's message and
 * ends in showCounts, while a new selection runs showCounts alone. In the other direction, the
 * bar's controls act straight on the controller.
 */
#include "Page.h"
#include "samples/SamplePhotos.h"

#include <FolderController.h>
#include <FolderModel.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/controls/choices/VeskSegmentedWidget.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/sliders/VeskGridViewSliderWidget.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>

#include <QBoxLayout>

namespace {

using namespace Gallery;

constexpr int kColumns = 5;
constexpr int kLeastTextWidth = 40;

VeskGraphicsView* createView()
{
    auto* view = new VeskGraphicsView;
    view->setGridMode(GridMode::VerticalGrid);
    view->setFocusPolicy(Qt::StrongFocus);
    return view;
}

/// A bar with the way back and the look of the cells, above a browser of the gallery's photo folder.
class PhotoBrowserPage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ isBusy)
    Q_PROPERTY(bool scrollsItself READ scrollsItself CONSTANT)

public:
    // The widgets, the model and the controller are member initialisers, so they all exist before
    // this body runs and createBar can connect to mBrowser at once.
    PhotoBrowserPage()
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->setSpacing(0);
        layout->addLayout(createBar());
        layout->addWidget(mView, 1);
        setFocusProxy(mView);

        connect(&mBrowser, &FolderController::folderChanged, this, &PhotoBrowserPage::showFolder);
        connect(&mBrowser, &FolderController::browseItemSelectionChanged, this, &PhotoBrowserPage::showCounts);
        connect(&mBrowser, &FolderController::folderRefused, this,
                [this] { mCounts->setText(tr("That folder cannot be opened")); });
        // Anything the controller signalled while it was being constructed came before these
        // connections, so the first folder has to be shown by hand.
        showFolder();
    }

    // A scene with items but no visible keys is not laid out yet, so it counts as busy too. An
    // empty scene does not, or an empty folder would keep the page busy for ever.
    bool isBusy() const { return mModel.isLoading() || (mBrowser.visibleKeys().empty() && !mBrowser.sceneEmpty()); }
    static bool scrollsItself() { return true; }

private:
    QLayout* createBar()
    {
        mBack->setButtonImage(VeskToolButton::BackwardArrow);
        mBack->setCheckable(false);
        mBack->setToolTip(tr("Back"));
        connect(mBack, &VeskToolButton::clicked, &mBrowser, &FolderController::goBack);

        mTitle->setLabelStyle(VeskLabel::H3Style);
        mTitle->setTextFormat(Qt::PlainText);
        mTitle->setElideMode(Qt::ElideMiddle);
        mTitle->setMinimumWidth(kLeastTextWidth);

        // However many are selected, the controls after the count stay where they are.
        mCounts->setTextFormat(Qt::PlainText);
        mCounts->setElideMode(Qt::ElideRight);
        mCounts->setMinimumWidth(kLeastTextWidth);

        auto* styles = sized(new VeskSegmentedWidget, 140);
        styles->addItem(tr("Fill"), int(VeskBrowserCellStyle::Square));
        styles->addItem(tr("Fit"), int(VeskBrowserCellStyle::Rectangle));
        connect(styles, &VeskSegmentedWidget::currentIndexChanged, this,
                [this, styles] { mBrowser.showCellsAs(VeskBrowserCellStyle(styles->currentData().toInt())); });

        auto* columns = sized(new VeskGridViewSliderWidget, 190);
        columns->setRange(2, 12);
        // Set before the connection below, as the controller was already constructed with kColumns
        // and needs no second call.
        columns->setValue(kColumns);
        columns->setToolTip(tr("Thumbnail size"));
        connect(columns, &VeskGridViewSliderWidget::valueChanged, &mBrowser, &FolderController::setNumColumns);

        auto* bar = new QHBoxLayout;
        bar->setContentsMargins(0, 8, 10, 8);
        bar->setSpacing(12);
        bar->addWidget(mBack);
        bar->addWidget(mTitle);
        bar->addWidget(mCounts, 1);
        bar->addWidget(styles);
        bar->addWidget(columns);
        return bar;
    }

    void showFolder()
    {
        const bool isOpen = mBrowser.folder().isValid();
        mBack->setEnabled(mBrowser.canGoBack());
        mTitle->setText(mModel.labelForItem(mBrowser.folder(), VeskBrowserLabelType::Name));
        // An empty scene has two causes with a message each: a valid folder without photos, or a
        // folder that could not be opened. Otherwise an empty message replaces the one left by the
        // previous folder.
        if (!mBrowser.sceneEmpty())
            mView->setMessage({});
        else
            mView->setMessage(isOpen ? tr("No photos in this folder") : tr("Cannot open %1").arg(photoFolder()));
        mView->viewport()->update();
        showCounts();
    }

    void showCounts()
    {
        // With 3 of 1200 items selected the text is "3 of 1,200 selected" in an English locale, as
        // %L1 and %L2 group digits by locale. With nothing selected only the total shows, and a
        // count of 1 has a wording of its own.
        const int count = mBrowser.itemCount();
        const int selected = mBrowser.browserSelectionCount();
        if (selected > 0)
            mCounts->setText(tr("%L1 of %L2 selected").arg(selected).arg(count));
        else
            mCounts->setText(count == 1 ? tr("1 item") : tr("%L1 items").arg(count));
    }

    VeskToolButton* const mBack = new VeskToolButton;
    VeskLabel* const mTitle = new VeskLabel;
    VeskLabel* const mCounts = new VeskLabel;
    // Declared ahead of mBrowser, as is mModel, because members are initialised in order of
    // declaration and the controller takes both. In reverse, the controller is destroyed first.
    VeskGraphicsView* const mView = createView();
    FolderModel mModel{photoFolder()};
    FolderController mBrowser{kColumns, mView, &mModel};
};

const Page kPage(Area::Front, "Photo browser", []() -> QWidget* { return new PhotoBrowserPage; });

} // namespace

#include "PhotoBrowserPage.moc"
