#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>

/// A spin box that the style paints whole, text included, so that it matches the buttons and combo boxes beside it.
class VXWIDGETS_EXPORT VeskSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit VeskSpinBox(QWidget* inParent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void initStyleOption(QStyleOptionSpinBox* outOption) const override;
    void paintEvent(QPaintEvent* inEvent) override;
    void mousePressEvent(QMouseEvent* inEvent) override;

private:
    QSize styledSize(QSize inContents) const;
};

/// The editor of a VeskSpinBox. It takes the keys, and leaves the painting to the box.
class VXWIDGETS_EXPORT SpinBoxLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent*) override {}
};
