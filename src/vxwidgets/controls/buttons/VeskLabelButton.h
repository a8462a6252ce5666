#pragma once

#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>

/// A text button in the large font that can be clicked anywhere, such as one step of a breadcrumb trail.
class VXWIDGETS_EXPORT VeskLabelButton : public VeskToolButton
{
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment RESET resetAlignment)

public:
    explicit VeskLabelButton(QWidget* inParent = nullptr);

    /// Counts only in measuring the text; the style places it as it does any tool button's.
    Qt::Alignment alignment() const { return mAlignment; }
    void setAlignment(Qt::Alignment inAlignment) { mAlignment = inAlignment; }
    void resetAlignment() { mAlignment = kDefaultAlignment; }

    QSize sizeHint() const override;

protected:
    bool hitButton(const QPoint& inPos) const override;
    void paintEvent(QPaintEvent* inEvent) override;

private:
    static constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;

    Qt::Alignment mAlignment = kDefaultAlignment;
};
