#pragma once

#include <vxwidgets/controls/fields/VeskLineEdit.h>
#include <vxwidgets/theme/VeskIconPalette.h>

class QWidgetAction;
class VeskToolButton;

/// The search field: a magnifier at its start and, while there is text, a button that clears it at its end.
class VXWIDGETS_EXPORT VeskSearchEdit : public VeskLineEdit
{
    Q_OBJECT

public:
    explicit VeskSearchEdit(QWidget* inParent = nullptr);

    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

Q_SIGNALS:
    /// The clear button was clicked; the text is still there.
    void clearSearchSignal();

private Q_SLOTS:
    void onTextChanged(const QString& inText);
    void onClearClicked();

private:
    VeskToolButton* createActionButton(const QString& inPath, VeskIconPalette::IconTintings inTinting);
    QWidgetAction* createAction(VeskToolButton* inButton);

    VeskToolButton* mSearchButton;
    VeskToolButton* mClearButton;
    QWidgetAction* mClearAction;
};
