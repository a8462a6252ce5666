#pragma once

#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>

class VeskMenu;

/// Starts an export. A click repeats the option that was chosen last; holding the button opens the menu of options.
class VXWIDGETS_EXPORT VeskExportOptionButton : public VeskToolButton
{
    Q_OBJECT

public:
    enum Option : qint16 { ExportInBackgroundOption = 1, ExportNowOption = 2 };
    Q_ENUM(Option)

    explicit VeskExportOptionButton(QWidget* inParent = nullptr);
    ~VeskExportOptionButton() override;

    /// Chooses what the next click does, and emits nothing.
    void setExportOption(Option inOption);
    /// Triggers the menu entry of the current option.
    void defaultAction();

Q_SIGNALS:
    void exportOptionSelectedSignal(VeskExportOptionButton::Option inOption);

protected:
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

private:
    QAction* addOption(const QString& inText, Option inOption);
    void setCurrentAction(QAction* inAction);
    void onClicked();

    VeskMenu* mMenu;
    QAction* mBackgroundAction;
    QAction* mNowAction;
    QAction* mCurrentAction = nullptr;
    Option mOption = ExportInBackgroundOption;
};
