/*
 * Tests the batch save dialog: the settings it stores, the folder choosers it opens, the quality
 * slider tied to JPEG, the order of its buttons and the way it ends. setUp() makes a visible main
 * window as parent, and the dialogs live on the stack of their test. Calls that block in a modal
 * loop are driven from inside: a ModalScript answers a folder chooser, and a zero timer acts on
 * the dialog once exec() is running. Both must therefore be set up before the blocking call.
 */
#include <support/Input.h>
#include <support/ModalScript.h>
#include <support/ThemedSuite.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/choices/VeskComboBox.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/dialogs/common/VXBatchSaveDlg.h>
#include <vxwidgets/panes/windows/VeskModalBackground.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

namespace {

// Looks through the top-level windows of the whole application rather than below one parent, so a
// layer left by any dialog is found. Hidden layers do not count.
QList<VeskModalBackground*> visibleBackgrounds()
{
    QList<VeskModalBackground*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* background = qobject_cast<VeskModalBackground*>(window); background && background->isVisible())
            found << background;
    }
    return found;
}

class BatchSaveDialogTest : public Test::ThemedSuite
{
    Q_OBJECT

    void setUp() override
    {
        mWindow = std::make_unique<QMainWindow>();
        mWindow->setGeometry(60, 40, 600, 420);
        QVERIFY(Test::showAndActivate(*mWindow));
    }

    void tearDown() override { mWindow.reset(); }

    std::unique_ptr<QMainWindow> mWindow;

private Q_SLOTS:
    void formatTypeTravelsInVariantsAndStreams()
    {
        const QVariant variant = QVariant::fromValue(kVXImageFormatJXL);
        // Looking a type up by its string succeeds only if it is registered under exactly this
        // name, which code that handles types by name depends on.
        QCOMPARE(QMetaType::fromName("VXImageFormatType"), QMetaType::fromType<VXImageFormatType>());
        QCOMPARE(variant.value<VXImageFormatType>(), kVXImageFormatJXL);

        QByteArray bytes;
        QDataStream(&bytes, QIODevice::WriteOnly) << kVXImageFormatPNG;
        VXImageFormatType read = kVXImageFormatUnknown;
        QDataStream in(bytes);
        in >> read;
        QCOMPARE(read, kVXImageFormatPNG);
        in >> read;
        // The stream held a single value, so the second read finds no data. It must leave the
        // variable as it was instead of writing some default into it.
        QCOMPARE(read, kVXImageFormatPNG);

        QString text;
        QDebug(&text) << kVXImageFormatTIFF << VXImageFormatType(99);
        // A known value prints its name, and one without a name prints its number, here 99. The
        // space after each entry, the last included, comes from QDebug, which adds one by default.
        QCOMPARE(text, "VXImageFormatType(TIFF) VXImageFormatType(99) ");
    }

    void keepsTheSettingsItIsGiven()
    {
        VXBatchSaveDlg dialog(mWindow.get());
        // Until a path is set, the getters return the placeholder shown in the label. A caller
        // must not take a non-empty path as proof that a folder was chosen.
        QCOMPARE(dialog.whichPhotosPath(), "<source path>");
        QCOMPARE(dialog.saveLocationPath(), "<target path>");
        QCOMPARE(dialog.fileType(), kVXImageFormatPhotoshop);
        QVERIFY(!dialog.includeSubfolders());

        dialog.setWhichPhotosPath("/photos/2024");
        dialog.setSaveLocationPath("/exports");
        dialog.setIncludeSubfolders(true);
        dialog.setJpegQuality(85);
        QCOMPARE(dialog.whichPhotosPath(), "/photos/2024");
        QCOMPARE(dialog.saveLocationPath(), "/exports");
        QVERIFY(dialog.includeSubfolders());
        QCOMPARE(dialog.jpegQuality(), 85);

        for (const auto type : {kVXImageFormatJPEG, kVXImageFormatJXL, kVXImageFormatTIFF, kVXImageFormatPNG}) {
            dialog.setFileType(type);
            QCOMPARE(dialog.fileType(), type);
        }
        // This value does not come back as it was given: the dialog reports Photoshop, and the
        // list has to agree. The loop before it leaves PNG selected, so the call must really
        // change the selection rather than be ignored.
        dialog.setFileType(VXImageFormatType(5));
        QCOMPARE(dialog.fileType(), kVXImageFormatPhotoshop);
        QCOMPARE(dialog.findChild<VeskComboBox*>("fileTypeComboBox")->currentText(), "Photoshop");
        for (const char* step : {"oneLabel", "twoLabel", "threeLabel"})
            QCOMPARE(dialog.findChild<QLabel*>(step)->font().pointSize(), VeskFont::extraLargeFont().pointSize());
    }

    // Until a folder is set or chosen, the chooser starts where one without a folder does, and offers no folder named
    // after the placeholder; a cancelled chooser changes nothing.
    void choosesAFolderFromWhereThePathIs_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("setFirst");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("source, none yet") << "whichPhotosButton"
                                          << "whichPhotosPathLabel" << false << true;
        QTest::newRow("target, none yet, cancelled") << "saveLocationButton"
                                                     << "saveLocationPathLabel" << false << false;
        QTest::newRow("source, set") << "whichPhotosButton"
                                     << "whichPhotosPathLabel" << true << true;
        QTest::newRow("target, set, cancelled") << "saveLocationButton"
                                                << "saveLocationPathLabel" << true << false;
    }

    void choosesAFolderFromWhereThePathIs()
    {
        QFETCH(QString, button);
        QFETCH(QString, label);
        QFETCH(bool, setFirst);
        QFETCH(bool, accepted);
        const QTemporaryDir root;
        const QString set = root.filePath("set");
        const QString picked = root.filePath("picked");
        QVERIFY(QDir().mkpath(set) && QDir().mkpath(picked));
        // Where a chooser given no folder starts.
        QString unnamedStart;
        {
            // Learns the starting folder by asking a chooser that was given none, as that folder
            // depends on the system and on earlier choosers. The block ends this script before the
            // second one is created.
            Test::ModalScript script;
            script.on<QFileDialog>([&](QFileDialog* ioChooser) {
                unnamedStart = ioChooser->directory().absolutePath();
                ioChooser->reject();
            });
            QFileDialog::getExistingDirectory(mWindow.get(), {}, {}, QFileDialog::ShowDirsOnly);
            QVERIFY(script.isDone());
        }

        VXBatchSaveDlg dialog(mWindow.get());
        auto* path = dialog.findChild<VeskLabel*>(label);
        // Read before any path is set, while the label still holds its placeholder; afterwards
        // that text could no longer be had from the label.
        const QString placeholder = path->text();
        if (setFirst) {
            // Both paths get the same folder, so the row can test either button without a branch
            // here.
            dialog.setWhichPhotosPath(set);
            dialog.setSaveLocationPath(set);
        }
        QVERIFY(Test::showAndActivate(dialog));
        QString startedIn;
        QStringList offered;
        Test::ModalScript script;
        // The handler has to be in place before the click, because the click does not return until
        // the chooser has closed. It notes where the chooser started and what it offered before
        // changing anything in it.
        script.on<QFileDialog>([&](QFileDialog* ioChooser) {
            startedIn = ioChooser->directory().absolutePath();
            offered = ioChooser->selectedFiles();
            if (!accepted) {
                ioChooser->reject();
                return;
            }
            ioChooser->setDirectory(picked);
            // With no name in the field, a chooser for directories returns the directory it is in,
            // here the picked one. A name left over would be taken as the choice instead. accept()
            // is protected in QFileDialog, so it is called by name through the meta object.
            ioChooser->findChild<QLineEdit*>("fileNameEdit")->clear();
            QMetaObject::invokeMethod(ioChooser, "accept");
        });
        dialog.findChild<VeskButton*>(button)->click();
        QVERIFY(script.isDone());
        QVERIFY2(script.unexpected().isEmpty(), qPrintable(script.unexpected().join(", ")));

        QCOMPARE(startedIn, setFirst ? set : unnamedStart);
        for (const QString& file : std::as_const(offered))
            QVERIFY2(!file.contains(placeholder), qPrintable(file));
        // An accepted chooser wins, then a path set earlier, then the placeholder. The four rows
        // thus expect picked, placeholder, picked and set, in that order; the second and fourth
        // show that cancelling changes nothing.
        const QString expected = accepted ? picked : setFirst ? set : placeholder;
        QCOMPARE(path->text(), expected);
        QCOMPARE(label == "whichPhotosPathLabel" ? dialog.whichPhotosPath() : dialog.saveLocationPath(), expected);
    }

    void showsTheQualityForJpegOnly()
    {
        VXBatchSaveDlg dialog(mWindow.get());
        auto* slider = dialog.findChild<VeskHSliderEditWidget*>("jpegQualitySlider");
        auto* list = dialog.findChild<VeskComboBox*>("fileTypeComboBox");
        dialog.setFileType(kVXImageFormatJPEG);
        QVERIFY(Test::showAndActivate(dialog));
        QVERIFY(slider->isVisible());
        QVERIFY(slider->geometry().top() > list->geometry().bottom());
        const int tall = dialog.height();

        list->setCurrentIndex(list->findText("TIFF"));
        QVERIFY(!slider->isVisible());
        // The slider disappears at once, but the dialog shrinks only when later layout events are
        // handled, so the height is polled.
        QTRY_VERIFY(dialog.height() < tall);
        list->setCurrentIndex(list->findText("JPEG"));
        QVERIFY(slider->isVisible());

        // Between two runs, as a host that reuses the dialog does.
        dialog.hide();
        // The type changes while the dialog is hidden, when isVisible() is false for every child.
        // The slider can be judged only after the next show(), which must bring it back for JPEG
        // and for no other type tried here.
        dialog.setFileType(kVXImageFormatTIFF);
        dialog.show();
        QVERIFY(!slider->isVisible());
        dialog.hide();
        dialog.setFileType(kVXImageFormatJPEG);
        dialog.show();
        QVERIFY(slider->isVisible());
    }

    void putsTheConfirmingButtonWhereTheSystemDoes_data()
    {
        QTest::addColumn<VXQtSysInfo::Platform>("platform");
        QTest::addColumn<bool>("okFirst");
        QTest::newRow("windows and linux") << VXQtSysInfo::Platform::Windows << true;
        QTest::newRow("mac") << VXQtSysInfo::Platform::Mac << false;
    }

    void putsTheConfirmingButtonWhereTheSystemDoes()
    {
        QFETCH(VXQtSysInfo::Platform, platform);
        QFETCH(bool, okFirst);
        // Made before the dialog, so that the dialog is built and shown under the chosen platform,
        // and kept alive until after the dialog is destroyed.
        const VXQtSysInfo::PlatformOverride override(platform);
        VXBatchSaveDlg dialog(mWindow.get());
        QVERIFY(Test::showAndActivate(dialog));
        const auto* ok = dialog.findChild<VeskButton*>("okButton");
        const auto* cancel = dialog.findChild<VeskButton*>("cancelButton");
        // The left button has the smaller x. The confirming one is expected on the left in the
        // Windows row and on the right in the Mac row.
        QCOMPARE(ok->x() < cancel->x(), okFirst);
        QCOMPARE(ok->width(), cancel->width());
    }

    void endsAsItsButtonsSayAndTakesTheDimmingAlong_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("ok") << "okButton" << int(QDialog::Accepted);
        QTest::newRow("cancel") << "cancelButton" << int(QDialog::Rejected);
        // This row closes the native window, as the window system would, and the next calls
        // close() on the dialog itself. Both must end exec() with Rejected, just as the cancel
        // button does.
        QTest::newRow("its window") << "close" << int(QDialog::Rejected);
        QTest::newRow("host") << "host" << int(QDialog::Rejected);
    }

    void endsAsItsButtonsSayAndTakesTheDimmingAlong()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        VXBatchSaveDlg dialog(mWindow.get());
        int dimmed = 0;
        // exec() blocks, so the action is queued beforehand and runs as soon as the dialog's event
        // loop turns. The layers are counted first, since each of the actions ends the dialog and
        // should take its layer along.
        QTimer::singleShot(0, &dialog, [&] {
            dimmed = int(visibleBackgrounds().size());
            if (how == "close")
                dialog.windowHandle()->close();
            else if (how == "host")
                dialog.close();
            else
                QTest::mouseClick(dialog.findChild<VeskButton*>(how), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), result);
        // Compared out here because a failed QCOMPARE merely returns from the function it stands
        // in; inside the lambda it would skip the closing action and leave exec() waiting.
        QCOMPARE(dimmed, 1);
        QVERIFY(visibleBackgrounds().isEmpty());
    }

    // Return confirms the settings from every field; it never opens a folder chooser.
    void returnPressesOkWhereverTheFocusIs_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("subfolders") << "includeSubfoldersCheckBox";
        QTest::newRow("file type") << "fileTypeComboBox";
    }

    void returnPressesOkWhereverTheFocusIs()
    {
        QFETCH(QString, field);
        VXBatchSaveDlg dialog(mWindow.get());
        // No handler is registered, since no chooser is expected. One opened by Return would show
        // up in unexpected(), which is checked at the end.
        const Test::ModalScript script;
        // Focus is set explicitly, so the key reaches the field of the row and not whichever
        // widget the dialog focused by itself. If Return did not close the dialog, reject() ends
        // exec() with the wrong result, so the test fails instead of hanging.
        QTimer::singleShot(0, &dialog, [&] {
            auto* widget = dialog.findChild<QWidget*>(field);
            widget->setFocus();
            QTest::keyClick(widget, Qt::Key_Return);
            // Whatever Return pressed has ended by now; a dialog still open was not confirmed.
            if (dialog.isVisible())
                dialog.reject();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY2(script.unexpected().isEmpty(), qPrintable(script.unexpected().join(", ")));
    }
};

} // namespace

VX_TEST_SUITE(BatchSaveDialogTest)
#include "BatchSaveDialogTest.moc"
