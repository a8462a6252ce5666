/*
 * Exercises the category dialogs, the preset combo box and the user preset dialog, the last of
 * these against a real VXPresetManager. Before a test the user data root is pointed at a folder of
 * the suite's own, so presets and categories are written there and can be read back. Dialogs that
 * run modally are steered by a ModalScript, whose steps are queued in the order in which windows
 * and message boxes will appear. The tests then compare the return value, the box texts, the
 * caller's preset and the stored files.
 */
#include <support/Input.h>
#include <support/ModalScript.h>
#include <support/PhotoFolder.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/presets/dialogs/VeskCategoryCreateDialog.h>
#include <vxwidgets/presets/dialogs/VeskCategorySelectDialog.h>
#include <vxwidgets/presets/dialogs/VeskPresetComboBox.h>
#include <vxwidgets/presets/dialogs/VeskUserPresetDialog.h>

#include <vxcore/base/VXQtStringUtils.h>
#include <vxcore/catalogue/VXQtPathUtils.h>
#include <vxcore/platform/VXProduct.h>
#include <vxcore/presets/VXPresetManager.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

using namespace Test;

// Turns the core's string type into a QString, so that failed comparisons print readable text.
QString text(const VXString& inString)
{
    return VXQtStringUtils::createQStringFromCFStringRef(inString.toCFString());
}

QStringList entries(const QComboBox* inCombo)
{
    QStringList out;
    for (int index = 0; index < inCombo->count(); ++index)
        out << inCombo->itemText(index);
    return out;
}

/// Types a category name into the create dialog and confirms, or cancels without one.
std::function<void(VeskCategoryCreateDialog*)> typeCategory(const QString& inName)
{
    // A null name means cancel, whereas an empty but non-null one would be confirmed.
    // typeCategory({}) passes a null string and so cancels.
    return [inName](VeskCategoryCreateDialog* inDialog) {
        if (inName.isNull()) {
            inDialog->reject();
            return;
        }
        // Sets the text directly instead of typing it, as these steps are about what follows the
        // dialog and not about its field.
        inDialog->findChild<QLineEdit*>("mCategory")->setText(inName);
        inDialog->accept();
    };
}

class FilePresetDialogsTest : public ThemedSuite
{
    Q_OBJECT

    void setUp() override
    {
        mRoot = std::make_unique<PhotoFolder>();
        // The root must be set before the manager is made and used, so that its files land below
        // mRoot.
        VXQtPathUtils::setUserAppDataRoot(mRoot->path().text());
        mManager = makeRef<VXPresetManager>(QString(kVXProductHalvenor->value));
    }
    void tearDown() override
    {
        // The global root is cleared before the folder is let go, so that it does not go on naming
        // a folder the suite has given up.
        VXQtPathUtils::setUserAppDataRoot({});
        mRoot.reset();
    }

    // The manager stores categories in the order given here; the dialog is expected to sort them
    // itself.
    void addCategories(const QStringList& inNames)
    {
        for (const QString& name : inNames)
            mManager->addCategory(VXString(name));
    }

    // Owns the folder that the user data root points to while a test runs.
    std::unique_ptr<PhotoFolder> mRoot;
    VXRef<VXPresetManager> mManager;

private Q_SLOTS:
    // Typed text loses the characters that file names cannot hold, and a leading dot, so
    // ".a/b:c*d?e\"f" ends as "abcdef". A dot at the end is accepted, as "con." shows, and Cancel
    // does not clear the text.
    void theCreateDialogTakesFileNames()
    {
        VeskCategoryCreateDialog dialog;
        QVERIFY(showAndActivate(dialog));
        auto* field = dialog.findChild<QLineEdit*>("mCategory");
        QTest::keyClicks(field, ".a/b:c*d?e\"f");
        QCOMPARE(field->text(), "abcdef");
        field->clear();
        QTest::keyClicks(field, QString(61, u'x'));
        QCOMPARE(field->text().size(), 60);
        field->setText("con");
        QTest::keyClick(field, Qt::Key_Period);
        QCOMPARE(dialog.newCategory(), "con.");
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.newCategory(), "con.");
    }

    // Turns the wheel over the box once before it is given the focus and once after, in opposite
    // directions. The middle entry is current, so a step either way would be possible, yet index 1
    // must stay. The keyboard still works: Down moves from 1 to 2.
    void theComboBoxIgnoresTheWheel()
    {
        QScrollArea area;
        auto* page = new QWidget;
        // Much taller than the 200 pixel area, so that there is something to scroll.
        page->setMinimumHeight(2000);
        auto* combo = new VeskPresetComboBox(page);
        combo->addItems({"Film", "Portraits", "Travel"});
        combo->setCurrentIndex(1);
        // The area takes ownership of the page, and the page owns the combo box.
        area.setWidget(page);
        area.resize(200, 200);
        QVERIFY(showAndActivate(area));
        turnWheel(combo, -3);
        combo->setFocus();
        turnWheel(combo, 3);
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(area.verticalScrollBar()->value(), 0);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), 2);
    }

    void theSelectDialogOffersAndMakesCategories()
    {
        // Declared ahead of the dialog because its callbacks refer to these two lists and read
        // them again after each creation.
        QStringList categories{"Film", "Recently Used", "Portraits", "Recently Used"};
        QStringList created;
        VeskCategorySelectDialogCallbacks callbacks{
            [&categories](const QString& inName) { return categories.contains(inName); },
            [&categories, &created](const QString& inName) {
                created << inName;
                // "Lost" stands for a name whose creation does not succeed: it is recorded in
                // created but never listed.
                if (!categories.contains(inName) && inName != "Lost")
                    categories << inName;
            },
            [&categories] { return categories; }};
        VeskCategorySelectDialog dialog(nullptr, callbacks);
        auto* combo = dialog.findChild<QComboBox*>("mCategory");
        // The repeated "Recently Used" appears once, at its last position, behind "Portraits".
        QCOMPARE(entries(combo), (QStringList{"Select a Category Below", "Add New Category...", "", "Film", "Portraits",
                                              "Recently Used"}));
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(dialog.category(), "");

        // Each switch to index 1 uses up one create step, and the one for "Film" also uses up the
        // No. The steps must therefore stay in the order of the four switches below.
        ModalScript script;
        // Cancelling goes back to the earlier choice; a name that exists is asked about and chosen either way.
        script.on<VeskCategoryCreateDialog>(typeCategory({}))
            .on<VeskCategoryCreateDialog>(typeCategory("Film"))
            .answer(QMessageBox::No)
            .on<VeskCategoryCreateDialog>(typeCategory("Travel"))
            .on<VeskCategoryCreateDialog>(typeCategory("Lost"));
        // Index 4 is "Portraits", behind three fixed entries and "Film". It is the choice that the
        // cancelled dialog must bring back.
        combo->setCurrentIndex(4);
        combo->setCurrentIndex(1);
        QCOMPARE(combo->currentText(), "Portraits");
        combo->setCurrentIndex(1);
        QCOMPARE(combo->currentText(), "Film");
        combo->setCurrentIndex(1);
        QCOMPARE(dialog.category(), "Travel");
        // A category that the callbacks then do not list leaves the placeholder.
        combo->setCurrentIndex(1);
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(script.isDone());
        QCOMPARE(script.boxTexts(), QStringList{"The category already exists. Overwrite it?"});
        // "Film" is missing because the overwrite was declined; the cancelled dialog asked for
        // nothing either.
        QCOMPARE(created, (QStringList{"Travel", "Lost"}));

        // OK is silent until a category is chosen.
        dialog.show();
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(dialog.isVisible());
        // Looked up by text, since the list has grown and fixed indexes no longer say which
        // category is meant.
        combo->setCurrentIndex(combo->findText("Travel"));
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // The offered list is sorted without regard to case and with numbers by value, so "film 2"
    // comes before "Film 10". "Recently Used" is never offered, and "Favorites" only when a preset
    // opened from there is being edited.
    void theUserPresetDialogOffersTheCategories_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("chosen");
        const QStringList some{"Add New Category...", "", "film 2", "Film 10"};
        // Without an opening category the first real one is chosen.
        QTest::newRow("new") << "" << false << some << "film 2";
        QTest::newRow("edit") << "Film 10" << true << some << "Film 10";
        QTest::newRow("edit a favourite")
            << "Favorites" << true << QStringList{"Add New Category...", "", "Favorites", "film 2", "Film 10"}
            << "Favorites";
        // A new preset started from "Favorites" has no category to fall back on, so the choice
        // stays empty.
        QTest::newRow("favourites elsewhere") << "Favorites" << false << some << "";
    }

    void theUserPresetDialogOffersTheCategories()
    {
        QFETCH(QString, opened);
        QFETCH(bool, edit);
        QFETCH(QStringList, offered);
        QFETCH(QString, chosen);
        addCategories({"Film 10", "Favorites", "film 2", "Recently Used"});
        VXPreset preset;
        preset.setName(VXString("Warm"));
        preset.setAuthor(VXString("Sam"));
        preset.setDescription(VXString("Soft light"));
        VeskUserPresetDialog dialog(nullptr, &preset, mManager.get(), opened, edit);
        auto* combo = dialog.findChild<QComboBox*>("mCategory");
        QCOMPARE(entries(combo), offered);
        QCOMPARE(combo->currentText(), chosen);
        // The fields depend on the opening category and not on the edit flag: with "Favorites" and
        // no edit they are filled although the title says "New Preset".
        QCOMPARE(dialog.findChild<QLineEdit*>("mPresetName")->text(), opened.isEmpty() ? "" : "Warm");
        QCOMPARE(dialog.findChild<QLineEdit*>("mAuthor")->text(), opened.isEmpty() ? "" : "Sam");
        QCOMPARE(dialog.windowTitle(), edit ? "Edit Preset" : "New Preset");
    }

    // An answer of 0 means that no overwrite question is expected. "said" holds the box texts in
    // order, and "saved" tells whether the dialog ends by itself.
    void theUserPresetDialogSavesOnlyWhenItCan_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<bool>("saved");
        const QString exists = "The preset already exists. Overwrite it?";
        QTest::newRow("new") << "Cool"
                             << "Film" << 0 << QStringList{} << true;
        QTest::newRow("replaced") << "Warm"
                                  << "Film" << int(QMessageBox::Yes) << QStringList{exists} << true;
        QTest::newRow("kept") << "Warm"
                              << "Film" << int(QMessageBox::No) << QStringList{exists} << false;
        // The name is saved as typed, spaces and all.
        QTest::newRow("spaces") << "   "
                                << "Film" << 0 << QStringList{} << true;
        QTest::newRow("no name") << ""
                                 << "Film" << 0 << QStringList{"Failed to save preset. Invalid preset name."} << false;
        // The empty category is turned into one that the manager does not have, which leaves the
        // combo box without a choice.
        QTest::newRow("no category") << "Cool"
                                     << "" << 0 << QStringList{"Failed to save preset. No category selected."} << false;
        // A folder in the way of the file, which no save can replace.
        QTest::newRow("cannot be written")
            << "Blocked"
            << "Film" << int(QMessageBox::Yes)
            << QStringList{exists, "Failed to save preset. The preset could not be written."} << false;
    }

    void theUserPresetDialogSavesOnlyWhenItCan()
    {
        QFETCH(QString, name);
        QFETCH(QString, category);
        QFETCH(int, answer);
        QFETCH(QStringList, said);
        QFETCH(bool, saved);
        addCategories({"Film"});
        // The preset in the way, with an exposure of 1. The edited one has 2, so the stored value
        // tells which of them is on disk.
        VXPreset old;
        old.setName(VXString("Warm"));
        old.setSettings({{"Exposure", 1}});
        mManager->savePreset(VXString("Film"), old);
        // Adding a file beneath it makes "Blocked.vxpreset" a folder. The preset then counts as
        // existing, but writing it fails even after Yes.
        mRoot->addFile("Halvenor/Presets/Film/Blocked.vxpreset/inside");

        VXPreset preset;
        preset.setName(VXString("Original"));
        preset.setSettings({{"Exposure", 2}});
        VeskUserPresetDialog dialog(nullptr, &preset, mManager.get(), category.isEmpty() ? "None" : category, true);
        dialog.findChild<QLineEdit*>("mPresetName")->setText(name);
        dialog.findChild<QLineEdit*>("mAuthor")->setText("Sam");
        dialog.findChild<QPlainTextEdit*>("mDescription")->setPlainText("Soft light");

        ModalScript script;
        script.on<VeskUserPresetDialog>([](VeskUserPresetDialog* inDialog) {
            inDialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        // Only the first box can be the overwrite question, so it alone gets the row's answer; the
        // others are messages closed with OK. For "Blocked" the answers are Yes, then OK.
        for (int i = 0; i < said.size(); ++i)
            script.answer(i == 0 && answer ? QMessageBox::StandardButton(answer) : QMessageBox::Ok);
        // A refused save leaves the dialog open, and without this step exec() would not return.
        if (!saved)
            script.on<VeskUserPresetDialog>([](VeskUserPresetDialog* inDialog) { inDialog->close(); });
        // Announced before exec(), because the error is logged while the dialog runs.
        if (name == "Blocked")
            expectLoggedError(kVXErrorWriteFailed);
        // The dialog returns 0 for saved and 1 for turned away, the reverse of QDialog's Accepted
        // and Rejected.
        QCOMPARE(dialog.exec(), saved ? 0 : 1);
        QCOMPARE(script.boxTexts(), said);
        QCOMPARE(script.unexpected(), QStringList());

        // The caller's preset changes with the file and only then.
        QCOMPARE(text(preset.name()), saved ? name : "Original");
        QCOMPARE(text(preset.author()), saved ? "Sam" : "");
        VXPreset stored;
        QCOMPARE(mManager->loadPreset(VXString("Film"), VXString("Warm"), stored), kVXSuccess);
        // Reads 2 only in the "replaced" row. When the overwrite is declined, or another name is
        // used, "Warm" keeps its 1.
        QCOMPARE(stored.settings()["Exposure"].toInt(), name == "Warm" && saved ? 2 : 1);
        if (saved) {
            // Read back under the name as typed, which in the "spaces" row is three blanks.
            QCOMPARE(mManager->loadPreset(VXString("Film"), VXString(name), stored), kVXSuccess);
            QCOMPARE(text(stored.description()), "Soft light");
            QCOMPARE(dialog.categoryName(), "Film");
        }
    }

    // The nine path and wildcard characters are dropped as they are typed, while letters and the
    // space stay.
    void theUserPresetNameTakesNoCharacterOfPaths()
    {
        VXPreset preset;
        VeskUserPresetDialog dialog(nullptr, &preset, mManager.get(), {}, false);
        QVERIFY(showAndActivate(dialog));
        auto* field = dialog.findChild<QLineEdit*>("mPresetName");
        QTest::keyClicks(field, "a/b?c\\d:e*f|g<h>i\"j k");
        QCOMPARE(field->text(), "abcdefghij k");
    }

    // Return in this multi-line field confirms the dialog instead of starting a new line. No
    // category is chosen here, so the preset goes into "Film", the only one.
    void returnInTheDescriptionSaves()
    {
        addCategories({"Film"});
        VXPreset preset;
        VeskUserPresetDialog dialog(nullptr, &preset, mManager.get(), {}, false);
        dialog.findChild<QLineEdit*>("mPresetName")->setText("Cool");
        ModalScript script;
        script.on<VeskUserPresetDialog>([](VeskUserPresetDialog* inDialog) {
            QTest::keyClick(inDialog->findChild<QPlainTextEdit*>("mDescription"), Qt::Key_Return);
        });
        QCOMPARE(dialog.exec(), 0);
        QVERIFY(script.isDone());
        QVERIFY(mManager->presetExists(VXString("Film"), VXString("Cool")));
    }

    // Runs through the outcomes of making a category: cancelled, existing and declined, different
    // in case only, and new. The dialog stays usable throughout and is finally run modally.
    void theUserPresetDialogMakesCategories()
    {
        addCategories({"Film", "Travel"});
        VXPreset preset;
        VeskUserPresetDialog dialog(nullptr, &preset, mManager.get(), "Travel", true);
        auto* combo = dialog.findChild<QComboBox*>("mCategory");
        QCOMPARE(combo->currentText(), "Travel");
        ModalScript script;
        // No answer follows "travel", as a name that differs only in case must not bring up the
        // overwrite question.
        script.on<VeskCategoryCreateDialog>(typeCategory({}))
            .on<VeskCategoryCreateDialog>(typeCategory("Film"))
            .answer(QMessageBox::No)
            .on<VeskCategoryCreateDialog>(typeCategory("travel"))
            .on<VeskCategoryCreateDialog>(typeCategory("Portraits"));
        // "Add New Category..." is at index 0 here, since this dialog has no heading above it as
        // the select dialog has.
        combo->setCurrentIndex(0);
        QCOMPARE(combo->currentText(), "Travel");
        // Declining to overwrite still chooses the category that is there.
        combo->setCurrentIndex(0);
        QCOMPARE(combo->currentText(), "Film");
        // A name that differs in case only is a folder of its own, and the look-up finds either.
        combo->setCurrentIndex(0);
        // Compared in lower case because either spelling may end up as the current one.
        QCOMPARE(combo->currentText().toLower(), "travel");
        QVERIFY(mManager->categoryExists(VXString("travel")));
        combo->setCurrentIndex(0);
        QCOMPARE(combo->currentText(), "Portraits");
        QVERIFY(mManager->categoryExists(VXString("Portraits")));
        QVERIFY(script.isDone());

        // Escape and the title bar both turn away with 1.
        for (const bool escape : {true, false}) {
            // A fresh step is queued for each run, as a step serves one window only.
            script.on<VeskUserPresetDialog>([escape](VeskUserPresetDialog* inDialog) {
                if (escape)
                    QTest::keyClick(inDialog, Qt::Key_Escape);
                else
                    inDialog->close();
            });
            QCOMPARE(dialog.exec(), 1);
        }
    }
};

} // namespace

// The include below brings in the moc output that a Q_OBJECT class defined in a source file needs.
VX_TEST_SUITE(FilePresetDialogsTest)
#include "FilePresetDialogsTest.moc"
