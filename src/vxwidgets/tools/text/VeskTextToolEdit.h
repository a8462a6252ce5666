#pragma once

#include <vxcore/text/VXTextToolUiProperties.h>
#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/tools/text/ETextToolPropertyChangeState.h>
#include <vxwidgets/tools/text/IVXTextBoxContextMenuOwner.h>

#include <QHash>
#include <QPointer>
#include <QTextCharFormat>
#include <QTextEdit>

#include <memory>

class IVXScreenTextEditToolToToolController;
class QKeyEvent;
class QMouseEvent;
class VeskTextToolBastardUndo;
class VXCoreStackTextElement;
class VxTextBoxContextMenu;
class VxTextToolExtraDataCollection;

/// The dynamic property of a widget that keeps its own keys while text is edited, as the bar's size field does.
inline constexpr const char* kVeskOwnsTextToolKeyboardInput = "ownsTextToolKeyboardInput";
/// What follows a size in the text tool's size list.
inline constexpr const char* kVeskFontPointSuffix = "pt";

/// The rich-text editor of a text box, placed by the host over the canvas while the user types into the box. It is
/// loaded from a text element of the edit stack and read back when editing ends, and reports the properties of the
/// text at its cursor to the host's text tool.
///
/// While a box is edited the host installs the edit as an event filter on the application: every key then goes into
/// the edit, unless the focus widget carries kVeskOwnsTextToolKeyboardInput or sits in a dialog, and a press outside
/// the edit, its dialogs, its context menu and the widgets that the host allows ends editing.
///
/// The document holds the photo's sizes scaled to the screen; text copied out of it is written at magnification 1
/// under kVeskRichTextMimeType, and pasted text of that kind comes back at the magnification of the box it lands in.
class VXWIDGETS_EXPORT VeskTextToolEdit : public QTextEdit, public IVXTextBoxContextMenuOwner
{
    Q_OBJECT
    Q_INTERFACES(IVXTextBoxContextMenuOwner)

public:
    static constexpr int kFontIncrementSize = 2;
    static constexpr unsigned mCursorBlinkPeriod = 250;
    /// The style sheet of the box, with the placeholders that the tool's default properties fill.
    static const char* const kStylesheet;
    /// The clipboard format of text copied out of a box: HTML at magnification 1.
    static const QString kVeskRichTextMimeType;

    explicit VeskTextToolEdit(QWidget* inParent = nullptr);
    ~VeskTextToolEdit() override;

    int maximumLength() const { return mMaximumLength; }
    void setMaximumLength(int inLength) { mMaximumLength = inLength; }
    /// Turns the handling of the application's mouse and keys on and off while the edit is installed as a filter.
    void doFilterEvents(bool inFilter) { mFilterEvents = inFilter; }
    void setIScreenTextEditToolToToolController(IVXScreenTextEditToolToToolController* inController)
    {
        mController = inController;
    }
    IVXScreenTextEditToolToToolController* screenTextEditToolToToolController() const { return mController; }
    /// Widgets besides the edit that may take the mouse while text is edited, with everything inside them.
    void setWidgetsAllowedInteractionInTextEditMode(const QList<QWidget*>& inWidgets) { mAllowedWidgets = inWidgets; }
    float getDevicePixelRatio() const { return mDevicePixelRatio; }

    /// Loads a text, with inProperties, into the edit and makes inParent its parent. Sizes are scaled from the
    /// photo's to the screen's. A new text takes the tool's character spacing; a stored one its extra data.
    void setStartingHtml(const VXCoreStackTextElement* inElement, const VXTextToolUiProperties& inProperties,
                         QWidget* inParent, bool inIsNewText);
    /// Null selects all the text; otherwise the cursor goes to the text under the global point.
    void setStartingCursorLocation(const QPoint* inGlobalPoint);
    /// Converts the document in place back to the photo's sizes and working colours, and gives its HTML and extra
    /// data; the caller receives one reference to the extra data. Call it once editing is done.
    void getTextDataForPersisting(QString& outHtml, VxTextToolExtraDataCollection*& outExtraData);

    void loadDefaultStyles();
    void setScaledDefaultFont();
    QMargins getMarginsToText() const;
    /// The width of all the text in pixels, as if it stood on one line.
    int calculateTextLength() const;

    void beginListeningForChanges();
    void endListeningForChanges();
    /// Reports the properties at the cursor as if its format had just changed.
    void signalTextFormatHasChanged();

    /// The edit becomes the menu's owner and inserts the metadata tag chosen in it. The menu is the host's; when it
    /// is replaced or the edit goes, the edit withdraws from it.
    void setTextContextMenu(VxTextBoxContextMenu* inMenu);
    /// While text is edited only the metadata entries can be chosen.
    bool canEnableMenuItem(int inId) override;

    static bool isCharFormatValid(const QTextCharFormat& inFormat);
    static void logTextToolString(const QString& inTopic, const QString& inText);
    void dumpTextFormating() const {}
    static void dumpTextFormating(const VXTextToolUiProperties*) {}

    /// Ends editing: unless it is cancelled, the tool is given the properties at the cursor.
    void textToolEditingFinished(bool inAccept);
    void newUndo();
    void newRedo();

    // The formatting of the selection; each clears the custom undo step.
    void setTextBold(bool inBold);
    void setTextItalics(bool inItalic);
    void setTextUnderline(bool inUnderline);
    void setTextSize(float inPoints);
    /// Resets weight and italics with the family, and keeps the size.
    void setTextFamily(const QString& inFamily);
    /// With the tool's text opacity.
    void setTextColor(const QColor& inColor);
    void doMergeTextCharacterFormat(const QTextCharFormat& inFormat);
    void toggleTextBold();
    void toggleTextItalics();
    void toggleTextUnderline();
    void increaseFontSize();
    /// Does nothing where the size would reach 0.
    void decreaseFontSize();
    void setTextAlign(EVeskTextToolAlignText inAlignment);

    // Changes that a slider drives through its phases; a drag is one step of undo. An end that arrives with nothing
    // open is a whole change of its own.
    void setTextOpacity(int inPercent, ETextToolPropertyChangeState inState);
    void setLineSpacing(double inSpacing, ETextToolPropertyChangeState inState);
    /// The spacing goes to the selection that was taken when the change began.
    void setCharacterSpacing(int inSpacing, ETextToolPropertyChangeState inState);

    // The box's background, which undo and redo of the edit's own step cover.
    void setBackgroundColor(const QColor& inDisplayColor, const QColor& inWorkingColor);
    void setBackgroundOpacity(int inPercent, int inStartPercent, ETextToolPropertyChangeState inState);
    void setIsBackgroundFillChecked(bool inChecked, bool inRecordUndo);
    /// Tells whether the format changed.
    static bool setTextFormatOpacity(QTextCharFormat& ioFormat, int inPercent);

    /// Puts the document's defaults into every character that lacks a size or a family, or has too tight a spacing.
    void fixupTextAttributes();

    bool eventFilter(QObject* inObject, QEvent* inEvent) override;

Q_SIGNALS:
    void textPropertiesChangedSignal(VXTextToolUiProperties changedProperties);
    void textAlignmentChangedSignal(EVeskTextToolAlignText alignment);
    void textToolEditingFinishedSignal(bool doAccept);

public Q_SLOTS:
    void onCurrentCharFormatChanged(const QTextCharFormat& inFormat);
    void onCursorPositionChanged();
    void onBlockCountChanged(int) {}
    void onContentsChanged() {}
    void onContentsChangedDetail(int, int, int) {}
    void onCustomContextMenuRequested(const QPoint& inPoint);

protected:
    void paintEvent(QPaintEvent* inEvent) override;
    void showEvent(QShowEvent* inEvent) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* inSource) const override;
    void insertFromMimeData(const QMimeData* inSource) override;

private:
    float screenMagnification() const;
    float pixelRatio() const;
    VXTextToolUiProperties propertiesFor(const QTextCharFormat& inFormat, const QTextBlockFormat& inBlock) const;
    void fixCharFormat(QTextCharFormat& ioFormat);
    void setBlockTextFormat();
    bool fixupTextCharAttribute(QTextCharFormat& ioFormat) const;
    void mergeIntoSelection(const QTextCharFormat& inFormat, bool inClearCustomUndo);
    void setBastardUndoCmd(std::unique_ptr<VeskTextToolBastardUndo> inStep);
    void closePendingChange();
    void applyBackground(const QColor& inColor);
    void onMetadataItemContextMenuClicked();
    void withdrawFromContextMenu();
    void showTooLong();

    bool isObjectInteractionAllowedInTextEditMode(QObject* inObject) const;
    bool onFilteredEvent(QObject* inObject) const { return !isObjectInteractionAllowedInTextEditMode(inObject); }
    bool onMouseEvent(QObject* inObject, QMouseEvent* inEvent);
    bool onKeyEvent(QObject* inObject, QEvent* inEvent);
    bool willNewCharacterBeEntered(const QKeyEvent& inEvent) const;
    bool handleTextPropertyKeys(QObject* inObject, QKeyEvent* inEvent);

    const int mEscapeLimit = 1024;
    int mLastAlignment = Qt::AlignLeft;
    double mLastLineSpacing = -1.0;
    int mMaximumLength = 1024;
    VXTextToolUiProperties mDefaultProperties;
    IVXScreenTextEditToolToToolController* mController = nullptr;
    bool mFilterEvents = true;
    bool mReportProperties = false;
    QList<QWidget*> mAllowedWidgets;
    std::unique_ptr<QTextCursor> mPendingChange;
    /// The text opacity that the open change has given the text, -1 before its first.
    int mAppliedTextOpacity = -1;
    /// What a text opacity makes of a format, by its index in the document and the percentage, kept while a change
    /// is open: a drag goes back and forth over the same few values, and rebuilding every run's format on each step
    /// was a good part of what the step cost.
    struct OpacityFormat
    {
        QTextCharFormat source;
        QTextCharFormat result;
        bool changed = false;
    };
    QHash<qint64, OpacityFormat> mOpacityFormats;
    float mDevicePixelRatio = 1.0f;
    std::unique_ptr<VeskTextToolBastardUndo> mCustomUndo;
    int mBackgroundOpacityAtStart = -1;
    QColor mBackgroundColorAtStart = Qt::white;
    QPointer<VxTextBoxContextMenu> mContextMenu;
    QPoint mLastContextMenuPos;
    qint64 mLastCursorBlink = 0;
    bool mIsMac = false;
    /// Whether the background has been given a colour of its own, which the style sheet would paint over.
    bool mFillsBackground = false;
    bool mListening = false;
};
