/*
 * Shows a photo's focus distance in the top bar and reports its include mark as a change of
 * metadata. fillTopBar() has to run before setMetadata(), which writes to the label made there.
 */
#include <vxwidgets/cells/kinds/VeskFocusStackBrowserItem.h>

#include <vxcore/platform/VXQtLocale.h>
#include <vxwidgets/cells/VeskBrowserItemEditHandler.h>
#include <vxwidgets/cells/elements/BItemText.h>

bool VeskFocusStackBrowserItem::isCompatible(VeskBrowserModelItem*, VKGVMode inMode, VeskBrowserTheme* inTheme,
                                             ExploreItemType inType)
{
    return inMode == VKGVMode::Photos && inTheme->implementation() == VeskBrowserCellStyle::FocusStack
           && inType == kExploreItemPhoto;
}

void VeskFocusStackBrowserItem::fillTopBar()
{
    mDistance = addReading();
}

void VeskFocusStackBrowserItem::setMetadata(const BItemMetadataParams& inMetadata)
{
    VeskIncludeMarkCellKind::setMetadata(inMetadata);

    // Stays empty without a distance, so that an earlier photo's doesn't linger.
    QString distance;
    if (inMetadata.hasFocusDistance)
        distance = localized(QStringLiteral("%1 m").arg(double(inMetadata.focusDistance)));
    mDistance->setText(distance, true, false);
}

void VeskFocusStackBrowserItem::reportIncluded(VeskBrowserItemEditHandler& ioHandler, bool inIncluded)
{
    // Names this cell's photo alone, not the selection.
    ioHandler.changeMetadata({key()}, {.checked = inIncluded});
}

QString VeskFocusStackBrowserItem::localized(const QString& inDistance) const
{
    // arg() wrote the number with a point whatever the locale, as in "2.5 m".
    return VXQtLocale::convertDecimalChar(inDistance);
}
