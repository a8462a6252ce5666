#pragma once

#include <vxwidgets/presets/kvr/IVeskKVRStackableView.h>
#include <vxwidgets/theme/painters/VeskStyledItemDelegate.h>

#include <QListWidget>
#include <QMap>
#include <QPixmap>

class IVeskKVRStackedView;
class VeskKVRCategoryListWidget;
class VXExploreKey;

/// Paints the rows of the category list on the theme's category background, which lights up under the pointer.
class VXWIDGETS_EXPORT VeskKVRCategoryStyledItemDelegate : public VeskStyledItemDelegate
{
    Q_OBJECT

public:
    explicit VeskKVRCategoryStyledItemDelegate(VeskKVRCategoryListWidget* inListWidget);

    void paint(QPainter* inPainter, const QStyleOptionViewItem& inOption, const QModelIndex& inIndex) const override;
    QSize sizeHint(const QStyleOptionViewItem& inOption, const QModelIndex& inIndex) const override;

    const QPixmap& qvbPixmap() const { return mQvbPixmap; }
    const QPixmap& rightArrowPixmap() const { return mRightArrowPixmap; }

private:
    VeskKVRCategoryListWidget* mListWidget;
    QPixmap mQvbPixmap;
    QPixmap mRightArrowPixmap;
};

/// The top-level preset categories as a list, "Favorites" first and "Recently Used" last: the category face of the
/// preset browser in list view. A click, Return, Enter or Ctrl+Down opens a category; a press on the quick-view zone
/// at a row's right end asks for the category's quick view.
class VXWIDGETS_EXPORT VeskKVRCategoryListWidget : public QListWidget, public IVeskKVRStackableView
{
    Q_OBJECT

public:
    VeskKVRCategoryListWidget(IVeskKVRStackedView* inStackedView, QWidget* inParent);
    ~VeskKVRCategoryListWidget() override;

    void moveViewToTop() override;
    void moveViewFromTop() override;
    void updateView() override;
    QWidget* getWidgetToStack() override { return this; }

    /// Where a press asks for the row's quick view, and where its arrow to sub-categories sits (empty when it has
    /// none), in viewport coordinates.
    QRect qvbZone(QListWidgetItem* inItem) const;
    QRect arrowZone(QListWidgetItem* inItem) const;

    IVeskKVRStackedView* stackedView() const { return mStackedView; }

Q_SIGNALS:
    void mouseMove(QMouseEvent* event);

protected:
    void mousePressEvent(QMouseEvent* inEvent) override;
    void mouseReleaseEvent(QMouseEvent* inEvent) override;
    void mouseMoveEvent(QMouseEvent* inEvent) override;
    void contextMenuEvent(QContextMenuEvent* inEvent) override;
    void keyPressEvent(QKeyEvent* inEvent) override;

private Q_SLOTS:
    void onPresetCategoryClicked(QListWidgetItem* inItem);

private:
    void computeZones(QListWidgetItem* inItem, QRect* outArrow, QRect* outQvb) const;

    IVeskKVRStackedView* mStackedView;
    VeskKVRCategoryStyledItemDelegate* mDelegate;
    bool mKeyboardNavigationStarted = false;
    QMap<QString, QString> mDisplayNames;
    bool mSwallowRelease = false;
};
