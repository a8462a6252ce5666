/*
 * Renders one still picture from a manifest entry. QR codes and looks have renderers of their own.
 * Other entries are SVG drawings, which are rendered alone on a transparent image and then laid
 * over an optional plate and halo. Sizes and padding in an entry are in units that the pixel ratio
 * multiplies, except for a QR code, which ignores the ratio.
 */
#include "Pictures.h"

#include "Looks.h"

#include <QPainter>
#include <QSvgRenderer>

#include <qrencode.h>

#include <memory>

namespace {

QImage transparentImage(QSize inSize)
{
    QImage image(inSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QColor colorOption(const ManifestEntry& inEntry, const QString& inName, const QColor& inDefault = {})
{
    // A missing option without a default gives an invalid colour, which is how renderPicture tells
    // that no plate or halo is wanted.
    if (!inEntry.options.contains(inName))
        return inDefault;
    const QColor color(inEntry.options.value(inName));
    if (!color.isValid())
        throw ArtworkError(inEntry.path + " has an invalid " + inName);
    return color;
}

QMarginsF padding(const ManifestEntry& inEntry)
{
    const QStringList sides = inEntry.options.value("pad", "0").split(u',');
    // Sides come in the order left, top, right, bottom, and a missing one repeats the first: "2"
    // pads all four by 2, while "2,4" pads the top by 4 and the others by 2.
    const auto side = [&](int inIndex) { return sides.value(inIndex, sides.first()).toDouble(); };
    return {side(0), side(1), side(2), side(3)};
}

QByteArray svgSource(const ManifestEntry& inEntry)
{
    if (inEntry.sourceKind == "svg")
        return readFile("svg/" + inEntry.source + ".svg");
    if (inEntry.sourceKind != "icon" && inEntry.sourceKind != "filled")
        throw ArtworkError(inEntry.path + " has an unknown kind of source");

    const QString set = inEntry.sourceKind == "icon" ? "outline/" : "filled/";
    const QByteArray stroke = inEntry.options.value("stroke", "1.5").toLatin1();
    // The text has to match exactly, so strokes of another width in the source keep it.
    return readFile("node_modules/@tabler/icons/icons/" + set + inEntry.source + ".svg")
        .replace("stroke-width=\"2\"", "stroke-width=\"" + stroke + '"');
}

QImage renderDrawing(const ManifestEntry& inEntry, const QColor& inInk, int inRatio)
{
    // The colour's name carries no alpha, so the drawing comes out opaque here. renderPicture
    // applies the ink's alpha at the end.
    QSvgRenderer svg(svgSource(inEntry).replace("currentColor", inInk.name().toLatin1()));
    if (!svg.isValid())
        throw ArtworkError(inEntry.source + " is no valid SVG");

    const QRectF room = QRectF(QPointF(), inEntry.size).marginsRemoved(padding(inEntry));
    const QSizeF size = svg.viewBoxF().size().scaled(room.size(), Qt::KeepAspectRatio);
    const QString flip = inEntry.options.value("flip");

    QImage image = transparentImage(inEntry.size * inRatio);
    QPainter painter(&image);
    painter.scale(inRatio, inRatio);
    // Transforms act on the drawing in reverse order: it is flipped, then rotated, then moved to
    // the centre of the padded room. The fit was computed before rotation, so a turned drawing can
    // reach beyond that room.
    painter.translate(room.center());
    painter.rotate(inEntry.options.value("rotate").toDouble());
    painter.scale(flip == "h" ? -1 : 1, flip == "v" ? -1 : 1);
    svg.render(&painter, QRectF(QPointF(-size.width() / 2, -size.height() / 2), size));
    return image;
}

void paintHalo(QPainter& ioPainter, const QImage& inDrawing, const QColor& inColor, int inRadius)
{
    QImage halo = transparentImage(inDrawing.size());
    QPainter painter(&halo);
    for (int y = -inRadius; y <= inRadius; ++y) {
        for (int x = -inRadius; x <= inRadius; ++x) {
            // Stamping the drawing at each offset thickens it by the radius, with faint corners to
            // round it off. At radius 1, the centre and its four direct neighbours are stamped in
            // full and the four diagonals at 0.2.
            painter.setOpacity(x * x + y * y > inRadius * inRadius ? 0.2 : 1.0);
            painter.drawImage(x, y, inDrawing);
        }
    }
    painter.setOpacity(1.0);
    // SourceIn keeps the coverage of the stamps and replaces their colour, so the halo takes its
    // shape from the drawing and its hue from inColor.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(halo.rect(), inColor);
    painter.end();
    ioPainter.drawImage(0, 0, halo);
}

QImage renderQrCode(const ManifestEntry& inEntry)
{
    constexpr int kQuietModules = 4;

    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(inEntry.source.toUtf8().constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code)
        throw ArtworkError("cannot encode " + inEntry.source);

    // Modules are whole pixels so that their edges stay sharp, and the rest of the division widens
    // the margin. With a width of 100 and a code of 25 modules, 100 / 33 gives 3 pixels a module
    // and an origin of (100 - 75) / 2 = 12.
    const int module = inEntry.size.width() / (code->width + 2 * kQuietModules);
    const int origin = (inEntry.size.width() - module * code->width) / 2;
    QImage image(inEntry.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // The lowest bit of each byte tells whether the module is dark; the others describe
            // its role in the code.
            if (code->data[y * code->width + x] & 1)
                painter.fillRect(origin + x * module, origin + y * module, module, module, Qt::black);
        }
    }
    return image;
}

} // namespace

QImage renderPicture(const ManifestEntry& inEntry, int inRatio)
{
    if (inEntry.sourceKind == "qr")
        return renderQrCode(inEntry);
    if (inEntry.sourceKind == "look")
        return renderLook(inEntry, inRatio);

    const QColor ink = colorOption(inEntry, "color", Qt::white);
    const QImage drawing = renderDrawing(inEntry, ink, inRatio);

    QImage image = transparentImage(drawing.size());
    QPainter painter(&image);
    if (const QColor plate = colorOption(inEntry, "plate"); plate.isValid()) {
        // This painter is not scaled, unlike the one in renderDrawing, so the radius has to be
        // multiplied by the ratio.
        const qreal radius = inEntry.options.value("radius", "4").toDouble() * inRatio;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(plate);
        painter.drawRoundedRect(image.rect(), radius, radius);
    }
    if (const QColor halo = colorOption(inEntry, "halo"); halo.isValid())
        paintHalo(painter, drawing, halo, inRatio);
    // The opacity is set only now, so a translucent ink leaves the plate and the halo at their own
    // strength.
    painter.setOpacity(ink.alphaF());
    painter.drawImage(0, 0, drawing);
    return image;
}
