#pragma once

#include "Page.h"

#include <vxwidgets/panes/windows/VeskMainWindow.h>

class QComboBox;
class QListWidget;
class QScrollArea;

namespace Gallery {

/// The list of pages and the theme chooser on the left, the current page on the right.
class GalleryWindow : public VeskMainWindow
{
public:
    GalleryWindow();

    /// Makes a page the current one and returns its widget, which lives until the next page is shown.
    QWidget* showPage(const Page* inPage);
    /// The page shown, or null before the first.
    const Page* currentPage() const;
    /// The scroll area that holds the current page.
    QScrollArea* pageArea() const { return mPageArea; }
    /// Browses the folder, or the one that holds the file.
    void browse(const QString& inPath);
    void showTheme(const QString& inTheme);
    void showAccent(const QString& inAccent);
    /// Grows the window until the current page needs no scrolling.
    void fitToPage();
    /// Shrinks the window to fit its screen. Screenshots keep the usual size whatever screen they are taken on.
    void fitToScreen();

private:
    QWidget* createSidebar();
    void listPages();
    void createMenus();
    void keepPageWhole();
    /// The page so many steps after the current one, or null.
    const Page* pageAfter(int inSteps) const;

    const std::vector<const Page*> mPages = Page::all();
    /// The page of each row of the list; null for a heading.
    std::vector<const Page*> mRows;
    QListWidget* mPageList;
    QComboBox* mThemeChooser;
    QComboBox* mAccentChooser;
    QScrollArea* mPageArea;
};

} // namespace Gallery
