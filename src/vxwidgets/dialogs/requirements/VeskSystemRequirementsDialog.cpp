/*
 * Grades a machine against a minimum and a recommended level, and explains any shortfall in a
 * modal dialog. The entry function snaps the memory sizes, has evaluate() give each of the four
 * areas a status and the worst of them as the overall one, and returns early when nothing needs
 * saying. Otherwise that same result record feeds the dialog, which builds its form, sets texts
 * and buttons from the overall status and adds one row per area. The buttons leave their answer in
 * mAction, which is read back after exec().
 */
#include <vxwidgets/dialogs/requirements/VeskSystemRequirementsDialog.h>

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>

#include <QDesktopServices>
#include <QStyle>
#include <QUrl>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <span>
#include <tuple>

namespace {

// Cast before the shift so that the arithmetic is 64-bit: the largest nominal size, 2048 GiB, is 2
// to the power of 41 bytes.
constexpr quint64 kGiB = quint64(1) << 30;
// Half a GiB, the furthest a measured size may lie from a nominal one and still count as it.
constexpr quint64 kSnapReach = 512 * (quint64(1) << 20);
constexpr int kIconSize = 64;
constexpr int kStatusIconSize = 36;

/// The sizes in which memory is sold, in GiB. A reported size is what is left after the system and the firmware have
/// taken their share, so it is measured against these.
constexpr std::array<quint64, 21> kVideoMemorySizes{1,  2,  3,  4,  5,  6,  8,  10, 11,  12, 16,
                                                    20, 24, 32, 40, 48, 64, 80, 96, 128, 192};
constexpr std::array<quint64, 24> kInstalledMemorySizes{1,  2,  4,   6,   8,   12,  16,  24,  32,  40,   48,   64,
                                                        80, 96, 128, 160, 192, 256, 384, 512, 768, 1024, 1536, 2048};

// The sizes are unsigned, so the smaller is taken from the larger; a plain difference would wrap
// to a huge value when the left one is smaller.
quint64 distance(quint64 inLeft, quint64 inRight)
{
    return inLeft > inRight ? inLeft - inRight : inRight - inLeft;
}

/// The nominal size that a measured one stands for, when it is close to one and clearly closer to it than to any
/// other; otherwise the measured size. Halfway between two sizes, or far from all, it stays as it is.
quint64 snapToNominalSize(quint64 inBytes, std::span<const quint64> inSizesInGiB)
{
    // Nothing measured stays nothing, which falls below any requirement other than 0.
    if (inBytes == 0)
        return 0;
    // Both gaps start at the largest value, so the first size always becomes the best. A list of
    // one size would leave second there, and the reach alone would decide.
    quint64 best = std::numeric_limits<quint64>::max();
    quint64 second = std::numeric_limits<quint64>::max();
    quint64 nearest = inBytes;
    for (const quint64 size : inSizesInGiB) {
        const quint64 candidate = size * kGiB;
        const quint64 gap = distance(inBytes, candidate);
        if (gap < best) {
            // The old best becomes the runner-up before it is overwritten. In the other order
            // second would equal best, and nothing but an exact match could snap.
            second = best;
            best = gap;
            nearest = candidate;
        } else {
            second = std::min(second, gap);
        }
    }
    // Installed memory of 15.9 GiB is 0.1 from 16 and 3.9 from 12; 0.1 is within the reach and
    // under 3.9 / 4, so it becomes 16. At 15.4 GiB the gap of 0.6 is beyond the reach. Where sizes
    // lie close together the quarter rule is the stricter one: video memory of 11.7 GiB is 0.3
    // from 12 but only 0.7 from 11, and stays 11.7.
    return best <= kSnapReach && best <= second / 4 ? nearest : inBytes;
}

VeskSystemRequirementCheckStatus worseOf(VeskSystemRequirementCheckStatus inLeft,
                                         VeskSystemRequirementCheckStatus inRight)
{
    // Relies on the numeric order of the enum, where a larger value is a worse status. A new
    // status has to be placed in that order.
    return std::max(inLeft, inRight);
}

// A form item that ties the window to its layout's size hint. The dialog then grows as rows are
// added and the user can't resize it.
Forms::Item fixedSize()
{
    return Forms::Item([](QLayout& ioLayout) { ioLayout.setSizeConstraint(QLayout::SetFixedSize); });
}

} // namespace

VeskSystemRequirementsDialogResult
VeskShowSystemRequirementsDialogIfNeeded(QWidget* inParent, const VeskSystemRequirementsSpec& inSpec,
                                         const VeskSystemRequirementsSystemInfo& inSystemInfo,
                                         bool inSkipRecommendedWarning)
{
    // A copy, because the caller's record is const. The snapped copy is what gets compared, shown
    // and returned, so the rows can't contradict the verdict: 15.9 GiB against a requirement of 16
    // would otherwise fail.
    VeskSystemRequirementsSystemInfo snapped = inSystemInfo;
    snapped.vram = snapToNominalSize(snapped.vram, kVideoMemorySizes);
    snapped.ram = snapToNominalSize(snapped.ram, kInstalledMemorySizes);

    VeskSystemRequirementsDialogResult result = VeskSystemRequirementsDialog::evaluate(inSpec, snapped);
    // Both early returns leave action at NotShown and dialogShown false, while the statuses are
    // filled in for the host to read.
    if (result.overallStatus == Met)
        return result;
    // The stored choice silences the milder warning only. A machine below the minimum gets the
    // dialog each time.
    if (inSkipRecommendedWarning && result.overallStatus == BelowRecommended)
        return result;

    result.dialogShown = true;
    // The dialog outlives exec(), so its answer and its switch can still be read from it before it
    // is destroyed on return.
    const auto dialog = std::make_unique<VeskSystemRequirementsDialog>(inParent, result);
    dialog->exec();
    // Whatever ended the run, below the minimum the answer is to quit.
    result.action = dialog->action();
    result.dontShowAgain = dialog->dontShowAgainChecked();
    return result;
}

VeskSystemRequirementsDialog::VeskSystemRequirementsDialog(QWidget* inParent,
                                                           const VeskSystemRequirementsDialogResult& inResult)
    : QDialog(inParent)
    , mApplicationName(inResult.spec.applicationName)
    , mLearnMoreUrl(inResult.spec.learnMoreUrl)
    , mOverallStatus(inResult.overallStatus)
{
    // Comes first, as everything after it works on the widgets and on the requirements layout that
    // the form creates.
    buildForm();
    setWindowTitle(tr("System Requirements"));
    // Qt may end the application when its last window closes. At start-up this dialog can be the
    // only window, and choosing Continue must not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // An application without an icon leaves the corner empty.
    if (const QImage icon = VXWidgetsGetAppIconAsImage(kIconSize, -1); !icon.isNull())
        mAppIconLabel->setPixmap(QPixmap::fromImage(icon).scaled(
            mAppIconLabel->size() * mAppIconLabel->devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    showStatus();
    for (const Row& row : makeRows(inResult))
        addRow(row);

    // Opens the page without closing the dialog, so the user still has to choose between going on
    // and quitting.
    connect(mLearnMoreButton, &VeskButton::clicked, this, [this] {
        if (!mLearnMoreUrl.isEmpty())
            QDesktopServices::openUrl(QUrl(mLearnMoreUrl, QUrl::TolerantMode));
    });
    connect(mContinueButton, &VeskButton::clicked, this, [this] {
        mAction = Continue;
        accept();
    });
    connect(mQuitButton, &VeskButton::clicked, this, [this] {
        mAction = Quit;
        reject();
    });
}

VeskSystemRequirementsDialog::~VeskSystemRequirementsDialog() = default;

void VeskSystemRequirementsDialog::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskSystemRequirementsDialog");
    resize(349, 149);
    setMinimumSize(0, 0);

    // A nested layout has no margins of its own, so the style's are read for each side.
    const auto styleMargin = [this](QStyle::PixelMetric inSide) { return style()->pixelMetric(inSide); };
    Column{
        name("outerLayout"),
        spacing(10),
        margins(10),
        fixedSize(),
        make<QWidget>("widget").containing(Forms::Row{
            name("horizontalLayout"),
            spacing(2),
            margins(0),
            make(mAppIconLabel, "appIconLabel").aligned(Qt::AlignTop),
            Column{
                name("verticalLayout"),
                spacing(2),
                make(mTitleLabel, "titleLabel", tr("Your System Does Not Meet the Requirements")),
                make(mMessageLabel, "messageLabel",
                     tr("We have detected your system does not meet the minimum system requirements.")),
            },
        }),
        make<QWidget>("contentWidget")
            .containing(Forms::Row{
                name("horizontalLayout_2"),
                spacing(0),
                margins(0),
                spacer(96, 20, QSizePolicy::Preferred, QSizePolicy::Minimum),
                make<QWidget>("requirementsWidget")
                    .containing(Column{
                        name("requirementsLayout"),
                        spacing(2),
                        margins(0),
                        store(mRequirementsLayout),
                    }),
                spacer(96, 20, QSizePolicy::Preferred, QSizePolicy::Minimum),
            }),
        Forms::Row{
            name("buttonLayout"),
            spacing(2),
            margins(styleMargin(QStyle::PM_LayoutLeftMargin), 0, styleMargin(QStyle::PM_LayoutRightMargin),
                    styleMargin(QStyle::PM_LayoutBottomMargin)),
            make(mLearnMoreButton, "learnMoreButton", tr("Learn More...")),
            make(mDontShowAgainCheckBox, "dontShowAgainCheckBox", tr("Don't show me this message again")),
            spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum),
            make(mContinueButton, "continueButton", tr("Continue")),
            make(mQuitButton, "quitButton", tr("Quit")),
        },
    }
        .attachTo(this);

    mAppIconLabel->setLabelStyle(VeskLabel::LabelImageStyle);
    // The constructor scales the icon to this label's size, so the size has to be fixed here,
    // before the icon is set.
    mAppIconLabel->setFixedSize(kIconSize, kIconSize);
    mAppIconLabel->setAlignment(Qt::AlignCenter);
    mTitleLabel->setLabelStyle(VeskLabel::H1Style);
    mMessageLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    mMessageLabel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    mMessageLabel->setWordWrap(true);
    mDontShowAgainCheckBox->setPresentationMode(VeskCheckBox::SwitchMode);
}

void VeskSystemRequirementsDialog::showStatus()
{
    // The overall status alone picks the wording. Met matches neither branch and would keep the
    // texts given in buildForm().
    if (mOverallStatus == BelowMinimum) {
        mTitleLabel->setText(tr("Your System Does Not Meet the Minimum Requirements"));
        mMessageLabel->setText(tr("We have detected your system does not meet the minimum system requirements. %1 "
                                  "will not work properly.")
                                   .arg(mApplicationName));
    } else if (mOverallStatus == BelowRecommended) {
        mTitleLabel->setText(tr("Your System Does Not Meet the Recommended Requirements"));
        mMessageLabel->setText(tr("We have detected your system does not meet the recommended system requirements. "
                                  "%1 may not work properly.")
                                   .arg(mApplicationName));
    }
    // The application's name is the host's, not markup.
    mMessageLabel->setTextFormat(Qt::PlainText);

    const bool belowMinimum = mOverallStatus == BelowMinimum;
    mContinueButton->setEnabled(!belowMinimum);
    // An auto-default button takes over the Enter key when it gets the focus. With that off, Enter
    // on Learn More goes to the default button set below: Quit below the minimum, Continue
    // otherwise.
    for (VeskButton* button : {mLearnMoreButton, mContinueButton, mQuitButton})
        button->setAutoDefault(false);
    (belowMinimum ? mQuitButton : mContinueButton)->setDefault(true);
    // The choice is offered only where the host can honour it. Below the minimum the switch is
    // hidden and unchecked, so dontShowAgainChecked() reports false there.
    mDontShowAgainCheckBox->setVisible(mOverallStatus == BelowRecommended);
    mDontShowAgainCheckBox->setChecked(false);
}

bool VeskSystemRequirementsDialog::dontShowAgainChecked() const
{
    return mDontShowAgainCheckBox->isChecked();
}

void VeskSystemRequirementsDialog::accept()
{
    // Covers acceptance by any route, not just the Continue button. Below the minimum, accepting
    // does not turn the answer into Continue.
    if (mOverallStatus != BelowMinimum)
        mAction = Continue;
    QDialog::accept();
}

void VeskSystemRequirementsDialog::reject()
{
    // Escape and the title bar's close button end up here too, so dismissing the dialog counts as
    // Quit even when only the recommended level was missed.
    mAction = Quit;
    QDialog::reject();
}

// Compares the sizes as given, so a caller that wants nominal sizes must snap them first. The spec
// and the system info are copied into the result, which is why the dialog needs nothing else to
// build its rows.
VeskSystemRequirementsDialogResult
VeskSystemRequirementsDialog::evaluate(const VeskSystemRequirementsSpec& inSpec,
                                       const VeskSystemRequirementsSystemInfo& inSystemInfo)
{
    VeskSystemRequirementsDialogResult result;
    result.spec = inSpec;
    result.systemInfo = inSystemInfo;
    result.osStatus = osStatus(inSpec, inSystemInfo);
    result.graphicsStatus = graphicsHardwareStatus(inSpec, inSystemInfo);
    // The order matters: a machine to which the requirement does not apply passes even without a
    // usable device. Where it does apply, a missing device fails outright, whatever size was
    // reported.
    if (!inSystemInfo.vramApplies)
        result.vramStatus = Met;
    else if (!inSystemInfo.graphicsHardwareSupported)
        result.vramStatus = BelowMinimum;
    else
        result.vramStatus = memoryStatus(inSystemInfo.vram, inSpec.minimumVRAM, inSpec.recommendedVRAM);
    result.ramStatus = memoryStatus(inSystemInfo.ram, inSpec.minimumRAM, inSpec.recommendedRAM);
    result.overallStatus =
        worseOf(worseOf(result.osStatus, result.graphicsStatus), worseOf(result.vramStatus, result.ramStatus));
    return result;
}

// The minimum is tested first, as a system below it is normally below the recommended level too.
// With a minimum of 10.0.17763 and 10.0.22000 recommended, 10.0.19045 gives BelowRecommended.
VeskSystemRequirementCheckStatus
VeskSystemRequirementsDialog::osStatus(const VeskSystemRequirementsSpec& inSpec,
                                       const VeskSystemRequirementsSystemInfo& inSystemInfo)
{
    if (compareVersions(inSystemInfo.osVersion, inSpec.minimumOSVersion) < 0)
        return BelowMinimum;
    if (compareVersions(inSystemInfo.osVersion, inSpec.recommendedOSVersion) < 0)
        return BelowRecommended;
    return Met;
}

VeskSystemRequirementCheckStatus
VeskSystemRequirementsDialog::graphicsHardwareStatus(const VeskSystemRequirementsSpec& inSpec,
                                                     const VeskSystemRequirementsSystemInfo& inSystemInfo)
{
    // Without a usable device the version says nothing, so it is not consulted.
    if (!inSystemInfo.graphicsHardwareSupported
        || compareGraphicsHardwareVersions(inSystemInfo.graphicsVersion, inSpec.minimumGraphicsVersion) < 0)
        return BelowMinimum;
    if (compareGraphicsHardwareVersions(inSystemInfo.graphicsVersion, inSpec.recommendedGraphicsVersion) < 0)
        return BelowRecommended;
    return Met;
}

// Reaching a level exactly is enough. A requirement left at 0 can't be missed, because the sizes
// are unsigned.
VeskSystemRequirementCheckStatus VeskSystemRequirementsDialog::memoryStatus(quint64 inMeasured, quint64 inMinimum,
                                                                            quint64 inRecommended)
{
    if (inMeasured < inMinimum)
        return BelowMinimum;
    if (inMeasured < inRecommended)
        return BelowRecommended;
    return Met;
}

namespace {

// Gives -1, 0 or 1 using only operator<. Tuples compare from the left, and a later field counts
// only when all before it are equal: 13.6.1 is less than 14.0.0.
template <typename Tuple>
int compareTuples(const Tuple& inLeft, const Tuple& inRight)
{
    return inLeft < inRight ? -1 : inRight < inLeft ? 1 : 0;
}

} // namespace

int VeskSystemRequirementsDialog::compareVersions(const VeskSystemRequirementsOSVersion& inLeft,
                                                  const VeskSystemRequirementsOSVersion& inRight)
{
    // Each platform leaves one field at 0 on both sides, so one comparison serves both: on Windows
    // patch ties and build decides, on macOS build ties.
    return compareTuples(std::tuple(inLeft.major, inLeft.minor, inLeft.patch, inLeft.build),
                         std::tuple(inRight.major, inRight.minor, inRight.patch, inRight.build));
}

int VeskSystemRequirementsDialog::compareGraphicsHardwareVersions(const VXGPUDeviceGraphicsHardwareVersion& inLeft,
                                                                  const VXGPUDeviceGraphicsHardwareVersion& inRight)
{
    return compareTuples(std::tuple(inLeft.major, inLeft.minor, inLeft.patch),
                         std::tuple(inRight.major, inRight.minor, inRight.patch));
}

// Asks for the overall status, not a row's own, so all rows of one dialog quote the same level.
// With memory between the two levels and the system version below the minimum, the memory row
// reads "Minimum" beside a warning icon.
bool VeskSystemRequirementsDialog::shouldShowMinimumRequirements(const VeskSystemRequirementsDialogResult& inResult)
{
    return inResult.overallStatus == BelowMinimum;
}

bool VeskSystemRequirementsDialog::statusMatches(VeskSystemRequirementCheckStatus inLeft,
                                                 VeskSystemRequirementCheckStatus inRight)
{
    return inLeft == inRight;
}

QPixmap VeskSystemRequirementsDialog::statusPixmap(VeskSystemRequirementCheckStatus inStatus)
{
    // Any status other than the first two gets the failure icon.
    const QString path = statusMatches(inStatus, Met)
                             ? QStringLiteral(":/VXWidgets/SystemRequirements/RequirementCheck.png")
                         : statusMatches(inStatus, BelowRecommended)
                             ? QStringLiteral(":/VXWidgets/SystemRequirements/RequirementWarning.png")
                             : QStringLiteral(":/VXWidgets/SystemRequirements/RequirementFail.png");
    const QPixmap pixmap = VXWidgetsLoadPixmap(path);
    if (pixmap.isNull())
        return {};
    // The target is in device pixels: at a ratio of 2 the image is scaled to fit 72 by 72, and the
    // ratio set on the result makes it draw at 36 by 36.
    const qreal ratio = pixmap.devicePixelRatio();
    QPixmap scaled =
        pixmap.scaled(QSize(kStatusIconSize, kStatusIconSize) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

QString VeskSystemRequirementsDialog::formatWindowsVersion(const VeskSystemRequirementsOSVersion& inVersion)
{
    // A build of 0 means that none was given and is left off: "10.0" instead of "10.0.0". The
    // patch field is not used on Windows.
    if (inVersion.build >= 1)
        return QStringLiteral("%1.%2.%3").arg(inVersion.major).arg(inVersion.minor).arg(inVersion.build);
    return QStringLiteral("%1.%2").arg(inVersion.major).arg(inVersion.minor);
}

QString VeskSystemRequirementsDialog::formatMacOSVersion(const VeskSystemRequirementsOSVersion& inVersion)
{
    return QStringLiteral("%1.%2.%3").arg(inVersion.major).arg(inVersion.minor).arg(inVersion.patch);
}

QString VeskSystemRequirementsDialog::formatGraphicsHardwareVersion(const VXGPUDeviceGraphicsHardwareVersion& inVersion)
{
    // The patch is tested before the minor number so that a zero in the middle survives: 1.0.2
    // stays "1.0.2", while 12.1.0 gives "12.1" and 12.0.0 gives "12".
    if (inVersion.patch >= 1)
        return QStringLiteral("%1.%2.%3").arg(inVersion.major).arg(inVersion.minor).arg(inVersion.patch);
    if (inVersion.minor < 1)
        return QString::number(inVersion.major);
    return QStringLiteral("%1.%2").arg(inVersion.major).arg(inVersion.minor);
}

QString
VeskSystemRequirementsDialog::formatWindowsDisplayVersion(const VeskSystemRequirementsOSVersion& inVersion) const
{
    const QString number = formatWindowsVersion(inVersion);
    // Windows 11 still reports itself as 10.0, so only the build tells the two apart. The higher
    // bound must be tested first, since its builds pass the lower one as well: 22631 gives
    // "Windows 11 (10.0.22631)". A 10.0 without a build falls through to "Windows (10.0)".
    if (inVersion.major == 10 && inVersion.minor == 0) {
        if (inVersion.build >= 22000)
            return tr("Windows 11 (%1)").arg(number);
        if (inVersion.build >= 10240)
            return tr("Windows 10 (%1)").arg(number);
    }
    return tr("Windows (%1)").arg(number);
}

QString VeskSystemRequirementsDialog::formatMemorySize(quint64 inBytes) const
{
    const double gib = double(inBytes) / double(kGiB);
    // One decimal is kept only for small sizes that are not nearly whole: 7.5 GiB gives "7.5GB",
    // 5.97 gives "6GB" and 31.4 gives "31GB". The unit is counted in powers of two although it is
    // written GB.
    if (gib < 10 && std::abs(gib - std::round(gib)) >= 0.05)
        return tr("%1GB").arg(gib, 0, 'f', 1);
    return tr("%1GB").arg(qint64(std::round(gib)));
}

QList<VeskSystemRequirementsDialog::Row>
VeskSystemRequirementsDialog::makeRows(const VeskSystemRequirementsDialogResult& inResult) const
{
    // The list order is the order on screen. The video-memory row is left out where its
    // requirement does not apply, since its status is Met by definition there.
    QList<Row> rows{makeOSRow(inResult), makeGraphicsRow(inResult)};
    if (inResult.systemInfo.vramApplies)
        rows << makeVRAMRow(inResult);
    rows << makeRAMRow(inResult);
    return rows;
}

VeskSystemRequirementsDialog::Row
VeskSystemRequirementsDialog::makeOSRow(const VeskSystemRequirementsDialogResult& inResult) const
{
    const bool minimum = shouldShowMinimumRequirements(inResult);
    const VeskSystemRequirementsOSVersion& level =
        minimum ? inResult.spec.minimumOSVersion : inResult.spec.recommendedOSVersion;
    const VeskSystemRequirementsSystemInfo& system = inResult.systemInfo;
    switch (system.platform) {
    case VeskSystemRequirementsSystemInfo::kPlatformWindows:
        return {(minimum ? tr("Minimum: %1") : tr("Recommended: %1")).arg(formatWindowsDisplayVersion(level)),
                tr("Your system has %1").arg(formatWindowsDisplayVersion(system.osVersion)), inResult.osStatus};
    case VeskSystemRequirementsSystemInfo::kPlatformMac:
        return {(minimum ? tr("Minimum: macOS %1") : tr("Recommended: macOS %1")).arg(level.major),
                tr("Your system has macOS %1").arg(formatMacOSVersion(system.osVersion)), inResult.osStatus};
    default:
        // Without a known platform there is no way to word a version, so the row stays general;
        // its status still comes from the version comparison.
        return {tr("Supported operating system"), tr("Your system has an unknown operating system"), inResult.osStatus};
    }
}

VeskSystemRequirementsDialog::Row
VeskSystemRequirementsDialog::makeGraphicsRow(const VeskSystemRequirementsDialogResult& inResult) const
{
    const bool minimum = shouldShowMinimumRequirements(inResult);
    const QString level = formatGraphicsHardwareVersion(minimum ? inResult.spec.minimumGraphicsVersion
                                                                : inResult.spec.recommendedGraphicsVersion);
    const VeskSystemRequirementsSystemInfo& system = inResult.systemInfo;
    // Formatted whether or not a device was found, but used only in the branches where one was.
    const QString has = formatGraphicsHardwareVersion(system.graphicsVersion);
    const QString unsupported = tr("Your system has unsupported graphics hardware");
    switch (system.platform) {
    case VeskSystemRequirementsSystemInfo::kPlatformWindows: {
        const QString api =
            system.graphicsApi == VeskSystemRequirementsSystemInfo::kGraphicsApiVulkan ? tr("Vulkan") : tr("DirectX");
        // Both values go into one arg() call, which replaces the markers in a single pass, so text
        // inserted for the first is not searched for the second.
        return {(minimum ? tr("Minimum: %1 %2") : tr("Recommended: %1 %2")).arg(api, level),
                system.graphicsHardwareSupported ? tr("Your system has %1 %2").arg(api, has) : unsupported,
                inResult.graphicsStatus};
    }
    // A Metal version with major 0 is worded as unsupported, because "Metal 0" would tell the user
    // nothing.
    case VeskSystemRequirementsSystemInfo::kPlatformMac:
        return {(minimum ? tr("Minimum: Metal %1") : tr("Recommended: Metal %1")).arg(level),
                system.graphicsHardwareSupported && system.graphicsVersion.major != 0
                    ? tr("Your system has Metal %1").arg(has)
                    : unsupported,
                inResult.graphicsStatus};
    default:
        return {tr("GPU hardware support"),
                system.graphicsHardwareSupported ? tr("Your system has supported GPU hardware") : unsupported,
                inResult.graphicsStatus};
    }
}

VeskSystemRequirementsDialog::Row
VeskSystemRequirementsDialog::makeVRAMRow(const VeskSystemRequirementsDialogResult& inResult) const
{
    const bool minimum = shouldShowMinimumRequirements(inResult);
    const QString level = formatMemorySize(minimum ? inResult.spec.minimumVRAM : inResult.spec.recommendedVRAM);
    // Without a usable device the measured size is not quoted; evaluate() has already set the
    // status to BelowMinimum in that case.
    return {(minimum ? tr("Minimum: %1 VRAM") : tr("Recommended: %1 VRAM")).arg(level),
            inResult.systemInfo.graphicsHardwareSupported
                ? tr("Your system has %1 VRAM").arg(formatMemorySize(inResult.systemInfo.vram))
                : tr("Your system has unknown VRAM"),
            inResult.vramStatus};
}

VeskSystemRequirementsDialog::Row
VeskSystemRequirementsDialog::makeRAMRow(const VeskSystemRequirementsDialogResult& inResult) const
{
    const bool minimum = shouldShowMinimumRequirements(inResult);
    const QString level = formatMemorySize(minimum ? inResult.spec.minimumRAM : inResult.spec.recommendedRAM);
    // The size shown is the snapped one, so a machine that reports 15.9 GiB reads "16GB".
    return {(minimum ? tr("Minimum: %1 RAM") : tr("Recommended: %1 RAM")).arg(level),
            tr("Your system has %1 RAM").arg(formatMemorySize(inResult.systemInfo.ram)), inResult.ramStatus};
}

void VeskSystemRequirementsDialog::addRow(const Row& inRow)
{
    using namespace Forms;
    VeskLabel* icon = nullptr;
    VeskLabel* title = nullptr;
    VeskLabel* detail = nullptr;
    // The dialog is only the first parent: addWidget() below hands the row to the widget that owns
    // the requirements layout. Rows stack in the order of the calls.
    auto* row = new QWidget(this);
    // Forms::Row, for this class has a Row of its own.
    Forms::Row{
        spacing(14),
        margins(0),
        make(icon, "statusLabel").aligned(Qt::AlignTop),
        Column{
            spacing(0),
            margins(0),
            make(title, "requirementLabel", inRow.title),
            make(detail, "detailLabel", inRow.detail),
        }
            .stretched(1),
    }
        .attachTo(row);
    // The three pointers are null until the form above has been built, so the styling has to
    // follow it.
    icon->setLabelStyle(VeskLabel::LabelImageStyle);
    icon->setPixmap(statusPixmap(inRow.status));
    title->setLabelStyle(VeskLabel::H2Style);
    // A changed copy of the label's own font, which keeps its family and size and adds only the
    // slant.
    QFont italic = detail->font();
    italic.setItalic(true);
    detail->setFont(italic);
    mRequirementsLayout->addWidget(row);
}

#include "moc_VeskSystemRequirementsDialog.cpp"
