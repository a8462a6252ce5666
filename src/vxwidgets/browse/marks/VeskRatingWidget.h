#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QList>
#include <QWidget>

#include <memory>

class VeskStarToolButton;

/// Five stars that show a rating of 0 to 5 and let the user change it: a click on a star sets its rating, and a click
/// on the star of the current rating clears it. The widget only reports the click; its owner applies the rating.
class VXWIDGETS_EXPORT VeskRatingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VeskRatingWidget(QWidget* inParent = nullptr);
    ~VeskRatingWidget() override;

    int rating() const { return mRating; }
    /// Fills the stars up to inRating, without reporting it; 0 or less clears them all.
    void setRating(int inRating);

Q_SIGNALS:
    /// After every click on a star, with the rating it led to, also when that is the same as before.
    void ratingChanged(int inRating);

private Q_SLOTS:
    void onRatingClicked();

private:
    struct Form;
    std::unique_ptr<Form> mForm;
    QList<VeskStarToolButton*> mStars;
    int mRating = 0;
};
