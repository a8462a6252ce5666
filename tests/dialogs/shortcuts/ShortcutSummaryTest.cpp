/*
 * Follows the dialog's Summarize button from the click to the saved HTML page, or to the warning
 * when the page cannot be written. The click opens a modal file dialog with its own event loop, so
 * the answer is set up beforehand through whenModalShows. That callback picks the test's path and
 * accepts, and the file is read back after the click has returned.
 */
#include "ShortcutFixtures.h"

#include <support/ThemedSuite.h>

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/fields/VeskSearchEdit.h>
#include <vxwidgets/controls/windows/VeskMessageBox.h>
#include <vxwidgets/dialogs/IVXDialogSettings.h>
#include <vxwidgets/dialogs/shortcuts/VXShortcutsDlg.h>

#include <vxcore/platform/VXQtSysInfo.h>

#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTreeView>

using VX9::ShortcutKey;

namespace {

// Restores and saves nothing, so the dialog starts without stored state and leaves none behind.
struct NoSettings : IVXDialogSettings
{
    void restoreDialogSettings(QDialog*) override {}
    void saveDialogSettings(QDialog*) override {}
};

class ShortcutSummaryTest : public Test::ThemedSuite
{
    Q_OBJECT

    NoSettings mSettings;

    /// Clicks Summarize, and saves where inPath says; returns the file's text, empty when none was written.
    static QString summarize(VXShortcutsDlg& ioDialog, const QString& inPath)
    {
        bool asked = false;
        Test::whenModalShows<QFileDialog>([&](QFileDialog& ioFiles) {
            asked = true;
            ioFiles.selectFile(inPath);
            // QFileDialog declares accept() as protected, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(&ioFiles, "accept");
        });
        // The click returns only after the file dialog has closed, so the callback above can work
        // on this function's locals.
        ioDialog.findChild<VeskButton*>("mSummarizeButton")->click();
        if (!asked)
            return {};
        QFile file(inPath);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private Q_SLOTS:
    void writesEveryCommand_data()
    {
        QTest::addColumn<VXQtSysInfo::Platform>("platform");
        QTest::addColumn<QString>("stars");
        QTest::addColumn<QString>("rotate");
        QTest::addColumn<QString>("ampersand");
        // The Windows page spells stars and the degree sign as entities and leaves the ampersand
        // bare; the macOS page does the reverse. The closing "<" shows that the text ends right
        // after the stars.
        QTest::newRow("Windows") << VXQtSysInfo::Platform::Windows << "&#x2605;&#x2605;&#x2605;<"
                                 << "Rotate 90&deg; CW"
                                 << "Black & White";
        QTest::newRow("macOS") << VXQtSysInfo::Platform::Mac << "★★★<"
                               << "Rotate 90° CW"
                               << "Black &amp; White";
    }

    void writesEveryCommand()
    {
        QFETCH(VXQtSysInfo::Platform, platform);
        QFETCH(QString, stars);
        QFETCH(QString, rotate);
        QFETCH(QString, ampersand);
        // Declared first, so the commands and the dialog are made under the chosen platform and
        // destroyed before the override ends.
        const VXQtSysInfo::PlatformOverride system(platform);
        QList<Test::Command> commands = VXShortcutManager::builtInCommands();
        commands.append({Test::Group::PhotoMenu, ShortcutKey::FirstHostCommand, "Black & White", {}});
        const Test::ScopedCommands scoped(commands);
        // The title names the host, whatever it is called.
        const QString hostName = QGuiApplication::applicationDisplayName();
        const auto restoreName = qScopeGuard([&] { QGuiApplication::setApplicationDisplayName(hostName); });
        QGuiApplication::setApplicationDisplayName("Brightwater Photo");
        VXShortcutsDlg dialog(&mSettings);
        // The search narrows the tree and the next line folds it. The page must still list the
        // commands that are out of sight.
        dialog.findChild<VeskSearchEdit*>()->setText("crop");
        dialog.findChild<QTreeView*>()->collapseAll();

        const QTemporaryDir folder;
        const QString html = summarize(dialog, folder.filePath("summary.html"));
        QVERIFY2(html.contains(QRegularExpression(">Brightwater Photo Keyboard Shortcuts<")),
                 qPrintable(html.left(2000)));
        QVERIFY(html.contains(stars));
        QVERIFY(html.contains(rotate));
        QVERIFY(html.contains(ampersand));
        for (const auto& command : std::as_const(commands)) {
            // Those that an HTML page spells differently are looked at above.
            const bool replaced = command.group == Test::Group::RatingsMenu || command.text.startsWith("Rotate");
            // Commands without a text have no row to look for, and the page writes texts without
            // their three dots.
            if (!command.text.isEmpty() && !command.text.contains('&') && !replaced)
                QVERIFY2(html.contains(QString(command.text).remove("...")), qPrintable(command.text));
        }
        // A command without a shortcut keeps its cell with a space, and groups stand in bold.
        QVERIFY(html.contains(
            QRegularExpression("Flip Horizontal(</span>)?</p></td>\\s*<td>\\s*<p[^>]*>(<span[^>]*>)? (</span>)?</p>")));
        QVERIFY(html.contains(QRegularExpression("font-weight:700;\">Tools<")));
    }

    void reportsAFileThatCannotBeWritten()
    {
        const Test::ScopedCommands scoped;
        VXShortcutsDlg dialog(&mSettings);
        const QTemporaryDir folder;
        // The folder "missing" is never made, so the file cannot be opened for writing. The tags
        // in the name would vanish from the warning if the box took its text for rich text.
        const QString path = folder.filePath("missing/<b>summary</b>.html");
        QString warning;
        Test::whenModalShows<VeskMessageBox>([&](VeskMessageBox& ioBox) {
            warning = ioBox.text();
            QCOMPARE(ioBox.textFormat(), Qt::PlainText);
            ioBox.button(QMessageBox::Ok)->click();
        });
        // Two callbacks wait during this click, one for the warning box and one for the file
        // dialog. Each acts on its own type of window only, so the one set up first does not catch
        // the other's.
        summarize(dialog, path);
        // The box may also show after the click has returned, so the event loop gets time to run.
        QTRY_VERIFY(!warning.isEmpty());
        QVERIFY(warning.contains(QDir::toNativeSeparators(path)));
        QVERIFY(!QFile::exists(path));
    }
};

} // namespace

VX_TEST_SUITE(ShortcutSummaryTest)
#include "ShortcutSummaryTest.moc"
