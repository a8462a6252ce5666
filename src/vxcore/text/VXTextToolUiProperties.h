#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>

#include <array>
#include <cstdint>

/// The alignment of a text tool paragraph, as the tool's bar and its controller speak of it.
enum EVeskTextToolAlignText : std::int32_t {
    kTextToolAlignLeft = 1,
    kTextToolAlignCenter = 2,
    kTextToolAlignRight = 3,
};

/// What the text tool shows of the text at the cursor, or applies to a new text: the look of its characters and of
/// its paragraph, and the background of its box. Sizes are points; opacities are percentages.
struct VXTextToolUiProperties
{
    QString fontFamily;
    /// In the working colour space.
    QColor textColor = Qt::white;
    /// The size as the bar shows it: the document's size as it appears on screen.
    float fontSizeOptionBar = 0.0f;
    /// The size stored in the document, and the fallback of a repair.
    float fontPointSize = 0.0f;
    bool italic = false;
    bool bold = false;
    bool underline = false;
    std::int32_t alignment = kTextToolAlignLeft;
    /// 1.0 is single spacing.
    float lineSpacing = 1.0f;
    /// 0 keeps the face's own spacing; each unit is a percent of the usual advance.
    std::int32_t characterSpacing = 0;
    std::int32_t textOpacity = 100;
    bool backgroundFill = false;
    std::int32_t backgroundOpacity = 50;
    QColor backgroundColor = Qt::white;
    /// Room that the tool keeps for itself.
    std::array<std::uint8_t, 12> reserved{};

    friend bool operator==(const VXTextToolUiProperties&, const VXTextToolUiProperties&) = default;
};

Q_DECLARE_METATYPE(VXTextToolUiProperties)
Q_DECLARE_METATYPE(EVeskTextToolAlignText)
