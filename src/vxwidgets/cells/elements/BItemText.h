#pragma once

#include <vxwidgets/browser/VeskBrowserKinds.h>
#include <vxwidgets/cells/elements/BItem.h>
#include <vxwidgets/cells/elements/BItemColor.h>
#include <vxwidgets/cells/elements/BItemWidget.h>

#include <QFont>
#include <QStaticText>

#include <optional>

/// One line of text in a cell, to begin with the item's name. It is elided in the middle when it is too long, and gives
/// up its room when the cell is too small for it.
class VXWIDGETS_EXPORT BItemText : public BItemWidget, public BItem
{
public:
    explicit BItemText(BrowserItem* inItem, QGraphicsItem* inParent = nullptr);

    /// The whole text, or the text as it is drawn; the latter is empty while eliding is put off.
    QString text(bool inFull) const { return inFull ? mText : mDisplayText; }
    /// Unless \a inElideNow, eliding is put off until the next paint and \a inElide has no effect.
    void setText(const QString& inText, bool inElideNow, bool inElide);
    /// Sets the text that the model has for the cell's key, if there are both.
    void showLabel(VeskBrowserLabelType inType, bool inElideNow);

    /// Turn this off for a figure, which is of no use without its middle.
    void setElidable(bool inElidable) { mElidable = inElidable; }
    /// Whether the text was shortened and deserves a tool tip, which it never does without setElideToolTip().
    bool isElided() const { return mElided; }
    void setElideToolTip(bool inOn) { mElideToolTip = inOn; }
    /// Has the controller show the whole text, if it is elided or hidden.
    void offerToolTip(const QPoint& inScreenPos) const;

    QColor textColor() const { return mTextColor.resolve(); }
    void setTextColor(const BItemColor& inColor) { mTextColor = inColor; }
    /// Puts a dot in the colour of the named label at the end of the row; an empty name removes it.
    void setLabelColor(const QString& inLabelName);

    /// Alignment and text flags; 0 centres the text.
    void setAlignment(int inFlags) { mAlignment = inFlags; }

    /// Whether the cell, at its present size, has room for the row; one without room is collapsed and draws nothing.
    bool hasRoom() const;

    /// A text that is not shown keeps its room.
    bool showText() const { return mShowText; }
    void setShowText(bool inShow);
    /// The containers of a preset browser get no text without this.
    void setDrawForContainers(bool inDraw) { mDrawForContainers = inDraw; }

    QRectF boundingRect() const override { return {QPointF(), size()}; }
    void setGeometry(const QRectF& inRect) override;
    QSizeF sizeHint(Qt::SizeHint inWhich, const QSizeF& inConstraint = QSizeF()) const override;
    void paint(QPainter* ioPainter, const QStyleOptionGraphicsItem* inOption, QWidget* inWidget) override;

protected:
    void polishEvent() override;
    void changeEvent(QEvent* inEvent) override;

private:
    void elide();
    bool fitsWhole(int inRoom);
    const QStaticText& laidOut(const QString& inText);
    void putOffEliding();
    /// What the text's font gives, measured once for each font, and the last eliding in it.
    struct Measures
    {
        QFont font;
        int lineHeight = 0;
        int averageCharWidth = 0;
        QString elidedFrom;
        int elidedRoom = 0;
        QString elided;
    };
    Measures& measures() const;
    int lineHeight() const;
    void fitToCell();
    bool isMutedContainer() const;
    void paintText(QPainter* ioPainter, const QString& inText);
    void paintLabelDot(QPainter* ioPainter) const;

    QString mText;
    QString mDisplayText;
    QStaticText mLaidOut;
    BItemColor mTextColor;
    QColor mLabelColor;
    int mAlignment = 0;
    mutable std::optional<Measures> mMeasures;
    bool mElidable = true;
    bool mElided = false;
    bool mElideToolTip = false;
    bool mShowText = true;
    bool mDrawForContainers = false;
    bool mFits = true;
};
