#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QList>
#include <QPointer>
#include <QWidget>

/// The base of composite widgets. It is a plain QWidget until it is given a tab order of its own; from then on
/// Tab and Shift+Tab cycle through its text fields and never leave it.
class VXWIDGETS_EXPORT VeskWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool tabFocusChildrenOnly READ isTabFocusChildrenOnly WRITE setTabFocusChildrenOnly)

public:
    explicit VeskWidget(QWidget* inParent = nullptr);

    bool isTabFocusChildrenOnly() const { return mTabFocusChildrenOnly; }
    /// Confines Tab to the line edits that the widget contains now. Call it again after adding more.
    void setTabFocusChildrenOnly(bool inChildrenOnly);

    /// Confines Tab to these widgets, in this order. Tab moves on only from a line edit or a text edit.
    virtual void setTabFocusList(QList<QWidget*>& inWidgets);

protected:
    bool focusNextPrevChild(bool inNext) override;

private:
    qsizetype focusedEditorIndex() const;

    QList<QPointer<QWidget>> mTabFocusList;
    bool mTabFocusChildrenOnly = false;
};
