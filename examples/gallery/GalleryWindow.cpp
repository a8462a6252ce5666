#include "GalleryWindow.h"

#include "Theme.h"
#include "samples/SamplePhotos.h"

#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/devtools/VXTestUIButtonsDialog.h>
#include <vxwidgets/panes/windows/VeskMenuBar.h>

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>
#include <utility>

namespace Gallery {

namespace {

constexpr QSize kDefaultSize(1280, 800);
constexpr qreal kLargestScreenShare = 0.9;
constexpr int kSidebarWidth = 210;
constexpr int kHeadingHeight = 24;

/// Scrolls a list back to its current row whenever the list changes size, which can leave that row out of view.
class KeepsCurrentRowInView : public QObject
{
public:
    explicit KeepsCurrentRowInView(QListWidget* inList)
        : QObject(inList)
        , mList(inList)
    {
        inList->installEventFilter(this);
    }

    bool eventFilter(QObject* inWatched, QEvent* inEvent) override
    {
        // The list lays out its rows for the new size only once it has the event itself.
        if (inWatched == mList && inEvent->type() == QEvent::Resize)
            QMetaObject::invokeMethod(
                mList, [list = mList] { list->scrollToItem(list->currentItem()); }, Qt::QueuedConnection);
        return false;
    }

private:
    QListWidget* mList;
};

QString titleOf(Area inArea)
{
    switch (inArea) {
    case Area::Front:
        break;
    case Area::Theme:
        return GalleryWindow::tr("Theme");
    case Area::Controls:
        return GalleryWindow::tr("Controls");
    case Area::Panes:
        return GalleryWindow::tr("Panes");
    case Area::Services:
        return GalleryWindow::tr("Services");
    case Area::Browser:
        return GalleryWindow::tr("Browser");
    case Area::Editors:
        return GalleryWindow::tr("Editors");
    case Area::Browse:
        return GalleryWindow::tr("Browse");
    case Area::Presets:
        return GalleryWindow::tr("Presets");
    case Area::Tools:
        return GalleryWindow::tr("Tools");
    case Area::Dialogs:
        return GalleryWindow::tr("Dialogs");
    case Area::DevTools:
        return GalleryWindow::tr("Developer tools");
    }
    return {};
}

void addHeading(QListWidget* ioList, const QString& inTitle)
{
    auto* item = new QListWidgetItem(ioList);
    item->setFlags(Qt::NoItemFlags);
    item->setSizeHint({0, kHeadingHeight});

    // The style sets every row in one font, so a heading brings a label of its own.
    auto* label = new QLabel(QStringLiteral("<small><b>%1</b></small>").arg(inTitle.toUpper()));
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    ioList->setItemWidget(item, label);
}

void addNames(QComboBox* ioChooser, const QStringList& inNames)
{
    for (const QString& name : inNames)
        ioChooser->addItem(name.first(1).toUpper() + name.sliced(1), name);
}

void addChoices(QMenu* inMenu, QComboBox* inChooser)
{
    for (int index = 0; index < inChooser->count(); ++index) {
        QAction* action = inMenu->addAction(inChooser->itemText(index), inChooser,
                                            [inChooser, index] { inChooser->setCurrentIndex(index); });
        action->setCheckable(true);
        QObject::connect(inMenu, &QMenu::aboutToShow, action,
                         [=] { action->setChecked(inChooser->currentIndex() == index); });
    }
}

} // namespace

GalleryWindow::GalleryWindow()
    : mPageList(new QListWidget)
    , mThemeChooser(new QComboBox)
    , mAccentChooser(new QComboBox)
    , mPageArea(new QScrollArea)
{
    setWindowTitle(tr("VXWidgets Gallery"));
    resize(kDefaultSize);

    mPageArea->setWidgetResizable(true);
    mPageArea->setFrameShape(QFrame::NoFrame);
    auto* layout = new QHBoxLayout(centralWidget());
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(createSidebar());
    layout->addWidget(mPageArea, 1);
    createMenus();

    connect(mPageList, &QListWidget::currentRowChanged, this, [this](int inRow) {
        const Page* page = inRow >= 0 ? mRows[size_t(inRow)] : nullptr;
        if (!page)
            return;
        // Some pages embed pop-ups, which take the focus as they appear; the arrow keys are to go on turning pages.
        const bool listHadFocus = mPageList->hasFocus();
        mPageArea->setWidget(page->create());
        keepPageWhole();
        // A page may change the window's size, and with it the list's; its entry is to stay in view all the same.
        QMetaObject::invokeMethod(
            mPageList, [this] { mPageList->scrollToItem(mPageList->currentItem()); }, Qt::QueuedConnection);
        if (listHadFocus)
            mPageList->setFocus();
    });
    // Fitting the window to a page, or to a screen, changes the list's height after the page is shown.
    new KeepsCurrentRowInView(mPageList);
    for (QComboBox* chooser : {mThemeChooser, mAccentChooser}) {
        connect(chooser, &QComboBox::currentIndexChanged, this, [this] {
            applyTheme(mThemeChooser->currentData().toString(), mAccentChooser->currentData().toString());
        });
    }
}

QWidget* GalleryWindow::showPage(const Page* inPage)
{
    mPageList->setCurrentRow(int(std::ranges::find(mRows, inPage) - mRows.begin()));
    return mPageArea->widget();
}

const Page* GalleryWindow::currentPage() const
{
    const int row = mPageList->currentRow();
    return row >= 0 ? mRows[size_t(row)] : nullptr;
}

void GalleryWindow::browse(const QString& inPath)
{
    const QFileInfo path(inPath);
    setPhotoFolder(path.isFile() ? path.absolutePath() : path.absoluteFilePath());
    // A page reads the folder when it is made, so the browser is made anew even if it is showing.
    mPageList->setCurrentRow(-1);
    showPage(mPages.front())->setFocus();
}

void GalleryWindow::showTheme(const QString& inTheme)
{
    mThemeChooser->setCurrentIndex(mThemeChooser->findData(inTheme));
}

void GalleryWindow::showAccent(const QString& inAccent)
{
    mAccentChooser->setCurrentIndex(mAccentChooser->findData(inAccent));
}

void GalleryWindow::fitToScreen()
{
    // On a small or dense screen the usual size would reach past its edges; the rest is left for the window frame.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(size().boundedTo(screen->availableGeometry().size() * kLargestScreenShare));
}

void GalleryWindow::fitToPage()
{
    const QSize surroundings = size() - mPageArea->size();
    const QWidget* page = mPageArea->widget();
    // A page that scrolls by itself needs only its least size. Its hint follows what its views have listed so far, up
    // to a share of the screen, so the pictures of one page would differ from theme to theme.
    const QSize least = page->minimumSizeHint();
    const bool scrollsItself = page->property("scrollsItself").toBool();
    const QSize needed(least.width(), scrollsItself ? least.height() : page->sizeHint().height());
    resize(kDefaultSize.expandedTo(needed + surroundings));
}

void GalleryWindow::keepPageWhole()
{
    // A page that scrolls by itself, such as a browser, is never scrolled as a whole: the window keeps to its size.
    const QWidget* page = mPageArea->widget();
    const bool scrollsItself = page->property("scrollsItself").toBool();
    const Qt::ScrollBarPolicy policy = scrollsItself ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    mPageArea->setHorizontalScrollBarPolicy(policy);
    mPageArea->setVerticalScrollBarPolicy(policy);
    mPageArea->setMinimumSize(scrollsItself ? page->minimumSizeHint() : QSize(0, 0));
}

QWidget* GalleryWindow::createSidebar()
{
    listPages();
    mPageList->setFrameShape(QFrame::NoFrame);
    addNames(mThemeChooser, kThemes);
    addNames(mAccentChooser, kAccents);

    auto* sidebar = sized(new QWidget, kSidebarWidth);
    auto* form = new QFormLayout(sidebar);
    form->addRow(mPageList);
    form->addRow(tr("Theme"), mThemeChooser);
    form->addRow(tr("Accent"), mAccentChooser);
    return sidebar;
}

void GalleryWindow::listPages()
{
    for (Area area = Area::Front; const Page* page : mPages) {
        if (std::exchange(area, page->area) != page->area) {
            mRows.push_back(nullptr);
            addHeading(mPageList, titleOf(area));
        }
        mRows.push_back(page);
        mPageList->addItem(QString::fromUtf8(page->title));
    }
}

const Page* GalleryWindow::pageAfter(int inSteps) const
{
    const int row = mPageList->currentRow();
    if (row < 0)
        return nullptr;
    const auto index = std::ranges::find(mPages, mRows[size_t(row)]) - mPages.begin() + inSteps;
    return index >= 0 && index < std::ssize(mPages) ? mPages[size_t(index)] : nullptr;
}

void GalleryWindow::createMenus()
{
    setMenuBar(new VeskMenuBar);
    const auto addMenu = [this](const QString& inTitle) {
        QMenu* menu = VXWidgetsCreateStyledMenu(inTitle, menuBar());
        menuBar()->addMenu(menu);
        return menu;
    };

    QMenu* file = addMenu(tr("&File"));
    file->addAction(tr("Open Folder..."), QKeySequence::Open, this, [this] {
        if (const QString folder = QFileDialog::getExistingDirectory(this); !folder.isEmpty())
            browse(folder);
    });
    file->addAction(tr("Quit"), Qt::CTRL | Qt::Key_Q, this, &QWidget::close);

    QMenu* view = addMenu(tr("&View"));
    addChoices(view->addMenu(tr("Theme")), mThemeChooser);
    addChoices(view->addMenu(tr("Accent")), mAccentChooser);
    view->addSeparator();
    view->addAction(tr("Full Screen"), Qt::Key_F11, this, &VeskMainWindow::toggleFullScreen);

    QMenu* go = addMenu(tr("&Go"));
    const auto addStep = [&](const QString& inText, QKeyCombination inKeys, int inStep) {
        QAction* action = go->addAction(inText, inKeys, this, [this, inStep] {
            if (const Page* page = pageAfter(inStep))
                showPage(page);
        });
        connect(go, &QMenu::aboutToShow, action,
                [this, action, inStep] { action->setEnabled(pageAfter(inStep) != nullptr); });
    };
    addStep(tr("Previous Page"), Qt::CTRL | Qt::Key_PageUp, -1);
    addStep(tr("Next Page"), Qt::CTRL | Qt::Key_PageDown, 1);
    registerAboutToTriggerShortcut(go);

    // A host's developer keeps such aids in a menu of their own.
    QMenu* develop = addMenu(tr("&Develop"));
    develop->addAction(tr("Test Dialog of the Controls..."), this, [this] {
        auto* dialog = new VXTestUIButtonsDialog(this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    });
}

} // namespace Gallery
