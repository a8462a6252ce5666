/*
 * Builds four checkable tab buttons in one row and keeps them in a map from flag to button.
 * setGroupButtons() uses that map to show the chosen ones and move them to the front of the row.
 * The constructor ends by choosing none, so all four start hidden.
 */
#include <vxwidgets/controls/buttons/VeskGroupButtonsWidget.h>

#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QBoxLayout>
#include <QButtonGroup>

VeskGroupButtonsWidget::VeskGroupButtonsWidget(QWidget* inParent)
    : QWidget(inParent)
{
    using namespace Forms;
    setDefaultName(this, "VeskGroupButtonsWidget");
    setWindowTitle(tr("Form"));
    resize(291, 23);

    // A QButtonGroup is exclusive by default, so checking one tab unchecks the one before.
    auto* group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("mButtonGroup"));

    const auto tab = [&](GroupButton inFlag, VeskButton* inButton, const char* inObjectName, const QString& inText) {
        inButton->setObjectName(QLatin1String(inObjectName));
        inButton->setCheckable(true);
        inButton->setButtonStyle(VeskButton::LeftAndRightCapTabButtonStyle);
        inButton->setText(inText);
        inButton->setToolTip(inText);
        group->addButton(inButton);
        mButtons.insert(inFlag, inButton);
        return inButton;
    };

    // clang-format off
    Row{name("mButtonsLayout"), margins(0), spacing(0),
        tab(Files, new VeskFilesToolButton, "mFilesToolButton", tr("Files")),
        tab(Extras, new VeskExtrasToolButton, "mExtrasToolButton", tr("Extras")),
        tab(Presets, new VeskPresetsToolButton, "mPresetsToolButton", tr("Presets")),
        tab(Filters, new VeskFiltersToolButton, "mFiltersToolButton", tr("Filters")),
        spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum),
    }.attachTo(this);
    // clang-format on

    setGroupButtons(None);
}

void VeskGroupButtonsWidget::setGroupButtons(GroupButtons inButtons)
{
    mGroupButtons = inButtons;
    for (const auto& [flag, button] : mButtons.asKeyValueRange())
        button->setVisible(inButtons.testFlag(flag));

    // The buttons shown open the row in their own order, ahead of whatever a host has put into it.
    auto* row = qobject_cast<QBoxLayout*>(layout());
    // Without a box layout the visibility has still been applied; just the ordering is skipped.
    if (!row)
        return;
    // Each button goes in at index 0, so the list runs backwards. For Files and Presets, Presets
    // is inserted first and Files then pushes it to index 1.
    for (const GroupButton flag : {Filters, Presets, Extras, Files}) {
        QAbstractButton* button = mButtons.value(flag);
        if (!inButtons.testFlag(flag))
            continue;
        // Taken out first, so that the layout does not hold the button twice.
        row->removeWidget(button);
        row->insertWidget(0, button);
    }
}

#include "moc_VeskGroupButtonsWidget.cpp"
