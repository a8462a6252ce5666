#pragma once

#include <vxwidgets/controls/frames/VeskFrame.h>

class QLabel;
class QVBoxLayout;
class VeskModalBackground;

/// A panel with a title and a close button that stands in front of the main window's contents. Choose it over a dialog
/// for something that belongs inside the window and that a click beside it may dismiss.
///
/// It never closes of its own accord: its owner hears of each request through a signal, and calls closeModal().
class VXWIDGETS_EXPORT VeskModalFrame : public VeskFrame
{
    Q_OBJECT

public:
    /// With a background, the frame lies in a VeskModalBackground and is deleted along with it on closing; without
    /// one, it is a child of the active main window and closing only hides it.
    explicit VeskModalFrame(bool inWithBackground);
    ~VeskModalFrame() override;

    /// The area for the owner to fill.
    QWidget* body() const { return mBody; }
    /// A place for buttons beside the title. It starts hidden and disabled.
    QWidget* centerButtonContainer() const { return mCenterButtons; }
    QVBoxLayout* frameLayout() const { return mFrameLayout; }

    void setTitle(const QString& inTitle);

    /// Also makes that the minimum size.
    void resizeFrameTo(const QSize& inSize);
    /// The same for a size inside the margins of frameLayout().
    void resizeFrameTo(int inWidth, int inHeight);

    /// The frame comes and goes with its background.
    void setBackgroundVisible(bool inVisible);

    /// Places the frame, unless it has been given a position, and shows it. inFade is for the showings after this one.
    void showAndFadeIn(bool inFade);
    void closeModal();

Q_SIGNALS:
    void closeFromEscape();
    void closeFromBackgroundClick();
    void closeFromCloseButton();

protected:
    QLayout* getFrameHeaderLayout() const { return mHeaderLayout; }

    /// Without a main window to centre on, this asks to be closed, as the close button does.
    void centerOnWindow();
    virtual void positionOnScreen();

    void keyPressEvent(QKeyEvent* inEvent) override;
    void closeEvent(QCloseEvent* inEvent) override;
    void showEvent(QShowEvent* inEvent) override;

protected Q_SLOTS:
    /// For subclasses to override, and to connect to the background's windowResized().
    virtual void onBackgroundResized() {}

private:
    void buildForm();
    VeskModalBackground* background() const;
    void onBackgroundClicked(const QMouseEvent* inEvent);

    const bool mHasBackground;
    bool mFadeIn = true;

    QVBoxLayout* mFrameLayout = nullptr;
    QLayout* mHeaderLayout = nullptr;
    QLabel* mTitle = nullptr;
    QWidget* mCenterButtons = nullptr;
    QWidget* mBody = nullptr;
};
