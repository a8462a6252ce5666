#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QDialog>

#include <memory>

class FormTitleBar;

/// The base of frameless dialogs. It draws nothing, but at its first showing it wires up a title bar that the
/// subclass's form may provide under these object names, any of which can be missing:
///
///     vesk_dialog_layout                      QVBoxLayout
///         vesk_dialog_titleBarWidget          QWidget, with the QHBoxLayout vesk_dialog_titleBarLayout
///             vesk_dialog_closeButton         VeskCloseButton; moves to the side where the platform has it
///             vesk_dialog_windowTitle         QLabel; follows the window title
///             vesk_dialog_windowTitleSpacer   QWidget; balances the close button
///         vesk_dialog_centralWidget           QWidget
class VXWIDGETS_EXPORT VeskDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool titleBarVisible READ isTitleBarVisible WRITE setTitleBarVisible)

public:
    explicit VeskDialog(QWidget* inParent = nullptr);
    ~VeskDialog() override;

    bool isTitleBarVisible() const;

public Q_SLOTS:
    /// For use while the dialog is showing.
    void setTitleBarVisible(bool inVisible);

Q_SIGNALS:
    void closeButtonClicked();
    /// For subclasses that move the window themselves; this class never emits it.
    void windowPositionChanged(QPoint& inPoint);

protected:
    bool event(QEvent* inEvent) override;
    void changeEvent(QEvent* inEvent) override;

private:
    void initializeControls();

    std::unique_ptr<FormTitleBar> mTitleBar;
};
