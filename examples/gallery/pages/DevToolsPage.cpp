/*
 * Offers two developer pages: the controls' test dialog set into a page, and a live trace of
 * events on three controls. EventTracePage puts one debug event filter on the controls and
 * installs a Qt message handler, which copies the filter's printed lines into a text box and
 * passes messages on to the handler before it. That handler is global to the process, so the
 * constructor installs it last and the destructor puts the former one back.
 */
#include "Page.h"

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/fields/VeskLineEdit.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/devtools/VXDebugEventFilter.h>
#include <vxwidgets/devtools/VXTestUIButtonsDialog.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QThread>

#include <optional>

namespace {

using namespace Gallery;

/// Shows the test dialog as its window would look, inside the page.
QWidget* createTestDialogPage()
{
    auto* sheet = new Sheet;
    sheet->addSection("Test dialog of the controls");
    auto* dialog = new VXTestUIButtonsDialog;
    // Replaces the dialog's window flag, so that it can sit inside the page as an ordinary child.
    dialog->setWindowFlags(Qt::Widget);
    sheet->addWide(outlined(dialog));
    return sheet;
}

/// Watches three named controls with a debug event filter, and shows each line that it prints as it comes.
class EventTracePage : public Sheet
{
public:
    EventTracePage()
    {
        // A release build keeps the filter quiet; this page is there to hear it.
        if (VXQtSysInfo::isReleaseBuild())
            mDebugBuild.emplace(VXQtSysInfo::Build::Debug);

        auto* apply = new VeskButton("Apply");
        apply->setObjectName("mApplyButton");
        auto* vignette = new VeskCheckBox("Vignette");
        vignette->setObjectName("mVignetteCheckBox");
        auto* caption = sized(new VeskLineEdit, 180, 24);
        caption->setObjectName("mCaptionEdit");
        caption->setPlaceholderText("Caption");
        caption->setBorderStyle(VeskLineEdit::BorderStandard);

        auto* filter = new VXDebugEventFilter(true, this);
        for (const QEvent::Type type :
             {QEvent::Show, QEvent::Resize, QEvent::Enter, QEvent::Leave, QEvent::MouseButtonPress,
              QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::FocusIn, QEvent::FocusOut,
              QEvent::KeyPress, QEvent::Wheel})
            filter->addEvent(type);
        // The casts give the list one element type. Names are read back from the controls, so the
        // filter's list cannot drift from the names set above.
        for (QWidget* control :
             {static_cast<QWidget*>(apply), static_cast<QWidget*>(vignette), static_cast<QWidget*>(caption)}) {
            filter->addObjectName(control->objectName());
            control->installEventFilter(filter);
        }

        mLog = new QPlainTextEdit;
        mLog->setReadOnly(true);
        mLog->setLineWrapMode(QPlainTextEdit::NoWrap);
        mLog->setMinimumSize(760, 260);
        mLog->setPlaceholderText("Point at, click or type into the controls above.");
        auto* clear = new VeskButton("Clear");
        QObject::connect(clear, &VeskButton::clicked, mLog, &QPlainTextEdit::clear);

        addSection("Debug event filter");
        addRow("Watched", {apply, vignette, caption});
        addRow("Lines", {clear});
        addWide(mLog);

        // sPage and mLog have to be set before the handler goes in, since collect may be called
        // from that moment on.
        sPage = this;
        mPrevious = qInstallMessageHandler(&EventTracePage::collect);
    }

    ~EventTracePage() override
    {
        // Undone in reverse order: the former handler goes back first, and then sPage can be
        // cleared.
        qInstallMessageHandler(mPrevious);
        sPage = nullptr;
    }

private:
    // A message handler is a plain function pointer, so this is static and finds its page through
    // sPage. That allows for one trace page at a time.
    static void collect(QtMsgType inType, const QMessageLogContext& inContext, const QString& inMessage)
    {
        // The filter lives on the GUI thread, and its lines open with the time in brackets.
        EventTracePage* page = sPage;
        // Widgets may be touched from the GUI thread alone, so lines from other threads skip the
        // log but are still passed on below, as are warnings.
        if (page && inType == QtDebugMsg && inMessage.startsWith(u'[')
            && QThread::currentThread() == QCoreApplication::instance()->thread())
            page->mLog->appendPlainText(inMessage);
        if (page && page->mPrevious)
            page->mPrevious(inType, inContext, inMessage);
    }

    static inline EventTracePage* sPage = nullptr;
    std::optional<VXQtSysInfo::BuildOverride> mDebugBuild;
    QtMessageHandler mPrevious = nullptr;
    QPlainTextEdit* mLog = nullptr;
};

QWidget* createEventTracePage()
{
    return new EventTracePage;
}

const Page kTestDialogPage(Area::DevTools, "Test dialog", createTestDialogPage);
const Page kEventTracePage(Area::DevTools, "Event trace", createEventTracePage);

} // namespace
