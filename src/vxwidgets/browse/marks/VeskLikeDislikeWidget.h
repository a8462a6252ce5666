#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/cells/elements/BItemMetadataParams.h>

#include <QWidget>

#include <memory>

class VeskDislikeToolButton;
class VeskLikeToolButton;

/// A Like and a Dislike button for a photo's verdict: a click on either sets it, a second click clears it. The widget
/// only reports the click; its owner applies the verdict.
class VXWIDGETS_EXPORT VeskLikeDislikeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VeskLikeDislikeWidget(QWidget* inParent = nullptr);
    ~VeskLikeDislikeWidget() override;

    /// -1 until a state is set: neither button is checked.
    BrowserItemUserFlag likeDislikeState() const { return mState; }
    /// Checks the button of the state, without reporting it.
    void setLikeDislikeState(BrowserItemUserFlag inLikeDislikeState);

Q_SIGNALS:
    void likeDislikeStateChanged(BrowserItemUserFlag inLikeDislikeState);

private Q_SLOTS:
    void onLikeButtonClicked();
    void onDislikeButtonClicked();

private:
    BrowserItemUserFlag nextLikeState() const;
    BrowserItemUserFlag nextDislikeState() const;
    void changeTo(BrowserItemUserFlag inState);

    struct Form;
    std::unique_ptr<Form> mForm;
    BrowserItemUserFlag mState = BrowserItemUserFlag(-1);
};
