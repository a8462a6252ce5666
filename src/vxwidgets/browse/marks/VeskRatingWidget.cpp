/*
 * Lays five star buttons in a row and keeps them in step with one number, the rating. A click
 * reaches onRatingClicked(), which works out the new rating from the star's position in mStars,
 * has setRating() store it and redraw the stars, and then emits ratingChanged(). A call to
 * setRating() from outside takes the same path without the signal, so an owner can write a rating
 * back without causing a loop.
 */
#include <vxwidgets/browse/marks/VeskRatingWidget.h>

#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QHBoxLayout>

struct VeskRatingWidget::Form
{
    QHBoxLayout* horizontalLayout = nullptr;
    VeskStarToolButton* mRating1ToolButton = nullptr;
    VeskStarToolButton* mRating2ToolButton = nullptr;
    VeskStarToolButton* mRating3ToolButton = nullptr;
    VeskStarToolButton* mRating4ToolButton = nullptr;
    VeskStarToolButton* mRating5ToolButton = nullptr;
};

VeskRatingWidget::VeskRatingWidget(QWidget* inParent)
    : QWidget(inParent)
    , mForm(std::make_unique<Form>())
{
    using namespace Forms;
    setDefaultName(this, "VeskRatingWidget");
    resize(95, 16);

    Form& form = *mForm;
    // clang-format off
    Row{name("horizontalLayout"), store(form.horizontalLayout), spacing(0), margins(0),
        make(form.mRating1ToolButton, "mRating1ToolButton"),
        make(form.mRating2ToolButton, "mRating2ToolButton"),
        make(form.mRating3ToolButton, "mRating3ToolButton"),
        make(form.mRating4ToolButton, "mRating4ToolButton"),
        make(form.mRating5ToolButton, "mRating5ToolButton"),
    }.attachTo(this);
    // clang-format on
    setWindowTitle(tr("VeskRatingWidget"));

    mStars = {form.mRating1ToolButton, form.mRating2ToolButton, form.mRating3ToolButton, form.mRating4ToolButton,
              form.mRating5ToolButton};
    for (VeskStarToolButton* star : mStars) {
        star->setMaximumSize(16, 16);
        connect(star, &QAbstractButton::clicked, this, &VeskRatingWidget::onRatingClicked);
    }
}

VeskRatingWidget::~VeskRatingWidget()
{
    // The stars go with the widget's children, after this part of the object is gone.
    for (VeskStarToolButton* star : mStars)
        disconnect(star, &QAbstractButton::clicked, this, &VeskRatingWidget::onRatingClicked);
}

// Star i, counted from 0, is checked when i < inRating: a rating of 3 checks stars 0, 1 and 2. The
// value is stored as given, not clamped to 5. setChecked() does not emit clicked(), so
// onRatingClicked() is not entered again.
void VeskRatingWidget::setRating(int inRating)
{
    mRating = inRating;
    for (qsizetype star = mStars.size() - 1; star >= 0; --star)
        mStars[star]->setChecked(star < inRating);
}

void VeskRatingWidget::onRatingClicked()
{
    // The place in mStars gives the rating, so the list must run from left to right: the fourth
    // star has index 3 and means 4.
    const int clicked = int(mStars.indexOf(sender())) + 1;
    // The click has toggled the star itself; setRating puts every star right again.
    setRating(clicked == mRating ? 0 : clicked);
    Q_EMIT ratingChanged(mRating);
}

#include "moc_VeskRatingWidget.cpp"
