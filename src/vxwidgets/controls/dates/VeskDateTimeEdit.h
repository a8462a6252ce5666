#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QDateTimeEdit>

/// A themed editor for a date and a time, in which one click selects the section to type over or step. For a date
/// that may be left empty, choose VeskDateEditor.
class VXWIDGETS_EXPORT VeskDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit VeskDateTimeEdit(QWidget* inParent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// Moves a selection that includes a separator on to the number after it.
    void handleSelectionChanged();

protected:
    void initStyleOption(QStyleOptionSpinBox* outOption) const override;
    void resizeEvent(QResizeEvent* inEvent) override;
    void paintEvent(QPaintEvent* inEvent) override;

private:
    QSize sizeFromContents(const QSize& inContents) const;

    QSize mLastSizeHint;
};
