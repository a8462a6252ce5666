#include "Page.h"

#include <vxwidgets/browser/VeskBrowserIconTable.h>

#include <QLabel>

namespace {

using enum BrowserIconCode;

/// Cells draw these over photos, so they are shown on a middle grey in every theme.
QWidget* swatch(const QImage& inImage)
{
    auto* label = new QLabel;
    label->setPixmap(QPixmap::fromImage(inImage));
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(40, 40);
    label->setStyleSheet("background: #707070");
    return label;
}

QWidget* createPage()
{
    VeskBrowserIconTable icons;
    icons.load();
    auto* sheet = new Gallery::Sheet;
    const auto addRow = [&](const QString& inCaption, std::initializer_list<BrowserIconCode> inCodes) {
        QList<QWidget*> swatches;
        for (const BrowserIconCode code : inCodes)
            swatches.append(swatch(icons.image(code)));
        sheet->addRow(inCaption, swatches);
    };

    sheet->addSection("On a thumbnail");
    addRow("Badges", {Edited, LayeredPhoto, SmartPhoto, Version, RawAndJpeg, Video, CloudProxy, NoiseReduction,
                      ForeignSettings, OriginalAvailable, EmbeddedPreview});
    addRow("Overlays", {PaintIn, GradientIn, PaintInList, GradientInList});
    sheet->addSection("In a cell's bars");
    addRow("Marks", {CheckMarkOff, CheckMarkOn, BaseExposureOff, BaseExposureOn, AlreadyImported});
    addRow("Light", {StarOffLight, StarOnLight, LikeOffLight, LikeOnLight, DislikeOffLight, DislikeOnLight,
                     UnlikeOffLight, UnlikeOnLight, Rotate90CCWLight, Rotate90CWLight});
    addRow("Dark", {StarOffDark, StarOnDark, LikeOffDark, LikeOnDark, DislikeOffDark, DislikeOnDark, UnlikeOffDark,
                    UnlikeOnDark, Rotate90CCWDark, Rotate90CWDark});
    return sheet;
}

const Gallery::Page kPage(Gallery::Area::Browser, "Badges", createPage);

} // namespace
