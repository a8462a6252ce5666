/*
 * Shows the fonts and colours of the theme on one page. The font rows are labels that each get
 * their font once, when createPage builds them. The colours are painted by RoleChart, which reads
 * the palette anew in each paint event and takes role names from Qt's meta-object data, so that it
 * needs no list of its own.
 */
#include "Page.h"

#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QLabel>
#include <QMetaEnum>
#include <QPainter>

namespace {

using namespace Gallery;

/// Every role with a chip for each group that it defines. It asks the theme when it paints, as all widgets should.
class RoleChart : public QWidget
{
public:
    QSize sizeHint() const override { return minimumSizeHint(); }
    // The smallest size at which no cell is cut off. A wider chart only moves the columns apart,
    // since cells keep their size.
    QSize minimumSizeHint() const override { return {kColumns * kCell.width(), kRows * kCell.height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(VeskFont::smallFontPlus());
        for (int index = 0; index < kRoles; ++index) {
            // Fills column by column. The order of evaluation matters: index / kRows is an integer
            // division that yields the column, and only then is it scaled. At a width of 900,
            // column 2 starts at 2 * 900 / 3 = 600.
            const QPoint corner(index / kRows * width() / kColumns, index % kRows * kCell.height());
            // The + 1 skips DefaultRole, which relies on the roles being numbered without gaps
            // from there.
            paintRole(painter, VeskPalette::PaletteRole(index + 1), QRect(corner, kCell));
        }
    }

private:
    static constexpr int kRoles = VeskPalette::kRoleCount - 1; // All but DefaultRole
    static constexpr int kColumns = 3;
    // Rounds up, so that a remainder gets a row: 10 roles would need (10 + 2) / 3 = 4 rows.
    // Rounded down, the last role would land in a fourth column.
    static constexpr int kRows = (kRoles + kColumns - 1) / kColumns;
    static constexpr QSize kCell{272, 20};
    static constexpr int kChip = 14;
    static constexpr int kGap = 3;

    static void paintRole(QPainter& ioPainter, VeskPalette::PaletteRole inRole, QRect inCell)
    {
        using enum VeskPalette::PaletteGroup;
        const VeskColorPalette& colors = VeskStyleTheme::instance().colorPalette();

        ioPainter.setPen(colors.color(Normal, VeskPalette::FrameLine));
        for (const auto group : {Normal, Highlighted, Disabled, Targeted}) {
            // A group without this role leaves a gap, as the cell advances anyway. Thus each group
            // keeps its place in all rows.
            if (colors.contains(group, inRole)) {
                ioPainter.setBrush(colors.brush(group, inRole));
                // The half pixels put the one-pixel outline on pixel centres, which keeps its
                // straight edges sharp under antialiasing.
                ioPainter.drawRoundedRect(QRectF(inCell.x() + 0.5, inCell.y() + kGap - 0.5, kChip, kChip), kGap, kGap);
            }
            // inCell is a copy, and setLeft leaves its right edge alone. After four steps of 17,
            // the name has 272 - 68 = 204 pixels left, less the gap.
            inCell.setLeft(inCell.left() + kChip + kGap);
        }
        ioPainter.setPen(colors.color(Normal, VeskPalette::WindowText));
        ioPainter.drawText(inCell.adjusted(kGap, 0, 0, 0), Qt::AlignVCenter,
                           QMetaEnum::fromType<VeskPalette::PaletteRole>().valueToKey(inRole));
    }
};

QWidget* sample(const QString& inText, const QFont& inFont)
{
    return with(new QLabel(inText), [&](QLabel* inLabel) { inLabel->setFont(inFont); });
}

// Takes names and values from the QFont::Weight enumeration itself, so the row has one sample for
// each key that Qt declares.
QList<QWidget*> weightSamples(bool inItalic)
{
    const QMetaEnum weights = QMetaEnum::fromType<QFont::Weight>();
    QList<QWidget*> samples;
    for (int index = 0; index < weights.keyCount(); ++index) {
        QFont font = VeskFont::largeFontPlus();
        font.setWeight(QFont::Weight(weights.value(index)));
        font.setItalic(inItalic);
        samples << sample(weights.key(index), font);
    }
    return samples;
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    sheet->addSection("Fonts");
    sheet->addRow("Sizes",
                  {sample("Extra small", VeskFont::extraSmallFont()), sample("Small", VeskFont::smallFont()),
                   sample("Small plus", VeskFont::smallFontPlus()), sample("Main", VeskFont::mainFont()),
                   sample("Main plus", VeskFont::fontPlus()), sample("Large", VeskFont::largeFont()),
                   sample("Large plus", VeskFont::largeFontPlus()), sample("Extra large", VeskFont::extraLargeFont())});
    sheet->addRow("Weights", weightSamples(false));
    sheet->addRow("Italics", weightSamples(true));

    QList<QWidget*> glyphs;
    // Going through the string by QChar works because each of these characters fits into one
    // UTF-16 unit. One above U+FFFF would fall into two halves.
    for (const QChar glyph : QStringView(u"\uf030\uf03e\uf07b\uf005\uf004\uf02b\uf002\uf125\uf1fc\uf078"))
        glyphs << sample(glyph, VeskFont::glyphFont(VeskFont::largeFontPlusSize()));
    sheet->addRow("Glyphs", glyphs);

    sheet->addSection("Colours: normal, highlighted, disabled and targeted");
    sheet->addWide(new RoleChart);
    return sheet;
}

const Page kPage(Area::Theme, "Palette and fonts", createPage);

} // namespace
