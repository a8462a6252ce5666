#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QMenuBar>

/// The menu bar of a main window. It is never the system's, so it follows the theme on every platform, and an open
/// menu is drawn joined to its item.
class VXWIDGETS_EXPORT VeskMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    explicit VeskMenuBar(QWidget* inParent = nullptr);

protected:
    void actionEvent(QActionEvent* inEvent) override;

private:
    void trackActionMenu(QAction* inAction);
};
