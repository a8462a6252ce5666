#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QWidget>

#include <memory>

class QHBoxLayout;
class VeskToolButton;

/// A row of up to five commands that turn the whole document: rotate a quarter turn either way, flip it either way,
/// and fill the canvas. The row only reports the clicks. A hidden button leaves the row, so that the others close
/// up; the crop bar keeps only the two rotate buttons. Hosts place VeskTransformButtons.
class VXWIDGETS_EXPORT VeskTransformButtonsBase : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool flipButtonsVisible READ flipButtonsVisible WRITE setFlipButtonsVisible DESIGNABLE true)
    Q_PROPERTY(bool flipVerticalVisible READ flipVerticalVisible WRITE setFlipVerticalVisible DESIGNABLE true)
    Q_PROPERTY(bool flipHorizontalVisible READ flipHorizontalVisible WRITE setFlipHorizontalVisible DESIGNABLE true)
    Q_PROPERTY(bool fillButtonVisible READ fillButtonVisible WRITE setFillButtonVisible DESIGNABLE true)
    Q_PROPERTY(bool rotateClockwiseVisible READ rotateClockwiseVisible WRITE setRotateClockwiseVisible DESIGNABLE true)
    Q_PROPERTY(bool rotateCounterClockwiseVisible READ rotateCounterClockwiseVisible WRITE
                   setRotateCounterClockwiseVisible DESIGNABLE true)

public:
    explicit VeskTransformButtonsBase(QWidget* inParent = nullptr);
    ~VeskTransformButtonsBase() override;

    void setRotateClockwiseIcon(const QImage& inImage);
    void setRotateCounterClockwiseIcon(const QImage& inImage);
    void setFillIcon(const QImage& inImage);

    /// The getters read the buttons' own visibility, so they are false while this row or an ancestor is hidden.
    bool flipButtonsVisible() const;
    bool flipVerticalVisible() const;
    bool flipHorizontalVisible() const;
    bool fillButtonVisible() const;
    bool rotateClockwiseVisible() const;
    bool rotateCounterClockwiseVisible() const;

    /// The flip and fill setters also enable or disable their buttons; the rotate setters only show or hide.
    void setFlipButtonsVisible(bool inVisible);
    void setFlipVerticalVisible(bool inVisible);
    void setFlipHorizontalVisible(bool inVisible);
    void setFillButtonVisible(bool inVisible);
    void setRotateClockwiseVisible(bool inVisible);
    void setRotateCounterClockwiseVisible(bool inVisible);

Q_SIGNALS:
    void rotateClockwiseClicked();
    void rotateCounterClockwiseClicked();
    void flipVerticalClicked();
    void flipHorizontalClicked();
    void fillClicked();

private:
    struct Form;

    void setupToolButton(VeskToolButton* inButton, const QString& inImagePath, const QString& inToolTip);
    /// Shows or hides inButton; a shown button goes to inIndex, a hidden one leaves the layout.
    void placeButton(VeskToolButton* inButton, bool inVisible, int inIndex);
    /// The place right after the first of inButtons that is in the layout, or 0.
    int indexAfter(std::initializer_list<VeskToolButton*> inButtons) const;

    std::unique_ptr<Form> mForm;
};
