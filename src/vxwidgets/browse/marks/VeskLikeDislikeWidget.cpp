#include <vxwidgets/browse/marks/VeskLikeDislikeWidget.h>

#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/theme/Forms_p.h>

#include <vxcore/platform/VXQtSignalBlocker.h>

#include <QHBoxLayout>

struct VeskLikeDislikeWidget::Form
{
    QHBoxLayout* horizontalLayout = nullptr;
    VeskLikeToolButton* mLikeButton = nullptr;
    VeskDislikeToolButton* mDislikeButton = nullptr;
};

VeskLikeDislikeWidget::VeskLikeDislikeWidget(QWidget* inParent)
    : QWidget(inParent)
    , mForm(std::make_unique<Form>())
{
    using namespace Forms;
    setDefaultName(this, "VeskLikeDislikeWidget");
    resize(76, 16);

    Form& form = *mForm;
    // clang-format off
    Row{name("horizontalLayout"), store(form.horizontalLayout), spacing(0), margins(0),
        make(form.mLikeButton, "mLikeButton"),
        make(form.mDislikeButton, "mDislikeButton"),
    }.attachTo(this);
    // clang-format on
    setWindowTitle(tr("Form"));
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(form.mLikeButton), static_cast<QAbstractButton*>(form.mDislikeButton)}) {
        button->setMaximumSize(16, 16);
        button->setCheckable(true);
    }

    connect(form.mLikeButton, &QAbstractButton::clicked, this, &VeskLikeDislikeWidget::onLikeButtonClicked);
    connect(form.mDislikeButton, &QAbstractButton::clicked, this, &VeskLikeDislikeWidget::onDislikeButtonClicked);
}

VeskLikeDislikeWidget::~VeskLikeDislikeWidget()
{
    // The buttons go with the widget's children, after this part of the object is gone.
    disconnect(mForm->mLikeButton, &QAbstractButton::clicked, this, &VeskLikeDislikeWidget::onLikeButtonClicked);
    disconnect(mForm->mDislikeButton, &QAbstractButton::clicked, this, &VeskLikeDislikeWidget::onDislikeButtonClicked);
}

void VeskLikeDislikeWidget::setLikeDislikeState(BrowserItemUserFlag inLikeDislikeState)
{
    mState = inLikeDislikeState;
    const VXQtSignalBlocker blocker(this);
    mForm->mLikeButton->setChecked(mState == BrowserItemUserFlagLike);
    mForm->mDislikeButton->setChecked(mState == BrowserItemUserFlagDislike);
}

BrowserItemUserFlag VeskLikeDislikeWidget::nextLikeState() const
{
    // A widget that has been given no state yet, or a state it does not know, counts as neither liked nor disliked,
    // so that the first click on Like likes the photo as the first click on Dislike dislikes it.
    return mState == BrowserItemUserFlagLike ? BrowserItemUserFlagNone : BrowserItemUserFlagLike;
}

BrowserItemUserFlag VeskLikeDislikeWidget::nextDislikeState() const
{
    return mState == BrowserItemUserFlagDislike ? BrowserItemUserFlagNone : BrowserItemUserFlagDislike;
}

void VeskLikeDislikeWidget::onLikeButtonClicked()
{
    changeTo(nextLikeState());
}

void VeskLikeDislikeWidget::onDislikeButtonClicked()
{
    changeTo(nextDislikeState());
}

void VeskLikeDislikeWidget::changeTo(BrowserItemUserFlag inState)
{
    // A click has toggled its button; setting the state puts both buttons right again.
    if (inState == mState) {
        setLikeDislikeState(mState);
        return;
    }
    setLikeDislikeState(inState);
    Q_EMIT likeDislikeStateChanged(inState);
}

#include "moc_VeskLikeDislikeWidget.cpp"
