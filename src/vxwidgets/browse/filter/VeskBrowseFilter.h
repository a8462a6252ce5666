#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <vxcore/catalogue/VXExploreSearchParams.h>

#include <QIcon>
#include <QList>
#include <QMap>
#include <QTimer>
#include <QWidget>

#include <memory>

/// The one-row filter bar above a browsing grid: like flags, a star rating with its comparison, colour labels and a
/// free text, each of which narrows what the grid shows. The bar only keeps the criteria: it says when they change,
/// and getParams() writes them into a query's parameters for the host to run. Choose it for quick filtering; the
/// search criteria menu serves a full search.
class VXWIDGETS_EXPORT VeskBrowseFilter : public QWidget
{
    Q_OBJECT

public:
    explicit VeskBrowseFilter(QWidget* inParent = nullptr);
    ~VeskBrowseFilter() override;

    /// Adds the criteria that are offered and not empty, and leaves those the parameters already hold.
    void getParams(VXExploreSearchParams& ioParams);
    /// Clears every criterion; only with inEmit true does the bar say so.
    void reset(bool inEmit);
    /// Offers or withdraws each criterion. A withdrawn text is emptied; the others keep their values but take no part.
    void updateState(bool inRating, bool inLabels, bool inFlags, bool inText);
    void focusFilterText();

    // Each says that the criteria changed, once, and only when they did.
    void setFilterText(const QString& inText);
    void setRating(int inRating);
    void setRatingOperator(VXExploreSearchOperator inOperator);
    void addFlag(VXMetaDataUserFlags inFlag);
    void removeFlag(VXMetaDataUserFlags inFlag);
    /// The label's name as the catalogue stores it; an empty name stands for no label.
    void addLabel(const QString& inLabel);
    void removeLabel(const QString& inLabel);

Q_SIGNALS:
    /// Read the new criteria with getParams().
    void criteriaChanged();

private Q_SLOTS:
    void likeSlot(bool inChecked);
    void notSetSlot(bool inChecked);
    void dislikeSlot(bool inChecked);
    void ratingFilterEqualSlot();
    void ratingFilterLessThanEqualSlot();
    void ratingFilterGreaterThanEqualSlot();
    void onTextChange(QString inText);
    void onTextClear();
    void onTextChangeTimer();
    void onRatingChanged(int inRating);
    void colorNoneSlot(bool inChecked);
    void colorRedSlot(bool inChecked);
    void colorYellowSlot(bool inChecked);
    void colorGreenSlot(bool inChecked);
    void colorBlueSlot(bool inChecked);
    void colorPurpleSlot(bool inChecked);

private:
    void initializeCompareTypeButton();
    void searchUserFlag(bool inChecked, VXMetaDataUserFlags inFlag);
    void searchLabel(bool inChecked, const QString& inLabel);
    void searchRatingFilter(VXExploreSearchOperator inOperator);

    // These change the controls without a word from them or from the bar.
    void setUserFlagsAndBlockSignals(const QList<VXMetaDataUserFlags>& inFlags);
    void setLabelsAndBlockSignals(const QList<QString>& inLabels);
    void setRatingAndBlockSignals(int inRating);
    void setRatingFilterPopupAndBlockSignals(const VXExploreSearchOperator& inOperator);
    void setTextAndBlockSignals(const QString& inText);

    VXExploreSearchOperator mRatingOperator = kSearchOperatorGreaterThanOrEqual;
    /// 0 is no rating criterion.
    int mRating = 0;
    /// In the order they were chosen, as the next two.
    QList<VXMetaDataUserFlags> mUserFlags;
    QList<QString> mLabels;
    /// The text as it was when the typing paused.
    QString mText;

    struct Form;
    std::unique_ptr<Form> mForm;
    QMap<VXExploreSearchOperator, QIcon> mOperatorIcons;
    QTimer mTextChangeTimer;
};
