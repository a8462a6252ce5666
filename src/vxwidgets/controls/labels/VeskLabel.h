#pragma once

#include <vxcore/base/VXRef.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QLabel>

class VxMouseHoldInfo;

/// The label of the library's forms: a caption, a heading or one of the stock pictures. It can shorten its text to
/// fit, show a tool tip without delay, and report clicks and long presses.
class VXWIDGETS_EXPORT VeskLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(LabelStyle labelStyle READ labelStyle WRITE setLabelStyle)
    Q_PROPERTY(LabelImage labelImage READ labelImage WRITE setLabelImage)
    Q_PROPERTY(Qt::TextElideMode elideMode READ elideMode WRITE setElideMode)

public:
    enum LabelStyle : int {
        StandardStyle,
        NotificationStyle, ///< A small centred count.
        LabelImageStyle,   ///< A picture; setLabelImage() chooses this style by itself.
        HeaderStyle,       ///< The same as H1Style.
        H1Style,
        H2Style,
        H3Style,
        H4Style,
        H5Style,
        H6Style,
        BodyStyle ///< The same as StandardStyle.
    };
    Q_ENUM(LabelStyle)

    enum LabelImage : int {
        NoImage,
        BrowseImage,
        CatalogImage,
        SingleImage,
        OmbrelBatchImage,
        OmbrelOpenImage,
        LorvickBatchImage,
        LorvickOpenImage,
        QuorvelOpenImage,
        CatalogTessenImage,
        AlbumTessenImage,
        QRCodeIOSImage,
        QRCodeAndroidImage,
        PhoneImage,
        LearnMoreTessenBackgroundImage,
        WarningImage,
        SubmitFeedbackImage,
        OpenFolderImage,
        OpenPhotoImage,
        DeviceImportImage
    };
    Q_ENUM(LabelImage)

    explicit VeskLabel(QWidget* inParent = nullptr);
    explicit VeskLabel(const QString& inText, QWidget* inParent = nullptr);
    ~VeskLabel() override;

    LabelStyle labelStyle() const { return mLabelStyle; }
    /// The notification and image styles clear the text; every style but the image style clears the picture.
    void setLabelStyle(LabelStyle inStyle);

    LabelImage labelImage() const { return mLabelImage; }
    /// Shows a stock picture and fixes the label to its size.
    void setLabelImage(LabelImage inImage);

    Qt::TextElideMode elideMode() const { return mElideMode; }
    /// An eliding label shows plain text. Give it a minimum width, or a layout will never make it narrow.
    void setElideMode(Qt::TextElideMode inMode);

    /// Sets a tip that appears the moment the mouse enters. QWidget's delayed tool tip is a separate one.
    void setToolTip(const QString& inText) { mToolTipText = inText; }

    /// Turns on holdLabelPressed() and holdLabelReleased(), for good.
    void enableHoldMousePress() { mHoldEnabled = true; }
    bool isHoldMousePressEnabled() const { return mHoldEnabled; }

    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void heldMousePressTimeoutSlot();

Q_SIGNALS:
    /// Any mouse button has been released.
    void clicked();
    void doubleClicked();
    /// The left button has been down for half a second.
    void holdLabelPressed();
    /// Follows every clicked() once holding is enabled, however short the press was.
    void holdLabelReleased();

protected:
    void paintEvent(QPaintEvent* inEvent) override;
    void changeEvent(QEvent* inEvent) override;
    void enterEvent(QEnterEvent* inEvent) override;
    void mousePressEvent(QMouseEvent* inEvent) override;
    void mouseReleaseEvent(QMouseEvent* inEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* inEvent) override;

private:
    VxMouseHoldInfo& holdInfo();
    bool isInteractive() const { return isVisible() && isEnabled(); }

    LabelStyle mLabelStyle = StandardStyle;
    LabelImage mLabelImage = NoImage;
    Qt::TextElideMode mElideMode = Qt::ElideNone;
    QString mToolTipText;
    VXRef<VxMouseHoldInfo> mHoldInfo;
    bool mHoldEnabled = false;
};
