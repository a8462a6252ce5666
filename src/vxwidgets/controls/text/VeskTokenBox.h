#pragma once

#include <vxwidgets/controls/text/VeskTextEdit.h>

#include <memory>
#include <optional>
#include <vector>

class VeskTokenBoxDelegate;

/// One token of a VeskTokenBox. The box owns it until clearTokens(), so that undo can bring a deleted token back.
struct VeskTokenBoxUserData
{
    QString displayText;
    QString tokenKey;   ///< Stands in braces in the parsed text.
    QString userString; ///< For the host; the box never reads it.
    QRect leftIconRect; ///< Where the icon was last painted, in document coordinates.
    QRect rightIconRect;
    bool leftIconVisible = false; ///< Shows the icon even while the mouse is elsewhere.
    bool rightIconVisible = false;
    bool userFlag = false; ///< For the host; the box never reads it.
};
Q_DECLARE_METATYPE(VeskTokenBoxUserData*)

/// A field in which typed text mixes with tokens: chips that stand for a value to be filled in later.
/// Choose it for naming patterns such as IMG_{date}.
class VXWIDGETS_EXPORT VeskTokenBox : public VeskTextEdit
{
    Q_OBJECT

public:
    static constexpr int kTokenBoxType = QTextFormat::UserObject + 1;
    static constexpr int kTokenUserDataPtr = QTextFormat::UserProperty + 1;
    static const QString kTokenMimeType;
    static const QString kTokenTypeMimeType;

    explicit VeskTokenBox(QWidget* inParent = nullptr);
    ~VeskTokenBox() override;

    void addTokenToEnd(const QString& inDisplayText, const QString& inTokenKey, const QString& inUserString,
                       bool inUserFlag);
    void insertToken(QTextCursor& ioCursor, const QString& inDisplayText, const QString& inTokenKey);
    /// Removes the text as well as the tokens.
    void clearTokens();

    /// The text, with each token written as its key in braces.
    QString getParsedText() const;

    /// Where the caret last was, for inserting from a menu or a button that has taken the focus.
    QTextCursor currentCursor() const { return mSavedCursor; }
    /// In document coordinates.
    QPoint mousePosition() const { return mMousePosition; }

    /// While this is on, as it is at first, the box refuses line breaks and what a file name cannot contain.
    void setFilesystemFilter(bool inFilter) { mFilesystemFilter = inFilter; }
    void setSupportsDrags(bool inSupports) { mSupportsDrags = inSupports; }
    /// The format in which a dragged token carries its display text.
    void setMimeType(const QString& inMimeType) { mMimeType = inMimeType; }

    /// The icon at either end of the tokens: 1 a menu's chevron, 2 a pen, 3 an arrow in a circle; others show none.
    /// inHoverOnly holds for the tokens that are added from now on.
    void setLeftIcon(int inCode, bool inHoverOnly);
    void setRightIcon(int inCode, bool inHoverOnly);

Q_SIGNALS:
    void leftIconClicked(QPoint inGlobalPosition, VeskTokenBoxUserData* inToken);
    void rightIconClicked(QPoint inGlobalPosition, VeskTokenBoxUserData* inToken);
    void doubleClick(QString inDisplayText);

protected:
    void mousePressEvent(QMouseEvent* inEvent) override;
    void mouseReleaseEvent(QMouseEvent* inEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* inEvent) override;
    void mouseMoveEvent(QMouseEvent* inEvent) override;
    void keyPressEvent(QKeyEvent* inEvent) override;
    void inputMethodEvent(QInputMethodEvent* inEvent) override;
    void insertFromMimeData(const QMimeData* inSource) override;
    void focusInEvent(QFocusEvent* inEvent) override;
    void focusOutEvent(QFocusEvent* inEvent) override;
    void leaveEvent(QEvent* inEvent) override;

private Q_SLOTS:
    void onCursorChanged();
    void onCurrentCharFormatChanged(const QTextCharFormat& inFormat);

private:
    void placeToken(QTextCursor& ioCursor, VeskTokenBoxUserData inToken);
    QPoint toDocument(QPoint inViewportPosition) const;
    VeskTokenBoxUserData* tokenAt(QPoint inViewportPosition) const;
    VeskTokenBoxUserData* tokenWithIconAt(QPoint inDocumentPosition) const;
    void dragToken(const VeskTokenBoxUserData& inToken);
    bool refusesKey(const QKeyEvent& inKey) const;
    QString admittedPart(const QString& inText) const;

    VeskTokenBoxDelegate* mDelegate;
    std::vector<std::unique_ptr<VeskTokenBoxUserData>> mTokens;
    QTextCursor mSavedCursor;
    QString mMimeType = kTokenMimeType;
    std::optional<QPoint> mPressPosition;
    QPoint mMousePosition;
    bool mCursorTrackingSuppressed = false;
    bool mDragStarted = false;
    bool mFilesystemFilter = true;
    bool mSupportsDrags = false;
    bool mLeftIconHoverOnly = false;
    bool mRightIconHoverOnly = false;
};
