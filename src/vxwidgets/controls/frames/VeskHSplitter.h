#pragma once

#include <vxwidgets/controls/frames/VXSplitter.h>

#include <QHash>

/// A splitter for a window with side panes around a middle area, which is its second pane. A side pane can be shut
/// and later opened to the width it had. A widget that is not one of at least two panes is ignored.
class VXWIDGETS_EXPORT VeskHSplitter : public VXSplitter
{
    Q_OBJECT

public:
    explicit VeskHSplitter(QWidget* inParent = nullptr);

    /// Shuts the pane, if it is collapsible, and gives its width to the middle area.
    void collapseWidget(QWidget* inPane);
    /// Opens the pane at the cost of the middle area. One that was dragged shut opens to its minimum width.
    void expandWidget(QWidget* inPane);
    /// Shuts or opens the pane, and shares the difference among all the others.
    void toggleOpenCloseWidget(QWidget* inPane);
    bool widgetExpanded(QWidget* inPane) const;

protected:
    void childEvent(QChildEvent* inEvent) override;

private:
    enum class Absorber { MiddlePane, AllPanes };

    int paneIndex(QWidget* inPane) const;
    void setPaneOpen(QWidget* inPane, bool inOpen, Absorber inAbsorber);

    QHash<const QObject*, int> mOpenWidths;
};

/// A handle for horizontal splitters.
class VXWIDGETS_EXPORT VeskHSplitterHandle : public VXSplitterHandle
{
    Q_OBJECT

public:
    explicit VeskHSplitterHandle(QSplitter* inParent);
};
