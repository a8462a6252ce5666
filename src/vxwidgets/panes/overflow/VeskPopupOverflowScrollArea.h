#pragma once

#include <vxwidgets/controls/containers/VeskScrollArea.h>

/// A scroll area that asks for the size of its widget, for a pop-up that follows its contents and scrolls only when
/// its height is limited.
class VXWIDGETS_EXPORT VeskPopupOverflowScrollArea : public VeskScrollArea
{
    Q_OBJECT

public:
    using VeskScrollArea::VeskScrollArea;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* inEvent) override;
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;
};
