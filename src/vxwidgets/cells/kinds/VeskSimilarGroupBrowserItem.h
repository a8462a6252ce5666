#pragma once

#include <vxwidgets/cells/kinds/VeskHeaderCellKind.h>

class VeskButton;

/// The header of a group of similar photos: its name, how many of its photos are marked, and four buttons that hand the
/// group to the edit handler. The kind of every similar-group item.
class VXWIDGETS_EXPORT VeskSimilarGroupBrowserItem : public VeskHeaderCellKind
{
    Q_OBJECT

public:
    /// The buttons that setElementEnabled() switches, here and on the model item.
    enum Element : int { NewSubfolderElement = 1, DeleteMarkedElement = 2, DeleteAllElement = 3 };
    /// With setElementMode(), has one of the two delete buttons speak of rejecting instead.
    static constexpr int kRejectMode = 1;

    using VeskHeaderCellKind::VeskHeaderCellKind;

    void init(VeskBrowserModelItem* inItem) override;
    bool getFixedHeight(int& outHeight) override;

    void setElementEnabled(int inElement, bool inEnabled) override;
    void setElementMode(int inElement, int inMode) override;

    /// The group's label and its count of marks, as they are shown.
    QString caption(const VeskBrowserModelItem& inGroup) const;

protected:
    void drawLabel(QPainter* ioPainter, const VeskBrowserModelItem& inItem, const QSize& inSize) const override;
    void resized(const QSizeF& inSize) override;

private:
    using Action = void (VeskBrowserItemEditHandler::*)(VeskBrowserModelItem*);

    VeskButton* addButton(const QString& inText, Action inAction);
    void perform(Action inAction) const;

    VeskButton* mNewSubfolder = nullptr;
    VeskButton* mDeleteAll = nullptr;
    VeskButton* mDeleteMarked = nullptr;
};
