/*
 * Builds the large icon-over-text buttons of a module row and picks the icon from the identifier
 * of a plug-in or its personality. The identifier constructors first run through the image
 * constructor, which sets the look, and then store the identifiers. An optional event filter turns
 * an ambiguous shortcut into a click. The share and export buttons start from the image
 * constructor with a fixed picture, so their identifiers stay empty.
 */
#include <vxwidgets/controls/toolbuttons/VeskModuleButton.h>

#include <vxcore/platform/VXPluginIDs.h>
#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/controls/toolbuttons/ToolHelp_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>

#include <QShortcutEvent>

namespace {

/// Null for a module that the library has no icon for.
QImage moduleImage(const std::string& inID)
{
    const auto id = VXUtilsCFStringToStdString;
    // Built on the first call, so the CFString keys are converted once. Several identifiers may
    // share a picture, as Tollen and Wexley do.
    static const QMap<std::string, QString> sModuleResourceUrlMap{
        {id(kVXRUXPluginIDCindral), QStringLiteral(":/VXWidgets/ModuleToolButtons/ModuleBrowse.png")},
        {id(kVXRUXPluginIDTamberly), QStringLiteral(":/VXWidgets/ModuleToolButtons/ModuleEffects.png")},
        {id(kVXRUXPluginIDCorvane), QStringLiteral(":/VXWidgets/ModuleToolButtons/ModuleDevelop.png")},
        {id(kVXRUXPluginIDQuindle), QStringLiteral(":/VXWidgets/ModuleToolButtons/ModuleLayers.png")},
        {id(kVXRUXPluginIDLorvick), QStringLiteral(":/VXWidgets/ModuleToolButtons/ModulePortrait.png")},
        {id(kVXRUXPluginIDTollen), QStringLiteral(":/VXWidgets/ModuleToolButtons/ModuleResize.png")},
        {id(kVXRUXPluginIDWexley), QStringLiteral(":/VXWidgets/ModuleToolButtons/ModuleResize.png")},
        {id(kVXRUXPluginIDMorvain), QStringLiteral(":/VXWidgets/ModuleToolButtons/ModuleLocalAdjustments.png")},
        {id(kVXRUXPluginIDQuorvel), QStringLiteral(":/VXWidgets/ModuleToolButtons/ModuleDevelop.png")},
        {id(kVXRUXPluginIDVantor), QStringLiteral(":/VXWidgets/ModuleToolButtons/ModuleSky.png")},
        {id(kVXRUXPluginIDUlvane), QStringLiteral(":/VXWidgets/ModuleToolButtons/ModuleRestore.png")},
        {id(kVXRUXPluginIDDorrin), QStringLiteral(":/VXWidgets/ModuleToolButtons/ModuleHome.png")},
    };
    const QString path = sModuleResourceUrlMap.value(inID);
    return path.isEmpty() ? QImage() : VXWidgetsLoadImage(path);
}

} // namespace

VeskModuleButton::VeskModuleButton(const QImage& inImage, QWidget* inParent)
    : VeskToolButton(inImage, inParent)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setLayoutDirection(Qt::LeftToRight);
    setButtonStyle(IconGroupModuleStyle);
}

// A personality replaces the plug-in in the lookup and there is no second try: an unlisted
// personality gives a null image even if the plug-in has an icon.
VeskModuleButton::VeskModuleButton(const std::string& inPluginID, const std::string& inPersonalityID, QWidget* inParent)
    : VeskModuleButton(moduleImage(inPersonalityID.empty() ? inPluginID : inPersonalityID), inParent)
{
    mPluginID = inPluginID;
    mPersonalityID = inPersonalityID;
}

VeskModuleButton::VeskModuleButton(const std::string& inPluginID, bool inFilterAmbiguousShortcuts,
                                   const std::string& inPersonalityID)
    : VeskModuleButton(inPluginID, inPersonalityID)
{
    // The button filters its own events, so inWatched in eventFilter is this same button.
    if (inFilterAmbiguousShortcuts)
        installEventFilter(this);
}

void VeskModuleButton::setEnabled(bool inEnabled)
{
    VeskToolButton::setEnabled(inEnabled);
}

// Qt marks a shortcut event as ambiguous when several enabled widgets claim the same keys, and a
// button by itself then only takes the focus. The filter clicks instead and returns true, which
// ends the event. A checked button lets the event through, so the shortcut does not click it
// again.
bool VeskModuleButton::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (inEvent->type() != QEvent::Shortcut || !static_cast<QShortcutEvent*>(inEvent)->isAmbiguous() || isChecked())
        return false;
    if (auto* button = qobject_cast<QToolButton*>(inWatched))
        button->click();
    return true;
}

VeskShareToolButton::VeskShareToolButton(QWidget* inParent)
    : VeskModuleButton(VXWidgetsLoadImage(QStringLiteral(":/VXWidgets/ToolButtons/Share.png")), inParent)
{
    setText(tr("Share"));
    // The menu opens on the press itself, and the button's own action is not triggered.
    setPopupMode(InstantPopup);
    configureLargeToolTip(tr("Share"), ToolHelp::animation("Sharing"),
                          tr("Opens the Share dialog where you can share your photos via email, text message, or other "
                             "services supported by your operating system."),
                          ToolHelp::link(VXQtSysInfo::isMacPlatform() ? "SharingMac" : "Sharing"),
                          ToolTipDirectionLeft);
}

VeskExportToolButton::VeskExportToolButton(QWidget* inParent)
    : VeskModuleButton(VXWidgetsLoadImage(QStringLiteral(":/VXWidgets/ToolButtons/Export.png")), inParent)
{
    setText(tr("Export"));
    setCheckable(false);
    configureLargeToolTip(tr("Export (Shift-E"), ToolHelp::animation("Export"),
                          tr("Opens the Export dialog where you can create rendered versions of your photos. You "
                             "control the naming, location, filetype, size, and more."),
                          ToolHelp::link("Export"), ToolTipDirectionLeft);
}

#include "moc_VeskModuleButton.cpp"
