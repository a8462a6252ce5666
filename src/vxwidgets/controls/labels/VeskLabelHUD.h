#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QLabel>

/// A plain label for overlays that float over a photo.
class VXWIDGETS_EXPORT VeskLabelHUD : public QLabel
{
    Q_OBJECT

public:
    explicit VeskLabelHUD(QWidget* inParent = nullptr);

    /// Any italic font stands for the main font in italics; other fonts are used as they are.
    void setFont(const QFont& inFont);
};
