#pragma once

#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <optional>

/// An incoming style option seen as the extended type that a painter wants; false when it is of another family.
///
/// An option that is extended and complete is used where it lies. Any other is copied into this object, on the stack,
/// and completed from the widget.
template <typename Option>
class VeskUpgradedOption
{
public:
    VeskUpgradedOption(const QStyleOption* inOption, const QWidget* inWidget)
        : mOption(qstyleoption_cast<const Option*>(inOption))
    {
        if (!mOption)
            upgradePlain(qstyleoption_cast<const QtOption*>(inOption));

        if constexpr (requires(Option option) { option.initExtraFrom(inWidget); }) {
            if (mOption && !mOption->extraInitialized) {
                if (!mCopy)
                    mOption = &mCopy.emplace(*mOption);
                mCopy->initExtraFrom(inWidget);
            }
        }
    }
    Q_DISABLE_COPY_MOVE(VeskUpgradedOption)

    explicit operator bool() const { return mOption != nullptr; }
    const Option& operator*() const { return *mOption; }

private:
    using QtOption = typename Option::QtOption;

    void upgradePlain(const QtOption* inPlain)
    {
        // Only the widget can say that a frame is a pane.
        if (!inPlain || std::is_same_v<Option, VeskStyleOptionFramePane>)
            return;

        if constexpr (std::is_constructible_v<Option, const QtOption&>)
            mCopy.emplace(*inPlain);
        else
            mCopy.emplace().QtOption::operator=(*inPlain);
        mOption = &*mCopy;
    }

    const Option* mOption;
    std::optional<Option> mCopy;
};

template <typename Option>
VeskUpgradedOption<Option> upgradeOption(const QStyleOption* inOption, const QWidget* inWidget)
{
    return {inOption, inWidget};
}
