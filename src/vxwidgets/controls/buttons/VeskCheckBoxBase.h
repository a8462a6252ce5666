#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/theme/VeskCheckBoxKinds.h>

#include <QCheckBox>

/// What the library's check boxes share: they can look like a switch, shorten a long label and be set silently, and
/// they let the mouse through while disabled. Forms use VeskCheckBox.
class VXWIDGETS_EXPORT VeskCheckBoxBase : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(bool elideTextEnabled READ isElideTextEnabled WRITE setElideTextEnabled)
    Q_PROPERTY(VeskCheckBoxKinds::PresentationMode presentationMode READ presentationMode WRITE setPresentationMode
                   NOTIFY presentationModeChanged)

public:
    using PresentationMode = VeskCheckBoxKinds::PresentationMode;
    using enum VeskCheckBoxKinds::PresentationMode;

    explicit VeskCheckBoxBase(QWidget* inParent = nullptr);
    explicit VeskCheckBoxBase(const QString& inText, QWidget* inParent = nullptr);

    /// Whether a label that does not fit ends in an ellipsis instead of being cut off.
    bool isElideTextEnabled() const { return mElideTextEnabled; }
    void setElideTextEnabled(bool inEnabled) { mElideTextEnabled = inEnabled; }

    PresentationMode presentationMode() const { return mPresentationMode; }
    void setPresentationMode(PresentationMode inMode);

    virtual void setCheckStateAndBlockSignals(Qt::CheckState inState);

    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void presentationModeChanged(VeskCheckBoxKinds::PresentationMode inPresentationMode);

protected:
    void paintEvent(QPaintEvent* inEvent) override;
    void changeEvent(QEvent* inEvent) override;

private:
    PresentationMode mPresentationMode = CheckboxMode;
    bool mElideTextEnabled = false;
};
