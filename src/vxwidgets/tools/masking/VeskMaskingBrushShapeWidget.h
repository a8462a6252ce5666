#pragma once

#include <vxwidgets/panes/panes/VeskPaneControlsWidget.h>

#include <QPointer>

/// The Shape pane of the masking brush bar's pop-up, which holds the host's editor of the brush's tip.
class VXWIDGETS_EXPORT VeskMaskingBrushShapeWidget : public VeskPaneControlsWidget
{
    Q_OBJECT

public:
    explicit VeskMaskingBrushShapeWidget(QWidget* inParent = nullptr);

    QWidget* contentWidget() const { return mContent; }
    /// Takes inWidget, and deletes the one held before. Null, or the widget already held, changes nothing: the host
    /// would lose a widget that it still uses.
    void setContentWidget(QWidget* inWidget);

protected:
    void showEvent(QShowEvent* inEvent) override;

private:
    QPointer<QWidget> mContent;
};
