#pragma once

#include <vxwidgets/cells/elements/BItem.h>
#include <vxwidgets/cells/elements/BItemColor.h>
#include <vxwidgets/cells/elements/BItemWidget.h>

#include <QFont>
#include <QPixmap>
#include <QVariant>

/// A clickable symbol in a cell, such as a star or a heart, exactly as large as its text.
///
/// Few fonts have all of the symbols named here, so the library draws them itself, as large as the button's font would.
/// Any other text is drawn in that font.
class VXWIDGETS_EXPORT BItemTextButton : public BItemWidget, public BItem
{
    Q_OBJECT

public:
    static constexpr QChar kGlyphHeartOutline = u'\u2661';
    static constexpr QChar kGlyphHeart = u'\u2665';
    static constexpr QChar kGlyphStar = u'\u2605';
    static constexpr QChar kGlyphStarOutline = u'\u2606';
    static constexpr QChar kGlyphBox = u'\u2610';
    static constexpr QChar kGlyphBoxCrossed = u'\u2612';
    static constexpr QChar kGlyphArrowDownRight = u'\u21B3';
    static constexpr QChar kGlyphArrowDownLeft = u'\u21B2';
    static constexpr QChar kGlyphSquare = u'\u2B1B';
    static constexpr QChar kGlyphSquareOutline = u'\u2B1C';
    static constexpr QChar kGlyphCross = u'\u2715';
    static constexpr QChar kGlyphCrossHeavy = u'\u2716';
    static constexpr QChar kGlyphLabel = u'\u25A0';
    static constexpr QChar kGlyphNoLabel = u'\u25A1';
    static constexpr QChar kGlyphRotateLeft = u'\u2937';
    static constexpr QChar kGlyphRotateRight = u'\u2936';

    explicit BItemTextButton(BrowserItem* inItem, QGraphicsItem* inParent = nullptr);

    QString text() const { return mText; }
    void setText(const QString& inText);

    QFont buttonFont() const { return mFont; }
    virtual void setButtonFont(const QFont& inFont);

    QColor color() const { return mColor.resolve(); }
    void setColor(const BItemColor& inColor);

    /// Whatever the owner wants to tell its buttons apart by.
    QVariant value() const { return mValue; }
    void setValue(const QVariant& inValue) { mValue = inValue; }

    void paint(QPainter* ioPainter, const QStyleOptionGraphicsItem* inOption, QWidget* inWidget) override;

Q_SIGNALS:
    /// Comes with the press, not the release.
    void clicked();

protected:
    QSizeF sizeHint(Qt::SizeHint inWhich, const QSizeF& inConstraint = QSizeF()) const override;
    void mousePressEvent(QGraphicsSceneMouseEvent* inEvent) override;

private:
    void measure();

    QString mText;
    QFont mFont;
    BItemColor mColor;
    QVariant mValue;
    QSize mTextSize;
    bool mIsGlyph = false;
};
