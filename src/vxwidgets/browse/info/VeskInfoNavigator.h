#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/cells/elements/BItemMetadataParams.h>

#include <QWidget>

#include <memory>

class VeskColorButton;
class VeskLikeDislikeWidget;
class VeskRatingWidget;

/// What the navigator's info page tells of the current photo: camera, lens, capture time, dimensions, file size and
/// type, and its exposure, with its rating, colour label and verdict to see and change. The owner hands in finished
/// texts and connects to the embedded widgets; the navigator reads no photo itself.
class VXWIDGETS_EXPORT VeskInfoNavigator : public QWidget
{
    Q_OBJECT

public:
    explicit VeskInfoNavigator(QWidget* inParent = nullptr);
    ~VeskInfoNavigator() override;

    void setCameraMakeModel(const QString& inText);
    void setFocalLengthAndLens(const QString& inText);
    void setCaptureDateTime(const QString& inText);
    void setDimensions(const QString& inText);
    void setFileSize(const QString& inText);
    /// At most seven characters; an empty type hides its label.
    void setFileType(const QString& inText);
    void setObjectType(const QString& inText);
    void setISO(const QString& inText);
    void setShutterSpeed(const QString& inText);
    void setAperture(const QString& inText);
    void setExposure(const QString& inText);
    void setFileName(const QString& inName) { mFileName = inName; }
    /// The position that gpsClicked() looks up, as the photo's metadata gives it.
    void setGPSLocation(const QString& inLocation) { mGPSLocation = inLocation; }

    /// None of these report the change through the embedded widgets.
    void setUserRating(int inRating);
    void setLikeDislike(BrowserItemUserFlag inState);
    /// Paints the colour button in the label's colour.
    void setColorLabel(const QString& inName);

    /// The row of rating, colour label and verdict.
    void showUserMetadataWidgets(bool inShow);

    /// Empties the texts and the position; the marks and the object type stay.
    void clear();

    VeskRatingWidget* ratingWidget() const;
    VeskColorButton* colorButton() const;
    VeskLikeDislikeWidget* likeDislikeWidget() const;

protected Q_SLOTS:
    /// Opens the position on the web map of the application's settings, if it names one.
    void gpsClicked();

protected:
    void showEvent(QShowEvent* inEvent) override;

private:
    void refreshDotVisibility();
    void setDotsHidden(bool inFirst, bool inSecond);

    struct Form;
    std::unique_ptr<Form> mForm;
    QString mGPSLocation;
    QString mFileName;
};
