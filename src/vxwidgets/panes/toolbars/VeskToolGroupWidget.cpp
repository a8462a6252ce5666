#include <vxwidgets/panes/toolbars/VeskToolGroupWidget.h>

#include <vxwidgets/controls/frames/VeskFrame.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/controls/popups/VeskPopupMenuButton.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QActionGroup>
#include <QButtonGroup>

#include <algorithm>

using namespace VeskToolConstants;

namespace {

constexpr QSize kInitialSize(124, 24);
constexpr QSize kMinimumButtonSize(24, 24);

void updateButtonProxy(const VeskToolButton* inSource, VeskToolButton& ioProxy)
{
    if (!inSource)
        return;
    ioProxy.setToolName(inSource->toolName());
    ioProxy.setToolTip(inSource->toolTip());
    ioProxy.setIcon(inSource->icon());
    ioProxy.setToolTipImage(inSource->toolTipImage());
    ioProxy.setToolTipDetailed(inSource->toolTipDetailed());
    ioProxy.setToolTipUrl(inSource->toolTipUrl());
    ioProxy.setButtonStyle(inSource->buttonStyle());
    ioProxy.setBackgroundStyle(inSource->backgroundStyle());
    ioProxy.setIconTinting(inSource->iconTinting());
    ioProxy.setIconPunchout(inSource->iconPunchout());
    ioProxy.setHighlightedIconScaling(inSource->highlightedIconScaling());
}

} // namespace

VeskToolGroupWidget::VeskToolGroupWidget(QWidget* inParent)
    : QWidget(inParent)
{
    buildForm();
}

VeskToolGroupWidget::VeskToolGroupWidget(const _tagToolGroupDescription* inDescription, QWidget* inParent)
    : VeskToolGroupWidget(inParent)
{
    mDescription = inDescription;
    if (mDescription) {
        mDefaultTool = mDescription->defaultTool;
        mLastTool = mDescription->lastTool;
    }

    connect(mDefaultButton, &QAbstractButton::clicked, this, &VeskToolGroupWidget::defaultButtonClicked);
    connect(mLastUsedButton, &QAbstractButton::clicked, this, &VeskToolGroupWidget::lastButtonClicked);
    connect(mLastUsedButton, &VeskToolButton::buttonDoubleClicked, this, &VeskToolGroupWidget::lastButtonDoubleClicked);

    auto* proxies = new QButtonGroup(this);
    proxies->addButton(mDefaultButton);
    proxies->addButton(mLastUsedButton);
}

void VeskToolGroupWidget::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskToolGroupWidget");
    setWindowTitle(tr("VeskToolGroupWidget"));
    resize(kInitialSize);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    VeskFrame* frame = nullptr;
    // clang-format off
    Row{name("horizontalLayout_2"), margins(0), spacing(0),
        make(frame, "mFrame").containing(Row{name("horizontalLayout"), margins(12, 0, 12, 0), spacing(2),
            make(mDefaultButton, "mDefaultButton"),
            make(mLastUsedButton, "mLastUsedButton"),
            make(mOtherToolsMenuButton, "mOtherToolsMenuButton"),
        }),
    }.attachTo(this);
    // clang-format on

    frame->setSizePolicy(sizePolicy());
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    frame->setCornerShapes(VeskFrame::CornerShapeRoundFull);
    for (VeskToolButton* proxy : {mDefaultButton, mLastUsedButton}) {
        proxy->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        proxy->setMinimumSize(kMinimumButtonSize);
    }
    mOtherToolsMenuButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
}

VXErrorStatus VeskToolGroupWidget::addToolToGroup(RUXEditToolUiId inTool, const QString& inName,
                                                  VeskToolButton* inButton, const QKeySequence& inShortcut)
{
    if (!inButton || !canHandleTool(inTool))
        return kVXErrorBadArgument;

    // A repeated registration keeps the first name, button and shortcut, and copies that first
    // button's look again before it reports the error.
    const bool isNew = !mTools.contains(inTool);
    if (isNew)
        mTools.insert(inTool, {inName, inButton, inShortcut});

    if (inTool == mDefaultTool) {
        updateButtonProxy(buttonOf(inTool), *mDefaultButton);
        mDefaultButton->setChecked(true);
    } else if (inTool == mLastTool) {
        updateButtonProxy(buttonOf(inTool), *mLastUsedButton);
    }
    return isNew ? kVXSuccess : kVXErrorBadArgument;
}

void VeskToolGroupWidget::switchTools(RUXEditToolUiId inTool)
{
    // This check also rules out a null mDescription, which createOtherToolsMenu() dereferences
    // without a test of its own.
    if (!canHandleTool(inTool))
        return;
    if (!mOtherToolsMenuButton->menu())
        mOtherToolsMenuButton->setMenu(createOtherToolsMenu());
    if (mLastTool != ToolNone)
        setDefaultAndLastTools(inTool);
}

bool VeskToolGroupWidget::canHandleTool(ToolId inTool) const
{
    return mDescription && std::ranges::count(mDescription->tools, inTool) > 0;
}

VeskToolButton* VeskToolGroupWidget::buttonOf(ToolId inTool) const
{
    // Null covers both a tool that was not registered, for which value() gives an empty Tool, and
    // a button deleted since, because QPointer clears itself.
    return mTools.value(inTool).button;
}

void VeskToolGroupWidget::clickTool(ToolId inTool)
{
    if (VeskToolButton* button = buttonOf(inTool))
        button->click();
}

void VeskToolGroupWidget::defaultButtonClicked()
{
    clickTool(mDefaultTool);
}

void VeskToolGroupWidget::lastButtonClicked()
{
    clickTool(mLastTool);
}

void VeskToolGroupWidget::lastButtonDoubleClicked()
{
    // click() cannot reproduce a double click, so the signal is emitted on the registered button
    // itself.
    if (VeskToolButton* button = buttonOf(mLastTool))
        Q_EMIT button->buttonDoubleClicked();
}

QMenu* VeskToolGroupWidget::createOtherToolsMenu()
{
    auto* menu = new VeskMenu(this);
    auto* actions = new QActionGroup(menu);
    for (const int entry : mDescription->menuTools) {
        const auto tool = ToolId(entry);
        if (entry < 0) {
            menu->addSeparator();
        } else if (mTools.contains(tool)) {
            actions->addAction(menu->addAction(menuText(mTools.value(tool)), this, [this, tool] {
                setDefaultAndLastTools(tool);
                clickTool(tool);
            }));
        }
    }
    return menu;
}

QString VeskToolGroupWidget::menuText(const Tool& inTool) const
{
    if (inTool.shortcut.isEmpty())
        return inTool.name;
    // A tool named Eraser with the shortcut E becomes Eraser (E).
    return tr("%1 (%2)").arg(inTool.name, inTool.shortcut.toString(QKeySequence::NativeText));
}

void VeskToolGroupWidget::setDefaultAndLastTools(ToolId inTool)
{
    if (inTool == ToolNone)
        return;
    // In the retouch group the buttons start as ToolEraser and ToolHealingBrush. Choosing
    // ToolCloneStamp puts it on the second button and checks that; choosing ToolEraser afterwards
    // only moves the check back, and ToolCloneStamp stays. setChecked() emits no clicked signal,
    // so nothing here loops back to the host's buttons.
    if (inTool == mDefaultTool) {
        mDefaultButton->setChecked(true);
    } else if (mTools.contains(inTool) && mTools.contains(mDefaultTool)) {
        mLastTool = inTool;
        updateButtonProxy(buttonOf(mDefaultTool), *mDefaultButton);
        updateButtonProxy(buttonOf(mLastTool), *mLastUsedButton);
        mLastUsedButton->setChecked(true);
    }
}

#include "moc_VeskToolGroupWidget.cpp"
