#include <vxwidgets/editors/blend/VeskBlendModeMenu.h>

#include <vxwidgets/editors/blend/BlendModes_p.h>

#include <QActionGroup>

VeskBlendModeMenu::VeskBlendModeMenu(QWidget* inParent)
    : VeskMenu(inParent)
    , mBlendingOptionsText(tr("Blending Options..."))
    , mActionGroup(new QActionGroup(this))
{
    VXBlendModeRegisterMetaType();
    fill();
}

VeskBlendModeMenu::~VeskBlendModeMenu() = default;

void VeskBlendModeMenu::fill()
{
    QAction* options = addAction(mBlendingOptionsText);
    options->setData(-1);
    connect(options, &QAction::triggered, this, &VeskBlendModeMenu::onMenuActionTriggered);
    addSeparator();

    int group = BlendModes::kStandard.front().group;
    for (const BlendModes::Entry& entry : BlendModes::kStandard) {
        if (entry.group != group)
            addSeparator();
        group = entry.group;
        QAction* action = addAction(tr(entry.label));
        action->setData(BlendModes::dataOf(entry.mode));
        action->setCheckable(true);
        mActionGroup->addAction(action);
        connect(action, &QAction::triggered, this, &VeskBlendModeMenu::onMenuActionTriggered);
        connect(action, &QAction::hovered, this, &VeskBlendModeMenu::onMenuActionHovered);
    }
}

void VeskBlendModeMenu::setChecked(VXBlendMode inMode)
{
    const QVariant data = BlendModes::dataOf(inMode);
    for (QAction* action : actions()) {
        if (!action->isSeparator() && action->data() == data) {
            action->setChecked(true);
            return;
        }
    }
}

void VeskBlendModeMenu::onMenuActionHovered()
{
    const auto* action = qobject_cast<QAction*>(sender());
    if (action && action->text() != mBlendingOptionsText)
        Q_EMIT blendModeChanging(VXBlendMode(action->data().toInt()));
}

void VeskBlendModeMenu::onMenuActionTriggered()
{
    const auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    if (action->text() != mBlendingOptionsText)
        Q_EMIT blendModeChanged(VXBlendMode(action->data().toInt()));
    else
        Q_EMIT blendingOptionsTriggered();
}

#include "moc_VeskBlendModeMenu.cpp"
