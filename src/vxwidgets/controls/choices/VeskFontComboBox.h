#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QFontComboBox>

/// A themed list of the font families. It grows to fit a long name but never asks to shrink, so that its neighbours
/// stay put while the user tries one font after another.
class VXWIDGETS_EXPORT VeskFontComboBox : public QFontComboBox
{
    Q_OBJECT

public:
    explicit VeskFontComboBox(QWidget* inParent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    QRect popupRect() const;

    void paintEvent(QPaintEvent* inEvent) override;

private:
    QSize sizeFromContents(const QSize& inContents) const;

    QSize mLastSizeHint;
};
