#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QKeySequenceEdit>

/// Records the shortcut of a command in the shortcut editor. Return and Enter are never recorded, so that they commit
/// the edit, and a plain Backspace or Delete empties the field, so that a command can lose its shortcut.
class VXWIDGETS_EXPORT VXShortcutKeySequenceEdit : public QKeySequenceEdit
{
    Q_OBJECT

public:
    explicit VXShortcutKeySequenceEdit(QWidget* inParent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* inEvent) override;
};
