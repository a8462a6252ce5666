#pragma once

#include <vxcore/base/VXErrorStatus.h>
#include <vxwidgets/panes/toolbars/VeskToolConstants.h>

#include <QKeySequence>
#include <QMap>
#include <QPointer>
#include <QWidget>

class QMenu;
class VeskPopupMenuButton;
class VeskToolButton;

/// Several tools in one place of a tool bar: the group's default tool, the one used last, and a menu of them all. The
/// two buttons only stand in for the host's real ones, whose look they copy and to which they pass their clicks, so
/// the host hears of every choice through the same button. VeskToolGroupWidgetFactory makes the standard groups.
class VXWIDGETS_EXPORT VeskToolGroupWidget : public QWidget
{
    Q_OBJECT

public:
    /// An empty group that takes no tools.
    explicit VeskToolGroupWidget(QWidget* inParent = nullptr);
    /// The description must outlive the widget.
    VeskToolGroupWidget(const VeskToolConstants::_tagToolGroupDescription* inDescription, QWidget* inParent);

    /// The button stays the caller's. Fails without one, for a tool of another group, and for a second registration.
    VXErrorStatus addToolToGroup(VeskToolConstants::RUXEditToolUiId inTool, const QString& inName,
                                 VeskToolButton* inButton, const QKeySequence& inShortcut);

    /// Shows the tool as the active one. The first call builds the menu from the tools registered by then.
    void switchTools(VeskToolConstants::RUXEditToolUiId inTool);

private Q_SLOTS:
    /// Pass a click on a stand-in to the host's button of the tool it shows.
    void defaultButtonClicked();
    void lastButtonClicked();

private:
    using ToolId = VeskToolConstants::RUXEditToolUiId;

    struct Tool
    {
        QString name;
        QPointer<VeskToolButton> button;
        QKeySequence shortcut;
    };

    void buildForm();
    bool canHandleTool(ToolId inTool) const;
    VeskToolButton* buttonOf(ToolId inTool) const;
    void clickTool(ToolId inTool);
    void lastButtonDoubleClicked();
    QMenu* createOtherToolsMenu();
    QString menuText(const Tool& inTool) const;
    void setDefaultAndLastTools(ToolId inTool);

    const VeskToolConstants::_tagToolGroupDescription* mDescription = nullptr;
    QMap<ToolId, Tool> mTools;
    ToolId mDefaultTool = VeskToolConstants::ToolNone;
    ToolId mLastTool = VeskToolConstants::ToolNone;

    VeskToolButton* mDefaultButton = nullptr;
    VeskToolButton* mLastUsedButton = nullptr;
    VeskPopupMenuButton* mOtherToolsMenuButton = nullptr;
};
