#pragma once

#include <vxcore/VXCoreExport.h>
#include <vxcore/base/CBaseCore.h>

#include <QMetaType>
#include <QString>

#include <memory>
#include <vector>

/// One entry of the settings that a stack preset carries: a bundle, a group inside it or a single value, with the
/// texts to show for it. A setting owns its children; the tree is built once and then read.
///
/// A placeholder stands for structure that a reader should show but never address, such as a heading above values
/// that belong to its parent's group.
class VXCORE_EXPORT VXCoreStackPresetSetting
{
public:
    VXCoreStackPresetSetting() = default;
    VXCoreStackPresetSetting(const QString& inText, const QString& inValue, const QString& inKey);
    virtual ~VXCoreStackPresetSetting();
    Q_DISABLE_COPY_MOVE(VXCoreStackPresetSetting)

    QString text() const { return mText; }
    void setText(const QString& inText) { mText = inText; }
    QString value() const { return mValue; }
    void setValue(const QString& inValue) { mValue = inValue; }
    /// The id in the stack: "bundle_...", "group_..." or a parameter's name.
    QString key() const { return mKey; }
    void setKey(const QString& inKey) { mKey = inKey; }
    /// Which of several bundles with the same key this one is.
    int index() const { return mIndex; }
    void setIndex(int inIndex) { mIndex = inIndex; }

    bool enabled() const { return mEnabled; }
    void setEnabled(bool inEnabled) { mEnabled = inEnabled; }
    /// A hidden setting is left out with everything below it.
    bool hidden() const { return mHidden; }
    void setHidden(bool inHidden) { mHidden = inHidden; }
    bool placeHolder() const { return mPlaceHolder; }
    void setPlaceHolder(bool inPlaceHolder) { mPlaceHolder = inPlaceHolder; }

    /// Whether the check state may be partial, as for a bundle whose values are chosen one by one.
    bool isTriState() const { return mTriState; }
    void setTriState(bool inTriState) { mTriState = inTriState; }
    Qt::CheckState checkState() const { return mCheckState; }
    /// A partial state on a setting that is not tri-state counts as checked.
    void setCheckState(Qt::CheckState inState);
    /// Whether this setting or any below it is checked, fully or in part.
    bool atLeastOneChecked() const;

    VXCoreStackPresetSetting* parent() const { return mParent; }
    int childCount() const { return int(mChildren.size()); }
    VXCoreStackPresetSetting* child(int inIndex) const;
    const std::vector<std::unique_ptr<VXCoreStackPresetSetting>>& children() const { return mChildren; }
    /// Takes ownership and returns the child, for chained building.
    VXCoreStackPresetSetting* addChild(std::unique_ptr<VXCoreStackPresetSetting> inChild);
    VXCoreStackPresetSetting* addChild(const QString& inText, const QString& inValue, const QString& inKey);

    /// The first setting with that key, this one or below it, depth first; null when none.
    VXCoreStackPresetSetting* findByKey(const QString& inKey);

private:
    QString mText;
    QString mValue;
    QString mKey;
    int mIndex = 0;
    bool mEnabled = true;
    bool mHidden = false;
    bool mPlaceHolder = false;
    bool mTriState = false;
    Qt::CheckState mCheckState = Qt::Unchecked;
    VXCoreStackPresetSetting* mParent = nullptr;
    std::vector<std::unique_ptr<VXCoreStackPresetSetting>> mChildren;
};

Q_DECLARE_METATYPE(VXCoreStackPresetSetting*)

/// The settings of one stack preset as a tree. The model is its own root, whose children are the bundles; it is
/// counted, so that the views that show it can keep it while the editor that made it moves on.
class VXCORE_EXPORT VXCoreStackPresetSettingModel : public VXCoreStackPresetSetting, public virtual CBaseCore
{
public:
    VXCoreStackPresetSettingModel() = default;

    VXCoreStackPresetSetting* root() { return this; }
};
