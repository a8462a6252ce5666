#pragma once

#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>

#include <QIcon>

/// Switches the preset grid between one, two and three columns: each click moves on to the next and emits
/// modeChangedSignal(). In text-only mode it stops cycling.
class VXWIDGETS_EXPORT VeskKVRModeToolButton : public VeskToolButton
{
    Q_OBJECT

public:
    explicit VeskKVRModeToolButton(QWidget* inParent = nullptr);
    ~VeskKVRModeToolButton() override;

    int kvrMode() const { return mMode; }
    bool isTextOnlyMode() const { return mTextOnlyMode; }
    /// Shows the two-column icon and stops the clicks for good.
    void setTextOnlyMode(bool inTextOnly);

Q_SIGNALS:
    void modeChangedSignal(int inMode);

public Q_SLOTS:
    /// Emits also when nothing changes, and in text-only mode.
    void setKVRMode(int inMode);

private Q_SLOTS:
    void onClicked();

private:
    void updateKVRModeButton(int inMode);

    QIcon mListIcon;
    QIcon mOneColumnIcon;
    QIcon mTwoColumnIcon;
    QIcon mThreeColumnIcon;
    int mMode = 2;
    bool mTextOnlyMode = false;
};
