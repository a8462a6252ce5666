/*
 * Shows progress reporting in two forms, both fed by the same simulated photo work. Buttons made
 * by dialogButton run it through a command that hands back a status, while each Job runs it on its
 * own thread and shows it in a strip or an overlay. A progress object links worker and display:
 * the worker reports to it and learns from it whether to stop. Either way the final status ends up
 * in notify. createPage starts three jobs itself, so the page is already moving when it appears.
 */
#include "Page.h"
#include "samples/Landscape.h"

#include <vxcore/base/VXQtStringUtils.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/services/application/VXNotifyPopupWidget.h>
#include <vxwidgets/services/progress/VXThreadedProgressCmd.h>
#include <vxwidgets/services/progress/VeskBackgroundProgressWidget.h>
#include <vxwidgets/services/progress/VeskOverlayProgressWidget.h>
#include <vxwidgets/services/progress/VeskProgress.h>
#include <vxwidgets/services/progress/VeskProgressSpinner.h>

#include <QTimer>

namespace {

using namespace Gallery;
using namespace std::chrono_literals;
using VXQtStringUtils::createCFStringSharedFromQString;

/// Makes thumbnails of imaginary photos, with a rest after each so that there is time to watch.
int makeThumbnails(__VXProgress* inProgress, int inFirst, int inCount)
{
    const QImage photo = landscape(3, {900, 600});
    // The total is inCount, not the number of photos left, so a start above zero opens the bar
    // part way. With 120 and 300 the first report is 120 of 300, or 40 %, and 180 photos remain.
    VXErrorStatus status = VXProgressDoProgressBeginStage(inProgress, 1, nullptr, inCount);
    for (int index = inFirst; index < inCount && status == kVXSuccess; ++index) {
        const QString name = QStringLiteral("IMG_%1.jpg").arg(4000 + index);
        VXProgressSetStageName(inProgress, createCFStringSharedFromQString(name).get());
        // A status other than success ends the loop, but the photo at hand is still made first.
        status = VXProgressDoProgressUpdateStage(inProgress, index);
        std::ignore = photo.scaledToWidth(240, Qt::SmoothTransformation);
        QThread::msleep(50);
    }
    return status;
}

/// The same without reports, so it has to ask whether it was cancelled.
int makeThumbnailsSilently(__VXProgress* inProgress, int inCount)
{
    // Each call makes a single photo, so a cancel is noticed between photos, after at most one
    // drawing, one scaling and one 50 ms rest.
    for (int index = 0; index < inCount && !VXProgressGetCancel(inProgress); ++index)
        makeThumbnails(nullptr, 0, 1);
    // Asked once more, so a cancel that arrives during the last photo still counts.
    return VXProgressGetCancel(inProgress) ? kVXErrorCancelled : kVXSuccess;
}

void notify(QWidget* inParent, int inStatus)
{
    (new VXNotifyPopupWidget(inParent))->setMessage(inStatus == kVXSuccess ? "Finished" : "Cancelled");
}

/// Work on a thread of its own, which a progress widget shows for as long as it runs.
class Job : public QThread
{
public:
    // Display can be any QObject with pushProgress, popProgress and window. It becomes the parent,
    // so a job never outlives the widget it reports to.
    template <typename Display>
    Job(Display* inDisplay, const QString& inTitle, int inFirst)
        : QThread(inDisplay)
        , mFirst(inFirst)
    {
        VXProgressDoProgressBegin(mProgress.get(), createCFStringSharedFromQString(inTitle).get(), 0);
        inDisplay->pushProgress(mProgress, true);
        // The job object belongs to the thread that created it, so with the job as context this
        // runs there and not on the worker, and may touch widgets. run has stored mStatus by then,
        // so it is read without a lock.
        connect(this, &QThread::finished, this, [this, inDisplay] {
            inDisplay->popProgress(mProgress);
            notify(inDisplay->window(), mStatus);
            deleteLater();
        });
        start();
    }

    ~Job() override
    {
        // If the display goes away mid-run, this asks the loop to stop and wait then blocks until
        // run returns. Both belong in this destructor, because run still uses the members, which
        // are gone by the time the base class is destroyed. After a normal finish there is nothing
        // left to wait for.
        VXProgressSetCancel(mProgress.get(), true);
        wait();
    }

private:
    void run() override { mStatus = makeThumbnails(mProgress.get(), mFirst, 300); }

    const VXSharedPtrC<__VXProgress*> mProgress = VXSharedPtrC<__VXProgress*>::adopt(VXProgressCreate());
    const int mFirst;
    int mStatus = kVXSuccess;
};

template <typename Action>
QWidget* button(const QString& inText, Action inAction)
{
    auto* button = new VeskButton(inText);
    // The window is looked up at the click, since the button has no parent yet when it is made.
    QObject::connect(button, &VeskButton::clicked, button, [=] { inAction(button->window()); });
    return button;
}

QWidget* dialogButton(const QString& inText, int inCount, bool inIndeterminate)
{
    return button(inText, [=](QWidget* inWindow) {
        const auto work = [=](__VXProgress* inProgress) {
            return inIndeterminate ? makeThumbnailsSilently(inProgress, inCount)
                                   : makeThumbnails(inProgress, 0, inCount);
        };
        VXThreadedProgressCmd command;
        command.setAllowCancel(true);
        notify(inWindow, command.execute("Making thumbnails", inIndeterminate, work, inWindow));
    });
}

void spinBriefly(QWidget* inWindow)
{
    auto* spinner = new VeskProgressSpinner(inWindow);
    spinner->startProgress();
    // With the spinner as context, the call is dropped if the window takes the spinner with it
    // sooner.
    QTimer::singleShot(2s, spinner, &QObject::deleteLater);
}

QWidget* embeddedDialog()
{
    auto* dialog = new VeskProgress;
    // Takes away the dialog's window type, so that it can sit in the page as an ordinary child.
    dialog->setWindowFlags(Qt::Widget);
    dialog->setOperationText("Exporting 48 photos (2 of 3)");
    dialog->setStageText("IMG_4031.jpg");
    dialog->setValue(65);
    return outlined(dialog);
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    sheet->addSection("The dialog, which waits two seconds before it shows");
    // The rests alone add up to 20 × 50 ms = 1 s and 200 × 50 ms = 10 s, one on each side of the
    // two-second delay.
    sheet->addRow("Run", {dialogButton("One second", 20, false), dialogButton("Ten seconds", 200, false),
                          dialogButton("Of unknown length", 200, true), button("Spinner", spinBriefly)});
    sheet->addRow("Its look", {embeddedDialog()});

    sheet->addSection("Work in the background");
    auto* strip = sized(new VeskBackgroundProgressWidget, 420);
    auto* photo = new VeskLabel;
    photo->setPixmap(QPixmap::fromImage(landscape(3, {560, 300})));
    auto* overlay = new VeskOverlayProgressWidget(photo);
    sheet->addRow("Start", {button("In the strip", [=](QWidget*) { new Job(strip, "Building previews", 0); }),
                            button("Over the photo", [=](QWidget*) { new Job(overlay, "Reducing noise", 0); })});
    sheet->addRow("Strip", {strip});
    sheet->addRow("Overlay", {photo});

    // Starting at 120, 30 and 90 of 300, the bars open at 40, 10 and 30 %. The rests alone last 9,
    // 13.5 and 10.5 s, so the jobs end at different times, and the strip has two to show at once.
    new Job(strip, "Importing photos", 120);
    new Job(strip, "Finding duplicates", 30);
    new Job(overlay, "Merging exposures", 90);
    (new VXNotifyPopupWidget(sheet))->setMessage("Three jobs started");
    sheet->setProperty("busy", true);
    QTimer::singleShot(400ms, sheet, [sheet] { sheet->setProperty("busy", false); });
    return sheet;
}

const Page kPage(Area::Services, "Progress", createPage);

} // namespace
