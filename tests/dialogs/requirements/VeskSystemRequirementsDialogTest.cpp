#include <support/Input.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/dialogs/requirements/VeskSystemRequirementsDialog.h>
#include <vxwidgets/theme/style/VeskStyle.h>

#include <QApplication>
#include <QDesktopServices>
#include <QLayout>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QTimer>

#include <functional>

Q_DECLARE_METATYPE(VeskSystemRequirementsSystemInfo)

namespace {

constexpr quint64 kGiB = quint64(1) << 30;

quint64 gib(double inSize)
{
    return quint64(inSize * double(kGiB));
}

VeskSystemRequirementsSpec spec()
{
    VeskSystemRequirementsSpec requirements;
    requirements.applicationName = "Studio";
    requirements.minimumOSVersion = {10, 0, 0, 17763};
    requirements.recommendedOSVersion = {10, 0, 0, 19045};
    requirements.minimumGraphicsVersion = {12, 0, 0};
    requirements.recommendedGraphicsVersion = {12, 1, 0};
    requirements.minimumVRAM = 2 * kGiB;
    requirements.recommendedVRAM = 4 * kGiB;
    requirements.minimumRAM = 8 * kGiB;
    requirements.recommendedRAM = 16 * kGiB;
    return requirements;
}

/// A Windows machine that meets every recommendation.
VeskSystemRequirementsSystemInfo goodMachine()
{
    VeskSystemRequirementsSystemInfo machine;
    machine.platform = VeskSystemRequirementsSystemInfo::kPlatformWindows;
    machine.osVersion = {10, 0, 0, 22631};
    machine.graphicsHardwareSupported = true;
    machine.graphicsVersion = {12, 1, 0};
    machine.vram = 8 * kGiB;
    machine.ram = 32 * kGiB;
    machine.vramApplies = true;
    return machine;
}

QStringList rowTexts(const QDialog& inDialog, const char* inName)
{
    QStringList texts;
    for (const VeskLabel* label : inDialog.findChildren<VeskLabel*>(inName))
        texts << label->text();
    return texts;
}

/// Runs the whole check, doing inAct to the dialog if one comes up.
VeskSystemRequirementsDialogResult check(const VeskSystemRequirementsSystemInfo& inMachine, bool inSkip,
                                         const std::function<void(QDialog&)>& inAct = {})
{
    // Goes when the check returns, and with it the action, if no dialog came up to take it.
    QObject scope;
    QTimer::singleShot(0, &scope, [inAct] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (inAct)
            inAct(*dialog);
        if (dialog->isVisible())
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
    return VeskShowSystemRequirementsDialogIfNeeded(nullptr, spec(), inMachine, inSkip);
}

/// Takes the pages that the dialog hands to the desktop.
class PageCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& inUrl) { opened << inUrl; }
};

/// The library's style, with more room on the right of a form and below it than on its left.
struct UnevenMargins : QProxyStyle
{
    static constexpr QMargins kMargins{3, 5, 17, 11};

    UnevenMargins()
        : QProxyStyle(new VeskStyle)
    {
    }

    int pixelMetric(PixelMetric inMetric, const QStyleOption* inOption, const QWidget* inWidget) const override
    {
        switch (inMetric) {
        case PM_LayoutLeftMargin:
            return kMargins.left();
        case PM_LayoutTopMargin:
            return kMargins.top();
        case PM_LayoutRightMargin:
            return kMargins.right();
        case PM_LayoutBottomMargin:
            return kMargins.bottom();
        default:
            return QProxyStyle::pixelMetric(inMetric, inOption, inWidget);
        }
    }
};

class VeskSystemRequirementsDialogTest : public Test::ThemedSuite
{
    Q_OBJECT

    void setUp() override { QGuiApplication::setWindowIcon(QPixmap::fromImage(Test::filled({64, 64}, Qt::green))); }
    void tearDown() override { QGuiApplication::setWindowIcon({}); }

private Q_SLOTS:
    void snapsMemoryToTheSizesItIsSoldIn_data()
    {
        QTest::addColumn<double>("ram");
        QTest::addColumn<double>("vram");
        QTest::addColumn<double>("snappedRam");
        QTest::addColumn<double>("snappedVram");
        QTest::newRow("just under") << 15.9 << 7.8 << 16.0 << 8.0;
        QTest::newRow("equally far from two") << 7.0 << 11.0 << 7.0 << 11.0;
        QTest::newRow("halfway") << 3.0 << 4.5 << 3.0 << 4.5;
        QTest::newRow("far from all") << 3000.0 << 300.0 << 3000.0 << 300.0;
        QTest::newRow("none") << 0.0 << 0.0 << 0.0 << 0.0;
    }

    void snapsMemoryToTheSizesItIsSoldIn()
    {
        QFETCH(double, ram);
        QFETCH(double, vram);
        QFETCH(double, snappedRam);
        QFETCH(double, snappedVram);
        VeskSystemRequirementsSystemInfo machine = goodMachine();
        machine.ram = gib(ram);
        machine.vram = gib(vram);
        const auto result = check(machine, true);
        QCOMPARE(result.systemInfo.ram, gib(snappedRam));
        QCOMPARE(result.systemInfo.vram, gib(snappedVram));
    }

    void showsNothingWhenThereIsNothingToSay()
    {
        VeskSystemRequirementsSystemInfo machine = goodMachine();
        machine.ram = gib(15.9);
        const auto met = check(machine, false);
        QCOMPARE(met.overallStatus, Met);
        QCOMPARE(met.action, NotShown);
        QVERIFY(!met.dialogShown);

        machine.ram = 12 * kGiB;
        const auto skipped = check(machine, true);
        QCOMPARE(skipped.overallStatus, BelowRecommended);
        QCOMPARE(skipped.action, NotShown);
        QVERIFY(!skipped.dialogShown);
    }

    void evaluatesEachQuantity_data()
    {
        QTest::addColumn<std::function<void(VeskSystemRequirementsSystemInfo&)>>("change");
        QTest::addColumn<int>("os");
        QTest::addColumn<int>("graphics");
        QTest::addColumn<int>("vram");
        QTest::addColumn<int>("ram");
        using Info = VeskSystemRequirementsSystemInfo;
        using Change = std::function<void(Info&)>;
        QTest::newRow("met") << Change([](Info&) {}) << 0 << 0 << 0 << 0;
        QTest::newRow("old system") << Change([](Info& io) { io.osVersion = {10, 0, 0, 18363}; }) << 1 << 0 << 0 << 0;
        QTest::newRow("older system") << Change([](Info& io) { io.osVersion = {6, 3, 0, 9600}; }) << 2 << 0 << 0 << 0;
        QTest::newRow("patch counts") << Change([](Info& io) { io.osVersion = {10, 0, 0, 19044}; }) << 1 << 0 << 0 << 0;
        QTest::newRow("old graphics") << Change([](Info& io) { io.graphicsVersion = {12, 0, 5}; }) << 0 << 1 << 0 << 0;
        QTest::newRow("no graphics") << Change([](Info& io) { io.graphicsHardwareSupported = false; }) << 0 << 2 << 2
                                     << 0;
        QTest::newRow("video memory does not apply") << Change([](Info& io) {
            io.vram = 0;
            io.vramApplies = false;
        }) << 0 << 0 << 0 << 0;
        QTest::newRow("little memory") << Change([](Info& io) {
            io.vram = 3 * kGiB;
            io.ram = 4 * kGiB;
        }) << 0 << 0 << 1 << 2;
    }

    void evaluatesEachQuantity()
    {
        QFETCH(std::function<void(VeskSystemRequirementsSystemInfo&)>, change);
        VeskSystemRequirementsSystemInfo machine = goodMachine();
        change(machine);
        const auto result = VeskSystemRequirementsDialog::evaluate(spec(), machine);
        QTEST(int(result.osStatus), "os");
        QTEST(int(result.graphicsStatus), "graphics");
        QTEST(int(result.vramStatus), "vram");
        QTEST(int(result.ramStatus), "ram");
        QCOMPARE(int(result.overallStatus), std::max({int(result.osStatus), int(result.graphicsStatus),
                                                      int(result.vramStatus), int(result.ramStatus)}));
        QCOMPARE(result.action, NotShown);
        QCOMPARE(result.systemInfo.vram, machine.vram);
    }

    void belowTheMinimumOnlyQuitting()
    {
        VeskSystemRequirementsSystemInfo machine = goodMachine();
        machine.ram = 6 * kGiB;
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            bool checked = false;
            const auto result = check(machine, true, [&](QDialog& ioDialog) {
                const auto* continueButton = ioDialog.findChild<VeskButton*>("continueButton");
                const auto* quitButton = ioDialog.findChild<VeskButton*>("quitButton");
                QVERIFY(!continueButton->isEnabled());
                QVERIFY(quitButton->isDefault());
                QVERIFY(!ioDialog.findChild<VeskCheckBox*>("dontShowAgainCheckBox")->isVisible());
                QCOMPARE(ioDialog.findChild<VeskLabel*>("titleLabel")->text(),
                         "Your System Does Not Meet the Minimum Requirements");
                QCOMPARE(rowTexts(ioDialog, "requirementLabel"),
                         (QStringList{"Minimum: Windows 10 (10.0.17763)", "Minimum: DirectX 12", "Minimum: 2GB VRAM",
                                      "Minimum: 8GB RAM"}));
                QCOMPARE(rowTexts(ioDialog, "detailLabel"),
                         (QStringList{"Your system has Windows 11 (10.0.22631)", "Your system has DirectX 12.1",
                                      "Your system has 8GB VRAM", "Your system has 6GB RAM"}));
                QTest::keyClick(&ioDialog, key);
                checked = true;
            });
            QVERIFY(checked);
            QVERIFY(result.dialogShown);
            QCOMPARE(result.overallStatus, BelowMinimum);
            QCOMPARE(result.action, Quit);
        }
    }

    void belowTheRecommendationGoingOn()
    {
        VeskSystemRequirementsSystemInfo machine = goodMachine();
        machine.graphicsApi = VeskSystemRequirementsSystemInfo::kGraphicsApiVulkan;
        machine.vram = gib(1.5);
        const auto result = check(machine, false, [](QDialog& ioDialog) {
            QCOMPARE(rowTexts(ioDialog, "requirementLabel").at(1), "Minimum: Vulkan 12");
            QCOMPARE(rowTexts(ioDialog, "detailLabel").at(2), "Your system has 1.5GB VRAM");
            QTest::mouseClick(ioDialog.findChild<VeskButton*>("continueButton"), Qt::LeftButton);
            QVERIFY(ioDialog.isVisible());
        });
        QCOMPARE(result.vramStatus, BelowMinimum);
        QCOMPARE(result.action, Quit);

        machine.vram = 3 * kGiB;
        const auto goingOn = check(machine, false, [](QDialog& ioDialog) {
            auto* continueButton = ioDialog.findChild<VeskButton*>("continueButton");
            QVERIFY(continueButton->isEnabled() && continueButton->isDefault());
            auto* dontShow = ioDialog.findChild<VeskCheckBox*>("dontShowAgainCheckBox");
            QVERIFY(dontShow->isVisible() && !dontShow->isChecked());
            QCOMPARE(ioDialog.findChild<VeskLabel*>("messageLabel")->text(),
                     "We have detected your system does not meet the recommended system requirements. Studio may not "
                     "work properly.");
            QCOMPARE(rowTexts(ioDialog, "requirementLabel").at(1), "Recommended: Vulkan 12.1");
            dontShow->click();
            QTest::mouseClick(continueButton, Qt::LeftButton);
        });
        QCOMPARE(goingOn.overallStatus, BelowRecommended);
        QCOMPARE(goingOn.action, Continue);
        QVERIFY(goingOn.dontShowAgain);
    }

    void returnInTheSwitchGoesOn()
    {
        VeskSystemRequirementsSystemInfo machine = goodMachine();
        machine.vram = 3 * kGiB;
        const auto result = check(machine, false, [](QDialog& ioDialog) {
            auto* dontShow = ioDialog.findChild<VeskCheckBox*>("dontShowAgainCheckBox");
            dontShow->setFocus(Qt::TabFocusReason);
            QTest::keyClick(dontShow, Qt::Key_Return);
        });
        QCOMPARE(result.overallStatus, BelowRecommended);
        QCOMPARE(result.action, Continue);
        QVERIFY(!result.dontShowAgain);
    }

    void describesEachSystem_data()
    {
        QTest::addColumn<VeskSystemRequirementsSystemInfo>("machine");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("details");

        VeskSystemRequirementsSystemInfo windows = goodMachine();
        windows.osVersion = {10, 0, 0, 19041};
        windows.ram = gib(12.4);
        windows.vram = gib(8.02);
        QTest::newRow("windows") << windows
                                 << QStringList{"Recommended: Windows 10 (10.0.19045)", "Recommended: DirectX 12.1",
                                                "Recommended: 4GB VRAM", "Recommended: 16GB RAM"}
                                 << QStringList{"Your system has Windows 10 (10.0.19041)",
                                                "Your system has DirectX 12.1", "Your system has 8GB VRAM",
                                                "Your system has 12GB RAM"};

        VeskSystemRequirementsSystemInfo mac = goodMachine();
        mac.platform = VeskSystemRequirementsSystemInfo::kPlatformMac;
        mac.osVersion = {10, 0, 0, 19041};
        mac.graphicsVersion = {0, 0, 0};
        mac.vramApplies = false;
        QTest::newRow("mac") << mac << QStringList{"Minimum: macOS 10", "Minimum: Metal 12", "Minimum: 8GB RAM"}
                             << QStringList{"Your system has macOS 10.0.0",
                                            "Your system has unsupported graphics hardware",
                                            "Your system has 32GB RAM"};

        VeskSystemRequirementsSystemInfo other = goodMachine();
        other.platform = 7;
        other.graphicsHardwareSupported = false;
        other.osVersion = {6, 1, 0, 0};
        QTest::newRow("other") << other
                               << QStringList{"Supported operating system", "GPU hardware support", "Minimum: 2GB VRAM",
                                              "Minimum: 8GB RAM"}
                               << QStringList{"Your system has an unknown operating system",
                                              "Your system has unsupported graphics hardware",
                                              "Your system has unknown VRAM", "Your system has 32GB RAM"};
    }

    void describesEachSystem()
    {
        QFETCH(VeskSystemRequirementsSystemInfo, machine);
        const VeskSystemRequirementsDialog dialog(nullptr, VeskSystemRequirementsDialog::evaluate(spec(), machine));
        QTEST(rowTexts(dialog, "requirementLabel"), "titles");
        QTEST(rowTexts(dialog, "detailLabel"), "details");
        for (const VeskLabel* status : dialog.findChildren<VeskLabel*>("statusLabel"))
            QVERIFY(!status->pixmap().isNull());
        QVERIFY(!dialog.findChild<VeskLabel*>("appIconLabel")->pixmap().isNull());
        QVERIFY(!dialog.testAttribute(Qt::WA_QuitOnClose));
    }

    void withoutAnApplicationIconTheCornerStaysEmpty()
    {
        QGuiApplication::setWindowIcon({});
        VeskSystemRequirementsSystemInfo machine = goodMachine();
        machine.ram = 12 * kGiB;
        const VeskSystemRequirementsDialog dialog(nullptr, VeskSystemRequirementsDialog::evaluate(spec(), machine));
        QVERIFY(dialog.findChild<VeskLabel*>("appIconLabel")->pixmap().isNull());
    }

    void learnMoreOpensThePageAndStays()
    {
        PageCatcher catcher;
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler("https"); });
        VeskSystemRequirementsSystemInfo machine = goodMachine();
        machine.ram = 12 * kGiB;
        for (const char* page : {"https://example.com/system requirements", ""}) {
            VeskSystemRequirementsSpec requirements = spec();
            requirements.learnMoreUrl = page;
            VeskSystemRequirementsDialog dialog(nullptr, VeskSystemRequirementsDialog::evaluate(requirements, machine));
            QVERIFY(Test::showAndActivate(dialog));
            QTest::mouseClick(dialog.findChild<VeskButton*>("learnMoreButton"), Qt::LeftButton);
            QVERIFY(dialog.isVisible());
        }
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl("https://example.com/system%20requirements")});
    }

    void theButtonRowTakesEachSideFromTheStyle()
    {
        QApplication::setStyle(new UnevenMargins);
        const auto restore = qScopeGuard([] { Test::applyTheme(); });
        VeskSystemRequirementsSystemInfo machine = goodMachine();
        machine.ram = 12 * kGiB;
        const VeskSystemRequirementsDialog dialog(nullptr, VeskSystemRequirementsDialog::evaluate(spec(), machine));
        const QMargins expected(UnevenMargins::kMargins.left(), 0, UnevenMargins::kMargins.right(),
                                UnevenMargins::kMargins.bottom());
        QCOMPARE(dialog.findChild<QLayout*>("buttonLayout")->contentsMargins(), expected);
    }

    void aHostsCloseQuits()
    {
        VeskSystemRequirementsSystemInfo machine = goodMachine();
        machine.ram = 12 * kGiB;
        const auto result = check(machine, false, [](QDialog& ioDialog) { ioDialog.close(); });
        QCOMPARE(result.action, Quit);
        QVERIFY(!result.dontShowAgain);
    }
};

} // namespace

VX_TEST_SUITE(VeskSystemRequirementsDialogTest)
#include "VeskSystemRequirementsDialogTest.moc"
