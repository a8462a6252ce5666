/*
 * Builds a gallery page that sets samples of dialogs, laid into the page, beside buttons that open
 * live ones. The create functions make a filled-in dialog without a parent for the page, and some
 * take the window as parent so that the same set-up serves a live dialog. An opener's callback
 * receives that window when its button is used, and has to see to the end of whatever it creates,
 * by a parent, a smart pointer or deletion on close. The requirement samples all come from one
 * specification checked against invented machines.
 */
#include "Page.h"

#include <vxcore/platform/VXProduct.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/dialogs/common/VXBatchSaveDlg.h>
#include <vxwidgets/dialogs/common/VXWelcomeDlg.h>
#include <vxwidgets/dialogs/common/VeskErrorDialog.h>
#include <vxwidgets/dialogs/common/VeskModelessProgress.h>
#include <vxwidgets/dialogs/common/VeskNDSidecarUpdateDialog.h>
#include <vxwidgets/dialogs/requirements/VeskSystemRequirementsDialog.h>
#include <vxwidgets/dialogs/splash/VXSplashScreen.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QHBoxLayout>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

using namespace Gallery;

// The shift is done in 64 bits because the products need them: 16 * kGiB is 17179869184, more than
// a 32-bit integer holds.
constexpr quint64 kGiB = quint64(1) << 30;

VeskErrorDialog* createError()
{
    return new VeskErrorDialog("The catalogue “Travel 2024” cannot be opened: the disk is full.", 28);
}

/// The box is built here, on the GUI thread, and shown by a worker that waits until it has been closed.
void showErrorFromWorker(QWidget* inWindow)
{
    auto* box = new VeskErrorDialog("A preview could not be written while importing.", 5, inWindow);
    QThread* worker = QThread::create([box] { box->show(); });
    // The box is the context object, so this runs in the box's thread after the worker's function
    // has returned. Deleting either object earlier would pull it away while show() is still using
    // it.
    QObject::connect(worker, &QThread::finished, box, [box, worker] {
        worker->deleteLater();
        box->deleteLater();
    });
    // Started last, so that even a worker that ends at once finds the connection to finished() in
    // place.
    worker->start();
}

VeskModelessProgress* createProgress()
{
    auto* progress = new VeskModelessProgress;
    progress->updateProgressSlot("Writing metadata to 24 photos", 40);
    return progress;
}

// Plays a run of 20 photos in about two seconds. Nothing here waits: the timer drives the updates
// from the event loop, and the counter lives in the lambda, which is mutable so that it can keep
// its value between ticks.
void runProgress(QWidget* inWindow)
{
    auto* progress = new VeskModelessProgress(inWindow);
    // Closing is what frees the window. The timer is its child and goes with it, so no tick can
    // reach a deleted progress window.
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->show();
    auto* timer = new QTimer(progress);
    QObject::connect(timer, &QTimer::timeout, progress, [progress, step = 0]() mutable {
        step += 5;
        // Step 35 reads "photo 7 of 20" and step 100 "photo 20 of 20". The 21st tick makes 105 and
        // closes the window, which leaves the full bar visible for one more interval.
        if (step > 100) {
            progress->close();
            return;
        }
        progress->updateProgressSlot(QStringLiteral("Writing metadata to photo %1 of 20").arg(step / 5), step);
    });
    timer->start(100);
}

VXBatchSaveDlg* createBatchSave(QWidget* inParent = nullptr)
{
    auto* dialog = new VXBatchSaveDlg(inParent);
    dialog->setWhichPhotosPath("/home/sam/Pictures/2024/Lofoten in winter");
    dialog->setSaveLocationPath("/home/sam/Exports");
    dialog->setIncludeSubfolders(true);
    dialog->setFileType(kVXImageFormatJPEG);
    dialog->setJpegQuality(85);
    return dialog;
}

VeskNDSidecarUpdateDialog* createSidecar(QWidget* inParent = nullptr)
{
    return new VeskNDSidecarUpdateDialog("IMG_0001.CR2", inParent);
}

VeskSystemRequirementsSpec requirements()
{
    VeskSystemRequirementsSpec spec;
    spec.applicationName = "Gallery";
    spec.learnMoreUrl = "https://example.com/requirements";
    spec.minimumOSVersion = {10, 0, 0, 17763};
    spec.recommendedOSVersion = {10, 0, 0, 22000};
    spec.minimumGraphicsVersion = {12, 0, 0};
    spec.recommendedGraphicsVersion = {12, 1, 0};
    spec.minimumVRAM = 2 * kGiB;
    spec.recommendedVRAM = 4 * kGiB;
    spec.minimumRAM = 8 * kGiB;
    spec.recommendedRAM = 16 * kGiB;
    return spec;
}

// Both amounts are plain 64-bit counts, main memory first and video memory second, so swapped
// arguments would compile unnoticed. Everything else is fixed, which means that two machines made
// here differ in memory alone.
VeskSystemRequirementsSystemInfo machine(quint64 inRam, quint64 inVram)
{
    VeskSystemRequirementsSystemInfo info;
    info.platform = VeskSystemRequirementsSystemInfo::kPlatformWindows;
    info.osVersion = {10, 0, 0, 19045};
    info.graphicsHardwareSupported = true;
    info.graphicsVersion = {12, 1, 0};
    info.vram = inVram;
    info.ram = inRam;
    info.vramApplies = true;
    return info;
}

VeskSystemRequirementsDialog* createRequirements(quint64 inRam, quint64 inVram)
{
    return new VeskSystemRequirementsDialog(
        nullptr, VeskSystemRequirementsDialog::evaluate(requirements(), machine(inRam, inVram)));
}

QString describe(const VeskSystemRequirementsDialogResult& inResult)
{
    // Indexed by the action's value, so the order has to match the enumeration: 0 is "not shown",
    // 1 "Continue", 2 "Quit". A further action needs a further entry here.
    const char* actions[] = {"not shown", "Continue", "Quit"};
    // Action 2 with the box ticked gives "Last check: Quit, not to be shown again"; without it the
    // second marker is replaced by nothing.
    return QStringLiteral("Last check: %1%2")
        .arg(QString::fromLatin1(actions[inResult.action]),
             inResult.dontShowAgain ? QStringLiteral(", not to be shown again") : QString());
}

QWidget* requirementOutcomes()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    // Shared by the three openers below, so it tells the result of the latest check, whichever
    // button started it.
    auto* outcome = new VeskLabel("Last check: none yet");
    // The first machine has 6 GiB of memory against a minimum of 8. The second passes on memory
    // but has 3 GiB of video memory, between the minimum of 2 and the recommended 4. The third has
    // 8 GiB of it.
    const std::pair<const char*, VeskSystemRequirementsSystemInfo> cases[] = {
        {"Below the minimum", machine(6 * kGiB, 8 * kGiB)},
        // 15.9 GiB is reported for 16, and counts as 16.
        {"Below the recommendation", machine(quint64(15.9 * double(kGiB)), 3 * kGiB)},
        {"All met", machine(quint64(15.9 * double(kGiB)), 8 * kGiB)},
    };
    for (const auto& [text, info] : cases) {
        // The machine is copied into the callback, since the array of cases is gone by the time a
        // button is pressed. The label is held by pointer and lives in the same row as the
        // buttons.
        layout->addWidget(opener(text, [outcome, info = info](QWidget* inWindow) {
            outcome->setText(describe(VeskShowSystemRequirementsDialogIfNeeded(inWindow, requirements(), info, false)));
        }));
    }
    layout->addWidget(outcome);
    return row;
}

/// A splash as it looks on screen, made small. The splash is shown where nobody sees it, for it loads its artwork
/// when shown.
QWidget* splashPicture(CFStringRef inProduct, const QString& inEdition, int inWidth)
{
    VXSplashScreen splash(inProduct, nullptr, inEdition);
    splash.setWindowFlags(Qt::Widget);
    splash.setAttribute(Qt::WA_DontShowOnScreen);
    splash.show();
    splash.showMessage("Loading the catalogue…", Qt::AlignRight | Qt::AlignBottom,
                       VeskStyleTheme::instance().splashScreenTextColor());
    // Grabbed after show() and showMessage(), so that the artwork and the message are both in the
    // picture. The splash itself is a local and ends with this function.
    QPixmap picture = splash.grab();
    splash.hide();
    // Scaling counts device pixels, so the ratio is multiplied in and then set on the result. At a
    // ratio of 2, a width of 440 is scaled to 880 pixels, which are again laid out as 440.
    const qreal ratio = picture.devicePixelRatio();
    picture = picture.scaledToWidth(int(inWidth * ratio), Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ratio);
    auto* label = new VeskLabel;
    label->setPixmap(picture);
    return label;
}

void showSplash(CFStringRef inProduct)
{
    auto* splash = new VXSplashScreen(inProduct, nullptr, "Pro");
    splash->destroyWhenHidden();
    splash->show();
    splash->showMessage("Loading the catalogue…", Qt::AlignRight | Qt::AlignBottom,
                        VeskStyleTheme::instance().splashScreenTextColor());
    // The splash is the receiver, so the timer is dropped if the splash has gone before the four
    // seconds are over. Closing hides it, and destroyWhenHidden() above then disposes of it.
    QTimer::singleShot(4000, splash, &QWidget::close);
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    sheet->addSection("Error box");
    sheet->addRow({}, {embedded(createError()), opener("From a worker thread", showErrorFromWorker)});

    sheet->addSection("Modeless progress");
    sheet->addRow({}, {embedded(createProgress()), opener("Run", runProgress)});

    sheet->addSection("Batch save");
    sheet->addRow({}, {embedded(createBatchSave()), opener("Open over the window", [](QWidget* inWindow) {
                           // exec() returns when the dialog is closed, and the temporary pointer
                           // deletes it at the end of the statement. Without that, each opening
                           // would leave another hidden child on the window.
                           std::unique_ptr<QDialog>(createBatchSave(inWindow))->exec();
                       })});

    sheet->addSection("Sidecar update");
    sheet->addRow({}, {embedded(createSidecar()), opener("Open as a window", [](QWidget* inWindow) {
                           bool useLocal = false;
                           bool updateFromSidecar = false;
                           bool applyToAll = true;
                           std::unique_ptr<VeskNDSidecarUpdateDialog>(createSidecar(inWindow))
                               ->run(useLocal, updateFromSidecar, applyToAll);
                       })});

    sheet->addSection("System requirements");
    sheet->addRow("Below the minimum", {embedded(createRequirements(6 * kGiB, 8 * kGiB))});
    sheet->addRow("Below the recommendation", {embedded(createRequirements(12 * kGiB, 3 * kGiB))});
    sheet->addRow("Each outcome", {requirementOutcomes()});

    sheet->addSection("Welcome");
    sheet->addRow({}, {opener("Open over the window", [](QWidget* inWindow) {
                      // show() returns at once, so a smart pointer as used above would destroy the
                      // dialog before it could be seen. The window is its parent and owns it.
                      auto* welcome = new VXWelcomeDlg(inWindow);
                      welcome->show();
                  })});

    sheet->addSection("Splash screen");
    sheet->addWide(splashPicture(kVXProductHalvenor, "Pro", 909));
    QList<std::pair<QString, QWidget*>> products;
    // Naming std::pair in the first entry settles the element type, with a const char* for the
    // name; the entries in bare braces are converted to it.
    for (const auto& [name, product] : {std::pair{"Halvenor", kVXProductHalvenor},
                                        {"Tamberly", kVXProductTamberly},
                                        {"Lorvick", kVXProductLorvick},
                                        {"Tollen", kVXProductTollen},
                                        {"Ombrel", kVXProductOmbrel},
                                        {"Quorvel", kVXProductQuorvel},
                                        {"Vantor", kVXProductVantor},
                                        {"Yarrel", kVXProductYarrel}}) {
        products << std::pair{QString::fromLatin1(name), splashPicture(product, {}, 440)};
    }
    sheet->addGrid(products, 2);
    sheet->addRow("Show on screen", {opener("Halvenor", [](QWidget*) { showSplash(kVXProductHalvenor); }),
                                     opener("Vantor", [](QWidget*) { showSplash(kVXProductVantor); })});
    return sheet;
}

// Takes the function and not a finished page, because an object at namespace scope is set up
// before main() and no widget may exist before the application object.
const Page kPage(Area::Dialogs, "Dialogs", createPage);

} // namespace
