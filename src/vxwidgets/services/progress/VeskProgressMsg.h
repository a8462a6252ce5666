#pragma once

#include <vxcore/base/VXQtStringUtils.h>
#include <vxcore/progress/VXProgress.h>

#include <QMetaType>
#include <QString>

/// What a progress object said at one report, as a value that can travel to the GUI thread.
class VeskProgressMsg
{
public:
    VXProgressCmdType cmd() const { return mCmd; }
    void setCmd(VXProgressCmdType inCommand) { mCmd = inCommand; }

    int stage() const { return mStage; }
    void setStage(int inStage) { mStage = inStage; }
    /// 0 or less when the stages are not numbered.
    int stages() const { return mStages; }
    void setStages(int inStages) { mStages = inStages; }

    /// How many steps the current stage has.
    int stageCount() const { return mStageCount; }
    void setStageCount(int inCount) { mStageCount = inCount; }
    int stageValue() const { return mStageValue; }
    void setStageValue(int inValue) { mStageValue = inValue; }

    QString stageName() const { return mStageName; }
    /// Null leaves the name as it is.
    void setStageName(CFStringRef inName)
    {
        if (inName)
            mStageName = VXQtStringUtils::createQStringFromCFStringRef(inName);
    }

    QString title() const { return mTitle; }
    void setTitle(QString inTitle) { mTitle = std::move(inTitle); }

private:
    VXProgressCmdType mCmd = kVXProgressCmdBegin;
    int mStage = 0;
    int mStages = 0;
    int mStageCount = 0;
    int mStageValue = 0;
    QString mStageName;
    QString mTitle;
};

Q_DECLARE_METATYPE(VeskProgressMsg)
