#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QLayout>

/// The layout of VeskPanes: widgets from top to bottom, at the full width and at their preferred heights. Unlike a
/// QVBoxLayout it never squeezes or spreads them; what does not fit runs past the bottom, for a scroll area to reach.
class VXWIDGETS_EXPORT VeskPanesLayout : public QLayout
{
    Q_OBJECT

public:
    explicit VeskPanesLayout(QWidget* inParent = nullptr);
    ~VeskPanesLayout() override;

    /// An index of -1, or one past the end, appends.
    void insertPaneWidget(QWidget* inWidget, int inIndex);
    /// -1 if the layout does not hold the widget.
    virtual int paneIndexOf(QWidget* inWidget) const;

    /// Whether the last item, while it is an expanded VeskPane, reaches down to the bottom.
    void setSizeLastPaneToBottom(bool inEnabled);

    void addItem(QLayoutItem* inItem) override;
    QLayoutItem* itemAt(int inIndex) const override;
    QLayoutItem* takeAt(int inIndex) override;
    int count() const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int inWidth) const override;
    void setGeometry(const QRect& inRect) override;

Q_SIGNALS:
    /// Ends every pass over the geometry, whether anything has moved or not.
    void updateGeometryComplete();

private:
    QList<QLayoutItem*> shownItems() const;
    int totalSpacing(qsizetype inItemCount) const;
    QSize sizeForInnerWidth(int inWidth) const;
    bool reachesBottom(const QLayoutItem* inItem) const;

    QList<QLayoutItem*> mItems;
    int mInsertIndex = -1;
    bool mSizeLastPaneToBottom = false;
};
