#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <functional>

/// One step of undo for what the text edit changes outside its document, the box's background. It can be undone
/// once, then redone once, and so on; the next formatting change replaces it.
class VXWIDGETS_EXPORT VeskTextToolBastardUndo
{
public:
    VeskTextToolBastardUndo(std::function<void()> inUndo, std::function<void()> inRedo)
        : mUndo(std::move(inUndo))
        , mRedo(std::move(inRedo))
    {
    }

    bool canUndo() const { return mCanUndo; }
    bool canRedo() const { return mCanRedo; }

    void undo()
    {
        if (!mUndo || !mCanUndo)
            return;
        mUndo();
        mCanUndo = false;
        mCanRedo = true;
    }

    void redo()
    {
        if (!mRedo || !mCanRedo)
            return;
        mRedo();
        mCanUndo = true;
        mCanRedo = false;
    }

private:
    std::function<void()> mUndo;
    std::function<void()> mRedo;
    bool mCanUndo = true;
    bool mCanRedo = false;
};
