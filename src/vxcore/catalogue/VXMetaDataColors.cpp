/*
 * Looks up a label's name in a fixed table and writes its colour to the four outputs.
 */
#include <vxcore/catalogue/VXMetaDataColors.h>

#include <vxcore/catalogue/VXQtBrowseUtils.h>

namespace {

struct LabelColor
{
    const char* name;
    float red;
    float green;
    float blue;
};

constexpr LabelColor kNone{"None", 166, 166, 166};
constexpr LabelColor kLabels[] = {
    {"Red", 255, 90, 90},   {"Yellow", 220, 220, 70},  {"Green", 90, 190, 95},
    {"Blue", 80, 140, 240}, {"Purple", 135, 100, 220}, kNone,
};

} // namespace

void VXMetaDataGetColorFromString(const QString& inName, float& outRed, float& outGreen, float& outBlue,
                                  float& outAlpha)
{
    // This is also the fallback, as the loop replaces it only on a match: "Teal" or an empty name
    // gives 166, 166, 166, and "red" gives 255, 90, 90.
    const LabelColor* color = &kNone;
    for (const LabelColor& label : kLabels) {
        if (VXQtBrowseUtils::colorsMatch(inName, QString::fromLatin1(label.name)))
            color = &label;
    }
    outRed = color->red;
    outGreen = color->green;
    outBlue = color->blue;
    outAlpha = 255;
}
