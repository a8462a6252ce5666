#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QPointer>
#include <QToolButton>

class QColorDialog;

/// A swatch that opens the colour dialog. It is colour-managed: the swatch and the dialog show display colours, while
/// those it is given and those it reports are in the working space.
///
/// On macOS the dialog is a palette that stays open, so there a pause confirms a colour and nothing is cancelled.
class VXWIDGETS_EXPORT VeskColorPickerButton : public QToolButton
{
    Q_OBJECT

public:
    explicit VeskColorPickerButton(QWidget* inParent = nullptr);
    ~VeskColorPickerButton() override;

    QColor color() const;
    QColor displayColor() const { return mDisplayColor; }
    /// Emits colorChanged(). Until a colour is set or picked, the swatch is an empty outline.
    void setColor(const QColor& inWorkingColor);
    /// Empties the swatch at its next repaint.
    void clearColor();

    /// The widget over which the modal dialog opens; at first, the button's parent.
    void setParentForDialog(QWidget* inParent) { mDialogParent = inParent; }

public Q_SLOTS:
    void showColorDialog();

Q_SIGNALS:
    /// Each colour that the user tries and, if they cancel, the one from before.
    void colorChanging(const QColor& workingColor);
    void colorChanged(const QColor& workingColor);
    void colorPickerCanceled();

protected:
    void changeEvent(QEvent* inEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* inEvent) override;
    void paintEvent(QPaintEvent* inEvent) override;

private Q_SLOTS:
    void onColorChanging(const QColor& inDisplayColor);
    void onColorChanged(const QColor& inDisplayColor);

private:
    void showPalette();
    void runModalDialog();

    QPointer<QColorDialog> mPalette;
    QPointer<QWidget> mDialogParent;
    QColor mDisplayColor = Qt::white;
    bool mHasColor = false;
};
