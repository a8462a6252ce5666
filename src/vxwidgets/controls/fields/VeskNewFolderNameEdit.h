#pragma once

#include <vxwidgets/controls/fields/VeskLineEdit.h>

#include <QPixmap>

/// A field for the name of a new folder, which can show a badge at its right end when the name is already taken.
class VXWIDGETS_EXPORT VeskNewFolderNameEdit : public VeskLineEdit
{
    Q_OBJECT

public:
    explicit VeskNewFolderNameEdit(QWidget* inParent = nullptr);

    bool showDuplicateBadge() const { return mShowDuplicateBadge; }
    /// Takes effect at the next repaint, such as the one that the edit to the name has caused.
    void setShowDuplicateBadge(bool inShow) { mShowDuplicateBadge = inShow; }

protected:
    void paintEvent(QPaintEvent* inEvent) override;

private:
    QPixmap mNormalBadge;
    QPixmap mHotBadge;
    bool mShowDuplicateBadge = false;
};
