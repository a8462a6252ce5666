#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QDialog>
#include <QPointer>

class VeskModalBackground;

/// An empty dialog over a dimmed main window, for a welcome that a host fills in. It deletes itself when closed, and
/// dims the window again each time it is shown.
class VXWIDGETS_EXPORT VXWelcomeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit VXWelcomeDlg(QWidget* inParent = nullptr);
    /// Takes away a dimming layer that is still up, which would otherwise catch the window's clicks.
    ~VXWelcomeDlg() override;

protected:
    void showEvent(QShowEvent* inEvent) override;
    void hideEvent(QHideEvent* inEvent) override;

private:
    void buildForm();
    void createBackground();

    QWidget* const mParent;
    QPointer<VeskModalBackground> mModalBackground;
};
