#pragma once

#include <vxwidgets/presets/kvr/IVeskKVRStackableView.h>
#include <vxwidgets/theme/painters/VeskStyledItemDelegate.h>

#include <QListWidget>
#include <QMutex>
#include <QPixmap>

class IVeskKVRStackedView;
class VeskKVRContentsListWidget;

/// Paints the rows of a category's preset list as the themed item delegate does, and a heart in the favourite zone:
/// filled for a favourite, an outline under the pointer for the others.
class VXWIDGETS_EXPORT VeskKVRContentsStyledItemDelegate : public VeskStyledItemDelegate
{
    Q_OBJECT

public:
    VeskKVRContentsStyledItemDelegate(VeskKVRContentsListWidget* inListWidget, QObject* inParent);
    ~VeskKVRContentsStyledItemDelegate() override;

    void paint(QPainter* inPainter, const QStyleOptionViewItem& inOption, const QModelIndex& inIndex) const override;

private:
    QPixmap mUnlikeBadge;
    QPixmap mLikeBadge;
    VeskKVRContentsListWidget* mListWidget;
};

/// The presets of the open category as a plain list of names: the text face of the preset browser. A click opens a
/// preset; a click within the rightmost 25 pixels toggles its favourite state instead.
class VXWIDGETS_EXPORT VeskKVRContentsListWidget : public QListWidget, public IVeskKVRStackableView
{
    Q_OBJECT

public:
    /// Width of the favourite zone at the viewport's right edge.
    static constexpr int kFavoriteZoneWidth = 25;

    VeskKVRContentsListWidget(IVeskKVRStackedView* inStackedView, QWidget* inParent);
    ~VeskKVRContentsListWidget() override;

    void moveViewToTop() override;
    void moveViewFromTop() override;
    void updateView() override;
    QWidget* getWidgetToStack() override { return this; }

    IVeskKVRStackedView* stackedView() const { return mStackedView; }
    /// Gives each row the model's present label, in the order that the rows stand.
    void refreshRowTexts();
    /// Rebuilds the rows from the open category as the controller now holds it, after presets joined or left it;
    /// the current row and the scroll position stay where they still stand.
    void refillRows();

public Q_SLOTS:
    void onPresetClickedSlot(QListWidgetItem* inItem);

protected:
    void mousePressEvent(QMouseEvent* inEvent) override;
    void keyPressEvent(QKeyEvent* inEvent) override;

private:
    /// From a click, the favourite zone is tested against the pointer; a key always activates.
    void activateRow(QListWidgetItem* inItem, bool inFromClick);

    QMutex mClickGuard;
    IVeskKVRStackedView* mStackedView;
    bool mKeyboardNavigationStarted = false;
};
