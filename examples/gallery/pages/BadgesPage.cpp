#include "Page.h"

#include <vxwidgets/browser/VeskBrowserIconTable.h>

#include <QLabel>

namespace {

using enum BrowserIconCode;

enum class Ground { Photo, Cell };

/// What cells draw over photos is shown on a middle grey in every theme; the marks of the bars, and the rotate
/// buttons of the strips, on the window, which is as near as their cells' own background.
QWidget* swatch(const QImage& inImage, Ground inGround)
{
    auto* label = new QLabel;
    label->setPixmap(QPixmap::fromImage(inImage));
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(40, 40);
    if (inGround == Ground::Photo)
        label->setStyleSheet("background: #707070");
    return label;
}

QWidget* createPage()
{
    VeskBrowserIconTable icons;
    icons.load();
    auto* sheet = new Gallery::Sheet;
    const auto addRow = [&](const QString& inCaption, std::initializer_list<BrowserIconCode> inCodes,
                            Ground inGround = Ground::Photo) {
        QList<QWidget*> swatches;
        for (const BrowserIconCode code : inCodes)
            swatches.append(swatch(icons.image(code), inGround));
        sheet->addRow(inCaption, swatches);
    };

    sheet->addSection("On a thumbnail");
    addRow("Badges", {Edited, LayeredPhoto, SmartPhoto, Version, RawAndJpeg, Video, CloudProxy, NoiseReduction,
                      ForeignSettings, OriginalAvailable, EmbeddedPreview});
    addRow("Overlays", {PaintIn, GradientIn, PaintInList, GradientInList});
    sheet->addSection("In a cell's bars");
    addRow("Marks", {CheckMarkOff, CheckMarkOn, BaseExposureOff, BaseExposureOn, AlreadyImported}, Ground::Cell);
    addRow("Light", {StarOffLight, StarOnLight, LikeOffLight, LikeOnLight, DislikeOffLight, DislikeOnLight,
                     UnlikeOffLight, UnlikeOnLight});
    addRow("Rotate", {Rotate90CCWLight, Rotate90CWLight}, Ground::Cell);
    addRow("Dark", {StarOffDark, StarOnDark, LikeOffDark, LikeOnDark, DislikeOffDark, DislikeOnDark, UnlikeOffDark,
                    UnlikeOnDark, Rotate90CCWDark, Rotate90CWDark});
    return sheet;
}

const Gallery::Page kPage(Gallery::Area::Browser, "Badges", createPage);

} // namespace
