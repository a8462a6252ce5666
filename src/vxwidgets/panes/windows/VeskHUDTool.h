#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QFrame>

#include <memory>

class FormTitleBar;

/// The base of the small panels that float over the editor. It is frameless, leaves the main window active, and can be
/// dragged by any free spot. At its first showing it wires up a title bar that the subclass's form may provide under
/// these object names, any of which can be missing:
///
///     vesk_hudtool_layout                      QVBoxLayout
///         vesk_hudtool_titleBarWidget          QWidget, with the QHBoxLayout vesk_hudtool_titleBarLayout
///             vesk_hudtool_closeButton         VeskCloseButton; moves to the side where the platform has it
///             vesk_hudtool_windowTitle         QLabel; follows the window title
///             vesk_hudtool_windowTitleSpacer   QWidget; balances the close button
///         vesk_hudtool_centralWidget           QWidget
class VXWIDGETS_EXPORT VeskHUDTool : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool titleUppercase READ isTitleUppercase WRITE setTitleUppercase)
    Q_PROPERTY(bool titleBarVisible READ isTitleBarVisible WRITE setTitleBarVisible)
    Q_PROPERTY(bool closeButtonVisible READ isCloseButtonVisible WRITE setCloseButtonVisible)

public:
    explicit VeskHUDTool(QWidget* inParent = nullptr);
    ~VeskHUDTool() override;

    bool isTitleUppercase() const { return mTitleUppercase; }
    bool isTitleBarVisible() const { return mTitleBarVisible; }
    bool isCloseButtonVisible() const { return mCloseButtonVisible; }

public Q_SLOTS:
    void setTitleUppercase(bool inUppercase);
    void setTitleBarVisible(bool inVisible);
    void setCloseButtonVisible(bool inVisible);

Q_SIGNALS:
    /// Comes just before the panel closes.
    void closeButtonClicked();
    void windowPositionChanged(QPoint& inPoint);

protected:
    bool event(QEvent* inEvent) override;
    void mousePressEvent(QMouseEvent* inEvent) override;
    void mouseReleaseEvent(QMouseEvent* inEvent) override;
    void mouseMoveEvent(QMouseEvent* inEvent) override;
    void leaveEvent(QEvent* inEvent) override;
    void moveEvent(QMoveEvent* inEvent) override;
    void changeEvent(QEvent* inEvent) override;

private:
    void initializeControls();
    void updateWindowTitle();

    std::unique_ptr<FormTitleBar> mTitleBar;
    bool mTitleUppercase = true;
    bool mTitleBarVisible = true;
    bool mCloseButtonVisible = true;

    bool mDragging = false;
    /// From the pointer to the panel's corner.
    QPoint mDragOffset;
};
