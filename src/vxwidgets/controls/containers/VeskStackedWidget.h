#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QStackedWidget>

/// A stack of pages that can take the size of the current one, where QStackedWidget fits the largest.
class VXWIDGETS_EXPORT VeskStackedWidget : public QStackedWidget
{
    Q_OBJECT
    Q_PROPERTY(bool adjustSizeOnCurrentChanged READ adjustSizeOnCurrentChanged WRITE setAdjustSizeOnCurrentChanged)

public:
    explicit VeskStackedWidget(QWidget* inParent = nullptr);

    bool adjustSizeOnCurrentChanged() const { return mAdjustSizeOnCurrentChanged; }
    /// Takes over the size policies of the pages, and does not give them back when turned off.
    void setAdjustSizeOnCurrentChanged(bool inAdjust);

    virtual int addWidget(QWidget* inPage);

protected:
    void showEvent(QShowEvent* inEvent) override;

protected Q_SLOTS:
    void onCurrentChanged(int inIndex);

private:
    bool mAdjustSizeOnCurrentChanged = false;
};
