/*
 * Lets one button act for a set of tools held in a toolbar, which setupPopupMenu moves into a
 * pop-up menu. A click on the button is passed to representedTool(), and that tool's own clicked
 * and toggled signals come back to set the current tool and the checked state. The event filter
 * handles two more paths: a tool being enabled or disabled, and a mouse release over the menu.
 * Each tool's shortcut is moved to a QShortcut on the parent widget and tracked in
 * mToolButtonShortcuts, so the parent must be set before tools are added.
 */
#include <vxwidgets/panes/toolbars/VeskNestedToolButton.h>

#include <vxcore/shortcuts/VXKeySequence.h>
#include <vxcore/shortcuts/VXShortcutManager.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/panes/toolbars/VeskHToolbar.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>
#include <QWidgetAction>

namespace {

using namespace std::chrono_literals;

constexpr QSize kIconSize(24, 24);
constexpr int kMinimumPopupWidth = 100;
/// Lets the menu finish with the mouse release before the tool's click closes it.
constexpr auto kReleaseClickDelay = 100ms;

} // namespace

VeskNestedToolButton::VeskNestedToolButton(const QImage& inImage, QWidget* inParent)
    : VeskToolButton(inParent)
    , mNestedTools(new VeskHToolbar(this))
{
    initOnOffStyle(inImage, VeskIconPalette::IconTintingOnAlternateOffForeground);
    setPopupMode(DelayedPopup);
    setButtonStyle(IconGroupModuleStyle);
    mNestedTools->setLayoutDirection(Qt::LeftToRight);
    mNestedTools->setSpacing(2);
    initialize();
}

VeskNestedToolButton::VeskNestedToolButton(QWidget* inParent)
    : VeskToolButton(inParent)
    , mNestedTools(new VeskHToolbar)
{
    setIconSize(kIconSize);
    setIconTinting(VeskIconPalette::IconTintingOnAlternateOffForeground);
    setButtonStyle(IconGroupSingleStyle);
    mNestedTools->setExclusiveButtonGroup(false);
    mNestedTools->setSpacing(8);
    mNestedTools->layout()->setContentsMargins(0, 0, 16, 0);
    initialize();
}

VeskNestedToolButton::~VeskNestedToolButton()
{
    // keys() returns a copy, so dropShortcut can take entries out of the hash during the loop.
    for (const QObject* button : mToolButtonShortcuts.keys())
        dropShortcut(button);
    // Once the pop-up is set up, the toolbar sits inside the menu, which is not a child of this
    // button, so both are deleted by hand. Either pointer is null if the parent widget has already
    // deleted its target.
    delete mNestedTools;
    delete mPopupMenu;
}

void VeskNestedToolButton::initialize()
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    // The tool answers with its own clicked signal, which leads to setChecked here. That does not
    // emit clicked, so the two buttons do not call each other in a loop.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (VeskToolButton* tool = representedTool())
            tool->click();
    });
    connect(this, &VeskToolButton::buttonDoubleClicked, this, [this] {
        if (VeskToolButton* tool = representedTool())
            Q_EMIT tool->buttonDoubleClicked();
    });
}

void VeskNestedToolButton::addToolButton(VeskToolButton* inButton)
{
    // A null tool, a tool already in the row and a toolbar that no longer exists are ignored, so
    // no tool is connected twice.
    if (!inButton || !mNestedTools || mNestedTools->indexOf(inButton) >= 0)
        return;

    mNestedTools->addButton(inButton);
    inButton->installEventFilter(this);
    connect(inButton, &QAbstractButton::clicked, this,
            [this, inButton](bool inChecked) { onNestedToolButtonClicked(inButton, inChecked); });
    connect(inButton, &QAbstractButton::toggled, this,
            [this, inButton](bool inChecked) { onNestedToolButtonToggled(inButton, inChecked); });
    // The tool is half destroyed when this arrives, and dropShortcut uses the pointer just as a
    // hash key.
    connect(inButton, &QObject::destroyed, this, &VeskNestedToolButton::dropShortcut);

    // The shortcut is moved at this point alone, so a tool needs its shortcut before it is added.
    if (!inButton->shortcut().isEmpty())
        takeOverShortcut(inButton);
    if (mNestedTools->count() == 1)
        setCurrentToolButton(inButton);
}

void VeskNestedToolButton::removeToolButton(VeskToolButton* inButton)
{
    if (!mNestedTools || mNestedTools->indexOf(inButton) < 0)
        return;

    inButton->removeEventFilter(this);
    // This cuts the destroyed connection too, so dropShortcut has to be called directly below.
    inButton->disconnect(this);
    if (const QShortcut* shortcut = mToolButtonShortcuts.value(inButton)) {
        // The keys are read from the live QShortcut, which must happen before dropShortcut deletes
        // it.
        inButton->setShortcut(shortcut->key());
        inButton->setProperty(kToolButtonKeySequenceProperty, QVariant());
    }
    dropShortcut(inButton);
    mNestedTools->removeItem(inButton);
}

void VeskNestedToolButton::setCurrentToolButton(VeskToolButton* inButton)
{
    mCurrentToolButton = inButton;
    // With a default tool the face stays as it is. The enabled state is followed in either case,
    // and it is that of the default tool if there is one.
    if (inButton && !mDefaultToolButton)
        copyFace(*inButton);
    followEnabledState();
}

VeskHToolbar* VeskNestedToolButton::nestedTools() const
{
    return mNestedTools;
}

void VeskNestedToolButton::setupPopupMenu()
{
    // A second call does nothing, so the tools are moved into a menu just once.
    if (mPopupMenu || !mNestedTools)
        return;

    // Not a child of this button, or a disabled tool would disable the button, and that in turn every tool.
    mPopupMenu = new VeskMenu(parentWidget());
    mNestedTools->setButtonGroupEnabled(false);

    using namespace Forms;
    auto* container = new QWidget;
    container->setMinimumWidth(kMinimumPopupWidth);
    Column{margins(0), spacing(0), mNestedTools.data()}.attachTo(container);

    // The action owns the container and the menu owns the action, so deleting the menu also
    // deletes the toolbar and the tools in it.
    auto* action = new QWidgetAction(mPopupMenu);
    action->setDefaultWidget(container);
    mPopupMenu->addAction(action);
    mPopupMenu->installEventFilter(this);
    setMenu(mPopupMenu);
}

bool VeskNestedToolButton::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (inEvent->type() == QEvent::EnabledChange && inWatched == representedTool())
        followEnabledState();
    else if (inEvent->type() == QEvent::MouseButtonRelease && inWatched == mPopupMenu)
        clickToolAt(static_cast<QMouseEvent*>(inEvent)->position().toPoint());
    return VeskToolButton::eventFilter(inWatched, inEvent);
}

VeskToolButton* VeskNestedToolButton::representedTool() const
{
    return mDefaultToolButton ? mDefaultToolButton : mCurrentToolButton;
}

void VeskNestedToolButton::followEnabledState()
{
    if (const VeskToolButton* tool = representedTool())
        setEnabled(tool->isEnabled());
}

void VeskNestedToolButton::copyFace(const VeskToolButton& inTool)
{
    // A tool without an icon or tool tip leaves the previous one in place. The image, the details
    // and the link are copied even when empty, so that those of another tool do not linger.
    if (!inTool.icon().isNull())
        setIcon(inTool.icon());
    if (!inTool.toolTip().isEmpty())
        setToolTip(inTool.toolTip());
    setToolTipImage(inTool.toolTipImage());
    setToolTipDetailed(inTool.toolTipDetailed());
    setToolTipUrl(inTool.toolTipUrl());
}

/// A button's own shortcut is dead while the button is hidden, as it is in the closed pop-up.
void VeskNestedToolButton::takeOverShortcut(VeskToolButton* inButton)
{
    const QKeySequence sequence = inButton->shortcut();
    inButton->setProperty(kToolButtonKeySequenceProperty, sequence);
    // If the tool kept its own shortcut, both would claim the same keys whenever the row is open,
    // and Qt would call them ambiguous.
    inButton->setShortcut({});

    auto* shortcut = new QShortcut(sequence, parentWidget() ? parentWidget() : this);
    mToolButtonShortcuts.insert(inButton, shortcut);
    VXShortcutManager::instance()->registerShortcut(shortcut);
    connect(shortcut, &QShortcut::activated, inButton, &QAbstractButton::click);
    // Qt emits this signal in place of activated when another shortcut shares the keys, and the
    // tool should respond then as well.
    connect(shortcut, &QShortcut::activatedAmbiguously, inButton, &QAbstractButton::click);
}

void VeskNestedToolButton::dropShortcut(const QObject* inButton)
{
    // take() removes the entry even if the parent widget has already deleted the shortcut. In that
    // case, or for a tool without one, nothing more is done.
    if (QShortcut* shortcut = mToolButtonShortcuts.take(inButton)) {
        VXShortcutManager::instance()->unregisterShortcut(shortcut);
        delete shortcut;
    }
}

/// The press that opened the pop-up began on this button, so the tool on which it ends does not count it as a click.
void VeskNestedToolButton::clickToolAt(QPoint inMenuPosition)
{
    // The result is null for a release on a gap or on a child that is not a tool. The tool is held
    // by a QPointer because it may be deleted during the delay.
    const QPointer tool = qobject_cast<VeskToolButton*>(mPopupMenu->childAt(inMenuPosition));
    if (!tool)
        return;
    QTimer::singleShot(kReleaseClickDelay, this, [tool] {
        if (tool)
            tool->click();
    });
}

void VeskNestedToolButton::onNestedToolButtonClicked(VeskToolButton* inButton, bool inChecked)
{
    // A tool that declines this still does its work when clicked, but the button keeps its current
    // tool. The pop-up closes either way.
    if (inButton->supportNestedSetCurrentToolButton()) {
        setCurrentToolButton(inButton);
        setChecked(inChecked);
    }
    if (mPopupMenu && mPopupMenu->isVisible())
        mPopupMenu->hide();
}

void VeskNestedToolButton::onNestedToolButtonToggled(const VeskToolButton* inButton, bool inChecked)
{
    // Suppose A is current, there is no default tool and B is clicked in an exclusive row. A's
    // toggled(false) unchecks this button, B's toggled(true) is ignored because B is not current
    // yet, and B's clicked signal then makes it current and checks the button. With a default
    // tool, a toggle of any tool in the row is mirrored.
    if (mDefaultToolButton || inButton == mCurrentToolButton)
        setChecked(inChecked);
}

#include "moc_VeskNestedToolButton.cpp"
