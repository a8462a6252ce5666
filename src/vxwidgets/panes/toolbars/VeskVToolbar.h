#pragma once

#include <vxwidgets/panes/toolbars/VeskToolbar.h>

class VeskHThickLine;
class VeskHThinLine;

/// A column of buttons that lines can divide into sections: the tool palette at the side of an editor.
class VXWIDGETS_EXPORT VeskVToolbar : public VeskToolbar
{
    Q_OBJECT

public:
    explicit VeskVToolbar(QWidget* inParent = nullptr);

    /// Gives the line the height of a section break.
    void addSeparator(VeskHThickLine* inLine);
    void addSeparator(VeskHThinLine* inLine);
    /// Leaves the line the height that it has.
    void insertSeparatorAt(int inIndex, VeskHThickLine* inLine);
    void insertSeparatorAt(int inIndex, VeskHThinLine* inLine);

private:
    void insertLineAt(int inIndex, QWidget* inLine);
};
