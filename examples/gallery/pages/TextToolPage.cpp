/*
 * Hosts a working text tool on a gallery page: two painted canvases with a text box each, one
 * options bar, and a TextTool between them. A click on a box makes TextTool lay an edit widget
 * over it; the bar's requests reach that edit through BarLink, and the edit's changes reach the
 * bar through signals. At most one edit is open at a time, and finish() writes its text back to
 * the canvas. The bar has to be set before the first edit starts.
 */
#include "Page.h"

#include <vxcore/text/VXCoreStackTextElement.h>
#include <vxcore/text/VXTextToolHelper.h>
#include <vxcore/text/VxTextToolExtraSerializer.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/tools/text/IVXScreenTextEditToolToToolController.h>
#include <vxwidgets/tools/text/IVXTextToolBarToTextToolController.h>
#include <vxwidgets/tools/text/VeskTextToolEdit.h>
#include <vxwidgets/tools/text/VeskTextToolOptionsBar.h>
#include <vxwidgets/tools/text/VxTextBoxContextMenu.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTextDocument>

#include <memory>

namespace {

using namespace Gallery;

// Canvas stores only a reference, so the name is enough here. Its mouse and menu handlers call
// into the tool and are therefore defined further down, after the full class.
class TextTool;

/// A photo shown at a magnification, with one text box on it. A click on the box edits it.
class Canvas : public QWidget
{
public:
    // Keeps a reference to the tool, which must still exist whenever a click or a menu request
    // arrives.
    Canvas(TextTool& ioTool, float inMagnification, const QString& inHtml)
        : mTool(ioTool)
        , mMagnification(inMagnification)
        , mElement(inHtml)
    {
        setFixedSize(380, 220);
    }

    float magnification() const { return mMagnification; }
    VXCoreStackTextElement& element() { return mElement; }
    // In the canvas's own coordinates and independent of the magnification. Painting, hit testing
    // and the geometry of the edit all use it, so the text stays in place when editing starts and
    // ends.
    QRect boxRect() const { return QRect(40, 50, 300, 120); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // A photo of a dusky sky over water.
        QLinearGradient sky(0, 0, 0, height());
        sky.setColorAt(0, QColor(38, 52, 84));
        sky.setColorAt(0.6, QColor(168, 108, 92));
        // Almost the same position as the stop before it, which gives a sharp horizon instead of a
        // blend: at a height of 220 the colour changes between about 132 and 134 pixels.
        sky.setColorAt(0.61, QColor(40, 58, 70));
        sky.setColorAt(1, QColor(18, 26, 34));
        painter.fillRect(rect(), sky);
        painter.setPen(QColor(255, 255, 255, 150));
        // arg() replaces %1 and leaves the last percent sign, so a magnification of 2.0 reads
        // 200%.
        painter.drawText(rect().adjusted(8, 4, -8, -4), Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("%1%").arg(qRound(mMagnification * 100)));
        // The edit widget lies over the box at this time; painting the stored text as well would
        // show it twice, and in its old wording.
        if (mEditing)
            return;
        QTextDocument text;
        text.setHtml(mElement.html());
        // The stored html uses the photo's own sizes, so they are scaled for the screen in this
        // temporary document only: 9 points at 200% are drawn as 18. The element itself stays
        // unscaled.
        VXTextToolHelper::scaleDocumentContents(&text, mMagnification, 0);
        // Comes after setHtml(), which replaces the whole contents of the document.
        VxTextToolExtraSerializer::setExtraDataToDocument(&text, mElement.getTextToolExtraData());
        text.setTextWidth(boxRect().width());
        // drawContents() starts at the painter's origin, so the origin is moved to the corner of
        // the box.
        painter.translate(boxRect().topLeft());
        text.drawContents(&painter);
    }

    void mousePressEvent(QMouseEvent* inEvent) override;
    void contextMenuEvent(QContextMenuEvent* inEvent) override;

private:
    // Lets the tool switch mEditing, which has no public setter.
    friend class TextTool;

    TextTool& mTool;
    float mMagnification;
    VXCoreStackTextElement mElement;
    // Set by TextTool::edit() and cleared by TextTool::finish(); while it is true the canvas
    // leaves out its text.
    bool mEditing = false;
};

/// The host's text tool: it puts an edit over the box that is clicked, and applies what the bar asks to it.
class BarLink;

class TextTool : public QObject, public IVXScreenTextEditToolToToolController
{
public:
    explicit TextTool(QWidget* inPage);
    // Defined after BarLink, because destroying the unique_ptr needs the complete type.
    ~TextTool() override;

    void setBar(VeskTextToolOptionsBar* inBar);

    // Opens an edit over the canvas's box. inGlobalPoint is the place that was clicked, or null
    // when editing starts without a click.
    void edit(Canvas* inCanvas, const QPoint* inGlobalPoint)
    {
        // Has to run before mCanvas changes, because it stores the old text in the canvas that
        // mCanvas points to. When the same box is clicked again, its text is saved here and then
        // loaded anew.
        finish();
        // Set before the text is loaded, since getScreenMag() takes its answer from this canvas.
        mCanvas = inCanvas;
        inCanvas->mEditing = true;
        mEdit = new VeskTextToolEdit;
        mEdit->setIScreenTextEditToolToToolController(this);
        mEdit->setTextContextMenu(&mMenu);
        mEdit->setWidgetsAllowedInteractionInTextEditMode({mBar});
        mEdit->setStartingHtml(&inCanvas->element(), mDefaults, inCanvas, false);
        mEdit->setGeometry(inCanvas->boxRect());
        mEdit->show();
        // Besides informing the bar, this records the opacity of the current text, so that
        // getTextOpacity() reports it when asked.
        connect(mEdit, &VeskTextToolEdit::textPropertiesChangedSignal, mBar,
                [this](const VXTextToolUiProperties& inProperties) {
                    mTextOpacity = inProperties.textOpacity;
                    mBar->onCurrentTextPropertiesChanged(inProperties);
                });
        connect(mEdit, &VeskTextToolEdit::textAlignmentChangedSignal, mBar,
                &VeskTextToolOptionsBar::onCurrentTextAlignmentChanged);
        connect(mEdit, &VeskTextToolEdit::textToolEditingFinishedSignal, this, [this] { finish(); });
        mEdit->setStartingCursorLocation(inGlobalPoint);
        // On the application object, the filter sees the events of all widgets and not just those
        // of the edit. finish() has to remove it again.
        qApp->installEventFilter(mEdit);
        mEdit->beginListeningForChanges();
        mEdit->setFocus();
        // mEdit is already set, so when the status change makes the bar ask isTextToolActive(),
        // the answer is true. The last call then makes the edit announce its format.
        mBar->setEditingTextWidget(mEdit);
        mBar->textToolStatusChanged();
        mEdit->signalTextFormatHasChanged();
    }

    // Remembers the canvas apart from mCanvas, because a right click can land on a box that is not
    // being edited.
    void showMenu(Canvas* inCanvas, const QPoint& inGlobalPoint)
    {
        mMenuCanvas = inCanvas;
        mMenu.setMenuOwner(nullptr);
        mMenu.showTextBoxMenu(inGlobalPoint);
    }

    // What the edit asks.
    float getScreenMag() override { return mCanvas ? mCanvas->magnification() : 1.0f; }
    // With 1 here, the division in BarLink::setTextSize() leaves the size unchanged.
    float getDevicePixelRatio() override { return 1.0f; }
    float getTextOpacity() override { return float(mTextOpacity); }
    float getBackgroundOpacity() override { return float(mBackgroundOpacity); }
    QColor getBackgroundColor() override { return mBackgroundColor; }
    void setIsBackgroundFillChecked(bool inChecked) override { mFill = inChecked; }
    void setBackgroundColor(const QColor& inColor) override { mBackgroundColor = inColor; }
    void setBackgroundOpacity(int inPercent) override { mBackgroundOpacity = inPercent; }
    void getTextToolUiProperties(VXTextToolUiProperties& outProperties) override { outProperties = mDefaults; }
    // Takes over family and colour only; size and the other defaults stay as they were. The next
    // edit starts from the result, since edit() passes mDefaults along.
    void setTextToolUiProperties(const VXTextToolUiProperties& inProperties) override
    {
        mDefaults.fontFamily = inProperties.fontFamily;
        mDefaults.textColor = inProperties.textColor;
    }

    // Runs the work only while an edit is open, so the callers may use mEdit inside it without a
    // check of their own.
    template <typename Work>
    void withEdit(Work inWork)
    {
        if (mEdit)
            inWork();
    }

private:
    friend class BarLink;

    // Ends editing and stores the result. Does nothing when no edit is open, so it can be called
    // from a new edit, from the edit's own signal and from the destructor alike.
    void finish()
    {
        if (!mEdit)
            return;
        VeskTextToolEdit* edit = mEdit;
        // Cleared first, so that a second call arriving during the steps below returns at once,
        // and the bar finds the tool inactive at the end.
        mEdit = nullptr;
        qApp->removeEventFilter(edit);
        edit->endListeningForChanges();
        QString html;
        VxTextToolExtraDataCollection* extra = nullptr;
        edit->getTextDataForPersisting(html, extra);
        // Null if the canvas has been destroyed meanwhile; the text is then dropped, but the edit
        // is still taken down.
        if (mCanvas) {
            mCanvas->element().setHtml(html);
            mCanvas->element().setTextToolExtraData(extra);
            mCanvas->mEditing = false;
            mCanvas->update();
        }
        // Gives back the reference received from the edit, after the element has been handed the
        // data. It may be null if there was no extra data.
        if (extra)
            extra->Release();
        edit->hide();
        // This can run inside a signal sent by the edit itself, so the object must survive until
        // control is back in the event loop. Hiding it first makes it vanish at once.
        edit->deleteLater();
        if (mBar)
            mBar->textToolStatusChanged();
    }

    std::unique_ptr<BarLink> mLink;
    // The widgets belong to the page and can go before the tool does. These pointers turn null in
    // that case, which the checks in finish() and the destructor rely on.
    QPointer<VeskTextToolOptionsBar> mBar;
    QPointer<VeskTextToolEdit> mEdit;
    QPointer<Canvas> mCanvas;
    QPointer<Canvas> mMenuCanvas;
    VxTextBoxContextMenu mMenu{nullptr};
    VXTextToolUiProperties mDefaults;
    int mTextOpacity = 100;
    int mBackgroundOpacity = 50;
    QColor mBackgroundColor = Qt::white;
    bool mFill = false;
};

/// What the bar asks of the tool; the bar and the edit each have their own link to it.
class BarLink : public IVXTextToolBarToTextToolController
{
public:
    // Stores the reference and nothing more, so it may be called while the TextTool is still being
    // constructed.
    explicit BarLink(TextTool& ioTool)
        : mTool(ioTool)
    {
    }

    bool isTextToolActive() override { return !mTool.mEdit.isNull(); }
    void setTextBold(bool inBold) override
    {
        mTool.withEdit([&] { mTool.mEdit->setTextBold(inBold); });
    }
    void setTextUnderline(bool inUnderline) override
    {
        mTool.withEdit([&] { mTool.mEdit->setTextUnderline(inUnderline); });
    }
    void setTextItalics(bool inItalic) override
    {
        mTool.withEdit([&] { mTool.mEdit->setTextItalics(inItalic); });
    }
    void setTextFamily(const QString& inFamily) override
    {
        mTool.withEdit([&] { mTool.mEdit->setTextFamily(inFamily); });
    }
    // Example: 9 points on the canvas at 200% become 9 * 2 / 1 = 18 in the edit's document. The
    // second argument is not used.
    void setTextSize(float inPoints, int) override
    {
        // The bar speaks of the photo's points; the document holds them as the screen shows them.
        mTool.withEdit(
            [&] { mTool.mEdit->setTextSize(inPoints * mTool.getScreenMag() / mTool.getDevicePixelRatio()); });
    }
    void setTextColor(QColor inColor) override
    {
        mTool.withEdit([&] { mTool.mEdit->setTextColor(inColor); });
    }
    void setTextAlign(EVeskTextToolAlignText inAlignment) override
    {
        mTool.withEdit([&] { mTool.mEdit->setTextAlign(inAlignment); });
    }
    // A negative value is passed on to the edit but not remembered, so mTextOpacity keeps the last
    // real percentage.
    void setTextOpacity(int inPercent, ETextToolPropertyChangeState inState) override
    {
        if (inPercent >= 0)
            mTool.mTextOpacity = inPercent;
        mTool.withEdit([&] { mTool.mEdit->setTextOpacity(inPercent, inState); });
    }
    void setIsBackgroundFillChecked(bool inChecked) override
    {
        mTool.mFill = inChecked;
        mTool.withEdit([&] { mTool.mEdit->setIsBackgroundFillChecked(inChecked, true); });
    }
    void setBackgroundColor(QColor inColor) override
    {
        mTool.withEdit([&] { mTool.mEdit->setBackgroundColor(inColor, inColor); });
        mTool.mBackgroundColor = inColor;
    }
    // Hands the edit both the new value and the remembered one, and remembers the new one only
    // when the change ends. Starting from 50, a drag over 60 and 70 to 80 passes 50 as the old
    // value each time, and 80 is stored at the end.
    void setBackgroundOpacity(int inPercent, ETextToolPropertyChangeState inState) override
    {
        mTool.withEdit([&] { mTool.mEdit->setBackgroundOpacity(inPercent, mTool.mBackgroundOpacity, inState); });
        if (inPercent >= 0 && inState == kTextToolPropertyChangeEnd)
            mTool.mBackgroundOpacity = inPercent;
    }
    void setLineSpacing(double inSpacing, ETextToolPropertyChangeState inState) override
    {
        mTool.withEdit([&] { mTool.mEdit->setLineSpacing(inSpacing, inState); });
    }
    void setCharacterSpacing(int inSpacing, ETextToolPropertyChangeState inState) override
    {
        mTool.withEdit([&] { mTool.mEdit->setCharacterSpacing(inSpacing, inState); });
    }
    // The page owns the tool.
    void retain() override {}
    void release() override {}

private:
    TextTool& mTool;
};

// The page is the QObject parent and deletes the tool with itself.
TextTool::TextTool(QWidget* inPage)
    : QObject(inPage)
    , mLink(std::make_unique<BarLink>(*this))
{
    mDefaults.fontFamily = QStringLiteral("Public Sans");
    mDefaults.fontPointSize = 16;
    mDefaults.fontSizeOptionBar = 16;
    // Empties the text but leaves the box, which can still be clicked and filled again. The canvas
    // is checked because it may have gone since the menu was opened.
    mMenu.addActionFn(kTextMenuDeleteItem, [this] {
        if (mMenuCanvas) {
            mMenuCanvas->element().setHtml(QString());
            mMenuCanvas->update();
        }
    });
}

// The bar gets a plain pointer to the link; ownership stays with the tool.
void TextTool::setBar(VeskTextToolOptionsBar* inBar)
{
    mBar = inBar;
    inBar->setTextToolController(mLink.get());
    inBar->textToolStatusChanged();
}

TextTool::~TextTool()
{
    // Runs while the link and the other members still exist: it takes the event filter off the
    // application, saves the text and notifies the bar, which may call back through the link.
    finish();
    // The bar holds the link, which goes with this tool; the page may delete the bar after it.
    if (mBar)
        mBar->setTextToolController(nullptr);
}

void Canvas::mousePressEvent(QMouseEvent* inEvent)
{
    // The hit test uses the position within the canvas, while the cursor is placed from the global
    // one.
    if (inEvent->button() == Qt::LeftButton && boxRect().contains(inEvent->position().toPoint())) {
        const QPoint global = inEvent->globalPosition().toPoint();
        mTool.edit(this, &global);
    }
}

void Canvas::contextMenuEvent(QContextMenuEvent* inEvent)
{
    if (boxRect().contains(inEvent->pos()))
        mTool.showMenu(this, inEvent->globalPos());
}

// The tool is made first, because the canvases need a reference to it. The first edit is queued on
// the event loop instead of started directly, so it opens after this function has returned; with
// the tool as context, it is dropped if the tool is gone by then.
QWidget* createPage()
{
    auto* sheet = new Sheet;
    auto* tool = new TextTool(sheet);

    sheet->addSection("Option bar");
    auto* bar = new VeskTextToolOptionsBar;
    // Needs a child of this name inside the bar, since the result is used without a check.
    bar->findChild<QWidget*>(QStringLiteral("mContents"))->show();
    bar->setMinimumWidth(640);
    // Done before any canvas exists, because edit() uses the bar without testing for null.
    tool->setBar(bar);
    sheet->addWide(bar);

    sheet->addSection("Text boxes on the canvas");
    auto* near =
        new Canvas(*tool, 1.0f,
                   QStringLiteral("<p><span style=\"font-size:16pt; color:#fff4e0\">Harbour at dusk</span></p>"
                                  "<p><span style=\"font-size:11pt; font-style:italic; color:#ffffff\">October, "
                                  "the last ferry</span></p>"));
    auto* far =
        new Canvas(*tool, 2.0f, QStringLiteral("<p><span style=\"font-size:9pt; color:#ffffff\">Copy here</span></p>"));
    sheet->addColumns({{"At 100%: click to edit, right-click for the menu", near},
                       {"At 200%: pasted text keeps its size on the photo", far}});
    sheet->addWide(new VeskLabel("Undo and redo with the usual keys; the Aa button holds spacing, opacity and "
                                 "the box's background."));

    // The first box starts in editing, so that the bar shows its text.
    QMetaObject::invokeMethod(
        tool, [tool, near] { tool->edit(near, nullptr); }, Qt::QueuedConnection);
    return sheet;
}

const Page kPage(Area::Tools, "Text tool", createPage);

} // namespace
