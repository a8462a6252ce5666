#pragma once

#include <vxwidgets/controls/frames/VeskFrame.h>

#include <functional>

class QButtonGroup;

/// Two joined buttons for an either-or choice, such as whether a brush paints or erases. It is meant as a base class,
/// and reports clicks only to its subclass; in a form, choose VeskSegmentedWidget.
class VXWIDGETS_EXPORT VeskBinarySegmentedWidget : public VeskFrame
{
    Q_OBJECT

public:
    explicit VeskBinarySegmentedWidget(QWidget* inParent = nullptr);

    /// Labels the next button and returns its index, or -1 once both are taken.
    int addChoice(const QString& inText, const QString& inToolTip);
    /// Makes addChoice() start again at the first button. Until then both stay as they are.
    void clearChoices() { mChoiceCount = 0; }

    /// -1 until a choice has been made.
    int currentChoice() const;

    /// These ignore an index that has no button.
    void setChoiceAndBlockSignals(int inIndex);
    void setChoiceText(int inIndex, const QString& inText, const QString& inToolTip);
    void enableChoice(int inIndex, bool inEnabled);

public Q_SLOTS:
    void onIdClicked(int inId);

protected:
    void setItemChangedCallback(std::function<void(int)> inCallback) { mItemChangedCallback = std::move(inCallback); }

private:
    QButtonGroup* mButtonGroup;
    int mChoiceCount = 0;
    std::function<void(int)> mItemChangedCallback;
};
