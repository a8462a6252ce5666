#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QAbstractTextDocumentLayout>

class VeskStyleOptionLineEdit;
class VeskTokenBox;
struct VeskTokenBoxUserData;

/// Measures and paints the tokens of a VeskTokenBox: pills with a text and up to two icons.
class VXWIDGETS_EXPORT VeskTokenBoxDelegate : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit VeskTokenBoxDelegate(VeskTokenBox* inOwner);

    /// The token that a character of this format stands for, or null.
    static VeskTokenBoxUserData* tokenOf(const QTextFormat& inFormat);

    void setLeftIcon(int inCode) { mLeftIcon = iconFor(inCode); }
    void setRightIcon(int inCode) { mRightIcon = iconFor(inCode); }

    QSizeF intrinsicSize(QTextDocument* inDocument, int inPosition, const QTextFormat& inFormat) override;
    void drawObject(QPainter* inPainter, const QRectF& inRect, QTextDocument* inDocument, int inPosition,
                    const QTextFormat& inFormat) override;

private:
    struct Icon
    {
        QString glyph;
        QSize size{0, 0};
    };

    Icon iconFor(int inCode) const;
    VeskStyleOptionLineEdit pillOption(const QRect& inRect) const;

    VeskTokenBox* mOwner;
    QFont mGlyphFont;
    Icon mLeftIcon;
    Icon mRightIcon;
};
