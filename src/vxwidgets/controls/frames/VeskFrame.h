#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/theme/VeskFrameKinds.h>

#include <QFrame>

#include <limits>

/// A frame whose corners the theme can round, and the base of most composite controls. It reports hovering and
/// dropping as signals, so that an owner can react to them without a subclass.
class VXWIDGETS_EXPORT VeskFrame : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(
        VeskFrameKinds::CornerShapes cornerShapes READ cornerShapes WRITE setCornerShapes NOTIFY cornerShapesChanged)
    Q_PROPERTY(int cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)
    Q_PROPERTY(bool hudOverlay READ hudOverlay WRITE setHudOverlay NOTIFY hudOverlayChanged)

public:
    using CornerShape = VeskFrameKinds::CornerShape;
    using CornerShapes = VeskFrameKinds::CornerShapes;
    using enum VeskFrameKinds::CornerShape;

    explicit VeskFrame(QWidget* inParent = nullptr, Qt::WindowFlags inFlags = {});

    /// Which corners are round. It shows only in the panel shapes.
    CornerShapes cornerShapes() const { return mCornerShapes; }
    void setCornerShapes(CornerShapes inShapes);

    /// In pixels, and never drawn larger than half the shorter side; the default therefore gives fully round ends.
    int cornerRadius() const { return mCornerRadius; }
    void setCornerRadius(int inRadius);

    /// Whether the frame takes the colours meant for floating over a photo.
    bool hudOverlay() const { return mHudOverlay; }
    void setHudOverlay(bool inState);

Q_SIGNALS:
    void cornerShapesChanged(VeskFrameKinds::CornerShapes inShapes);
    void cornerRadiusChanged(int inRadius);
    void hudOverlayChanged(bool inState);

    /// The mouse has entered the frame.
    void showHelp();
    /// The mouse has left the frame.
    void hideHelp();

    /// These three need setAcceptDrops(true). It is up to a directly connected receiver to accept the event.
    void dragEntered(QDragEnterEvent* dragEvent);
    void dragLeft(QDragLeaveEvent* leaveEvent);
    void fileDropped(QDropEvent* dropEvent);

protected:
    void initStyleOption(QStyleOptionFrame* outOption) const override;
    void paintEvent(QPaintEvent* inEvent) override;
    void enterEvent(QEnterEvent* inEvent) override;
    void leaveEvent(QEvent* inEvent) override;
    void dragEnterEvent(QDragEnterEvent* inEvent) override;
    void dragLeaveEvent(QDragLeaveEvent* inEvent) override;
    void dropEvent(QDropEvent* inEvent) override;

private:
    CornerShapes mCornerShapes = CornerShapeNone;
    int mCornerRadius = std::numeric_limits<int>::max();
    bool mHudOverlay = false;
};
