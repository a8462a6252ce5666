#pragma once

#include <vxwidgets/theme/VeskPaletteTable.h>

class QFont;
class QJsonObject;
class QWidget;

/// The theme's point size and weight for each group and role: text grows heavier, or larger, when it is highlighted.
class VXWIDGETS_EXPORT VeskFontPalette : public VeskPalette
{
    Q_GADGET

public:
    /// Applies the rows of "font_palette", if there are any, over what is already here. False, with nothing changed, if
    /// that is no array or an element of it is not an object.
    bool loadConfig(const QJsonObject& inConfig);

    /// Gives ioFont the size and weight of an entry, and says whether either was set.
    ///
    /// Painting asks for the current group. Layout passes inLargest, which takes the largest size and the heaviest
    /// weight of all groups, so that text still fits when its state changes.
    bool adjustFont(PaletteGroup inGroup, PaletteRole inRole, const QWidget* inWidget, QFont& ioFont,
                    bool inLargest = false) const;

private:
    /// Zero leaves that side of the font alone.
    struct Entry
    {
        int size = 0;
        int weight = 0;
    };

    Entry largestEntry(PaletteRole inRole) const;

    VeskPaletteTable<Entry> mEntries;
};
