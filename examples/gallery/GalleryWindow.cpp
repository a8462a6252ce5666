#include "GalleryWindow.h"

#include "Theme.h"

#include <QComboBox>
#include <QFormLayout>
#include <QListWidget>
#include <QScrollArea>

#include <algorithm>

namespace Gallery {

namespace {

constexpr QSize kDefaultSize(1280, 800);
constexpr int kSidebarWidth = 210;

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
    setCentralWidget(new QWidget);
    auto* layout = new QHBoxLayout(centralWidget());
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(createSidebar());
    layout->addWidget(mPageArea, 1);

    connect(mPageList, &QListWidget::currentRowChanged, this, [this](int inRow) {
        if (inRow >= 0)
            mPageArea->setWidget(mPages[size_t(inRow)]->create());
    });
    for (QComboBox* chooser : {mThemeChooser, mAccentChooser}) {
        connect(chooser, &QComboBox::currentIndexChanged, this,
                [this] { applyTheme(mThemeChooser->currentText(), mAccentChooser->currentText()); });
    }
    mPageList->setCurrentRow(0);
}

QWidget* GalleryWindow::showPage(const Page* inPage)
{
    mPageList->setCurrentRow(int(std::ranges::find(mPages, inPage) - mPages.begin()));
    return mPageArea->widget();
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

} // namespace Gallery
