#include "GalleryWindow.h"

#include "Theme.h"
#include "samples/SamplePhotos.h"

#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/panes/windows/VeskMenuBar.h>

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QListWidget>
#include <QScrollArea>

#include <algorithm>

namespace Gallery {

namespace {

constexpr QSize kDefaultSize(1280, 800);
constexpr int kSidebarWidth = 210;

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
        if (inRow >= 0)
            mPageArea->setWidget(mPages[size_t(inRow)]->create());
    });
    for (QComboBox* chooser : {mThemeChooser, mAccentChooser}) {
        connect(chooser, &QComboBox::currentIndexChanged, this,
                [this] { applyTheme(mThemeChooser->currentText(), mAccentChooser->currentText()); });
    }
}

QWidget* GalleryWindow::showPage(const Page* inPage)
{
    mPageList->setCurrentRow(int(std::ranges::find(mPages, inPage) - mPages.begin()));
    return mPageArea->widget();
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
    mThemeChooser->setCurrentText(inTheme);
}

void GalleryWindow::fitToPage()
{
    const QSize surroundings = size() - mPageArea->size();
    const QWidget* page = mPageArea->widget();
    const QSize needed(page->minimumSizeHint().width(), page->sizeHint().height());
    resize(kDefaultSize.expandedTo(needed + surroundings));
}

QWidget* GalleryWindow::createSidebar()
{
    for (const Page* page : mPages)
        mPageList->addItem(QString::fromUtf8(page->title));
    mPageList->setFrameShape(QFrame::NoFrame);
    mThemeChooser->addItems(kThemes);
    mAccentChooser->addItems(kAccents);

    auto* sidebar = sized(new QWidget, kSidebarWidth);
    auto* form = new QFormLayout(sidebar);
    form->addRow(mPageList);
    form->addRow(tr("Theme"), mThemeChooser);
    form->addRow(tr("Accent"), mAccentChooser);
    return sidebar;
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
        QAction* action = go->addAction(inText, inKeys, this,
                                        [this, inStep] { mPageList->setCurrentRow(mPageList->currentRow() + inStep); });
        connect(go, &QMenu::aboutToShow, action, [this, action, inStep] {
            action->setEnabled(mPageList->item(mPageList->currentRow() + inStep) != nullptr);
        });
    };
    addStep(tr("Previous Page"), Qt::CTRL | Qt::Key_PageUp, -1);
    addStep(tr("Next Page"), Qt::CTRL | Qt::Key_PageDown, 1);
    registerAboutToTriggerShortcut(go);
}

} // namespace Gallery
