#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QFrame>
#include <QImage>

#include <memory>

class IKVRCategoryPhotoHeader;
class QVBoxLayout;

/// The preset browser's header above an open category: the category's picture with rounded corners, and across its
/// foot a band with a back arrow, the category's name and a quick-view icon. The arrow and the name go back.
///
/// The picture comes from an IKVRCategoryPhotoHeader, once, until clearImage().
class VXWIDGETS_EXPORT VeskKVRCategoryPhotoHeader : public QFrame
{
    Q_OBJECT

public:
    explicit VeskKVRCategoryPhotoHeader(QWidget* inParent = nullptr);
    ~VeskKVRCategoryPhotoHeader() override;

    void setHeaderImageInterface(IKVRCategoryPhotoHeader* inSource) { mHeaderImageSource = inSource; }
    void setCategoryName(const QString& inName);
    QString categoryName() const { return mCategoryName; }
    void showQvbButton(bool inShow);
    /// Drops the picture; the next paint asks the source again.
    void clearImage();

    void paintEvent(QPaintEvent* inEvent) override;

Q_SIGNALS:
    void VeskKVRCategoryHeaderBackButtonPressedSignal();
    void VeskKVRCategoryHeaderQvbButtonPressedSignal();

protected:
    void mouseMoveEvent(QMouseEvent* inEvent) override;
    void mouseReleaseEvent(QMouseEvent* inEvent) override;
    void leaveEvent(QEvent* inEvent) override;

private:
    void paintPicture(QPainter& ioPainter);

    struct Form;
    std::unique_ptr<Form> ui;
    IKVRCategoryPhotoHeader* mHeaderImageSource = nullptr;
    bool mShowQvbButton = true;
    bool mBackHovered = false;
    QRect mBackRect;
    QRect mNameRect;
    QImage mHeaderImage;
    QString mCategoryName;
    QImage mQvbImage;
    QRect mQvbRect;
    // The picture scaled for the last size painted, so that a repaint at the same size scales nothing.
    QImage mScaledImage;
    QSize mScaledFor;
};
