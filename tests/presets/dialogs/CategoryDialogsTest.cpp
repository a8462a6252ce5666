/*
 * Drives the two category dialogs through their own widgets and checks what they return and what
 * they ask of their callbacks. The select dialog gets its categories from a Categories object,
 * which also records each request to create one. Choosing the "Add New Category..." entry opens
 * the create dialog modally inside that call, so a test queues its ModalScript steps first and
 * then changes the combo box. When the change returns, the script must be done and the combo box
 * must show the outcome.
 */
#include <support/Input.h>
#include <support/ModalScript.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/presets/dialogs/VeskCategoryCreateDialog.h>
#include <vxwidgets/presets/dialogs/VeskCategorySelectDialog.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

/// The categories that a select dialog's callbacks reach, and what it asked of them.
struct Categories
{
    explicit Categories(QStringList inNames = {}, QStringList inRefused = {})
        : names(std::move(inNames))
        , refused(std::move(inRefused))
    {
    }

    // What the select dialog lists. It grows when a new name is created, and duplicates given at
    // the start are kept as they are.
    QStringList names;
    // Each request to create, in order, including those for names that exist or are refused.
    QStringList created;
    /// Names that creating does not add to the list, as a store that refuses them would.
    QStringList refused;

    // The callbacks are, in order, the look-up, the creation and the listing. They hold this, so
    // the object must stay where it is and outlive the dialog; the tests declare it before the
    // dialog, which is therefore destroyed first.
    VeskCategorySelectDialogCallbacks callbacks()
    {
        return {[this](const QString& inName) { return names.contains(inName); },
                [this](const QString& inName) {
                    // Recorded ahead of the check, so that a confirmed overwrite or a refused name
                    // shows up even though the list does not change.
                    created << inName;
                    if (!names.contains(inName) && !refused.contains(inName))
                        names << inName;
                },
                [this] { return names; }};
    }
};

// Finds the box by its object name, so renaming the widget in the dialog makes this return null.
QComboBox* comboOf(const QDialog& inDialog)
{
    return inDialog.findChild<QComboBox*>(QStringLiteral("mCategory"));
}

QStringList entries(const QComboBox* inCombo)
{
    QStringList texts;
    for (int index = 0; index < inCombo->count(); ++index)
        texts << inCombo->itemText(index);
    return texts;
}

// Works on a dialog that was never shown too, since click() needs only an enabled button.
void clickOk(const QDialog& inDialog)
{
    inDialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

/// Types a name into the create dialog that "Add New Category..." opens, and ends it with OK or Cancel.
std::function<void(VeskCategoryCreateDialog*)> typeAndEnd(const QString& inName, bool inAccept)
{
    // The name and the choice are captured by value because the step runs later, when the dialog
    // opens.
    return [inName, inAccept](VeskCategoryCreateDialog* inDialog) {
        // Key clicks pass through the field's own input checks, which setText() would partly
        // bypass.
        QTest::keyClicks(inDialog->findChild<QLineEdit*>(QStringLiteral("mCategory")), inName);
        inDialog->findChild<QDialogButtonBox*>()
            ->button(inAccept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
            ->click();
    };
}

} // namespace

class CategoryDialogsTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    // Pairs what is typed with what the field keeps. Forbidden characters are dropped one by one
    // while the rest stays, so "a:*|<>?\"b" becomes "ab".
    void createFieldRefusesWhatNoFolderCanBeNamed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("leading dot") << ".Looks"
                                     << "Looks";
        QTest::newRow("slash") << "Black/White"
                               << "BlackWhite";
        QTest::newRow("backslash") << "a\\b"
                                   << "ab";
        QTest::newRow("others") << "a:*|<>?\"b"
                                << "ab";
        // One character over the limit: the 61st is dropped and 60 remain.
        QTest::newRow("61 characters") << QString(61, u'x') << QString(60, u'x');
        QTest::newRow("trailing dot") << "Portraits."
                                      << "Portraits.";
        // A reserved device name, a trailing dot and outer spaces are left alone by the field, so
        // the dialog hands them on unchanged.
        QTest::newRow("reserved") << "con"
                                  << "con";
        QTest::newRow("spaces kept") << " Film "
                                     << " Film ";
    }

    void createFieldRefusesWhatNoFolderCanBeNamed()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        VeskCategoryCreateDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Create Category"));
        QVERIFY(Test::showAndActivate(dialog));
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("mCategory")), typed);
        // The text is compared before and after OK, which shows that accepting does not trim or
        // rewrite it.
        QCOMPARE(dialog.newCategory(), kept);
        clickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.newCategory(), kept);
    }

    void createCancelKeepsTheText()
    {
        // The Cancel button and the window's close button take different routes, but both must end
        // in Rejected with the text still readable.
        for (const bool viaCloseButton : {false, true}) {
            VeskCategoryCreateDialog dialog;
            Test::ModalScript script;
            script.on<VeskCategoryCreateDialog>([viaCloseButton](VeskCategoryCreateDialog* inDialog) {
                QTest::keyClicks(inDialog->findChild<QLineEdit*>(QStringLiteral("mCategory")), "Travel");
                if (viaCloseButton)
                    inDialog->close();
                else
                    inDialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
            });
            QCOMPARE(dialog.exec(), int(QDialog::Rejected));
            QVERIFY(script.isDone());
            QCOMPARE(dialog.newCategory(), QStringLiteral("Travel"));
        }
    }

    void selectListsTheCategoriesAfterThePlaceholders()
    {
        // "Recently Used" is given twice and listed once, at its last position: after "Film" and
        // before "Astro".
        Categories categories({"Recently Used", "Film", "Recently Used", "Astro"});
        VeskCategorySelectDialog dialog(nullptr, categories.callbacks());
        QComboBox* combo = comboOf(dialog);
        QCOMPARE(entries(combo), (QStringList{"Select a Category Below", "Add New Category...", QString(), "Film",
                                              "Recently Used", "Astro"}));
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(dialog.category(), QString());
        // The first entry is a heading, which the list does not let the user pick.
        QVERIFY(!(combo->model()->flags(combo->model()->index(0, 0)) & Qt::ItemIsSelectable));

        // Three fixed entries come first (heading, "Add New Category...", an empty one), so
        // categories start at index 3 and index 4 is "Recently Used".
        combo->setCurrentIndex(4);
        QCOMPARE(dialog.category(), QStringLiteral("Recently Used"));
        clickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void selectRefusesOkUntilACategoryIsChosen()
    {
        // With no categories only the three fixed entries are there, and OK must leave the dialog
        // open because none of them is a choice.
        Categories categories;
        VeskCategorySelectDialog dialog(nullptr, categories.callbacks());
        QCOMPARE(comboOf(dialog)->count(), 3);
        QVERIFY(Test::showAndActivate(dialog));
        clickOk(dialog);
        QVERIFY(dialog.isVisible());

        Test::ModalScript script;
        script.on<VeskCategoryCreateDialog>(typeAndEnd("Night", true));
        // Index 1 is "Add New Category...". Setting it runs the create dialog to its end before
        // returning, so the script has to be filled by now.
        comboOf(dialog)->setCurrentIndex(1);
        QVERIFY(script.isDone());
        QCOMPARE(categories.created, QStringList{"Night"});
        QCOMPARE(dialog.category(), QStringLiteral("Night"));
        clickOk(dialog);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // The index in "chosen" is set before the new category is abandoned. Index 4 is "Astro", as
    // "Film" sits at 3. From the heading at 0 the box moves on to the first category, "Film", and
    // returns to the heading only when the list is empty.
    void abandonedNewCategoryGoesBack_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("shown");
        QTest::newRow("cancelled, empty list") << QStringList{} << 0 << "Night" << false << "Select a Category Below";
        QTest::newRow("cancelled, list") << QStringList{"Film", "Astro"} << 0 << "Night" << false << "Film";
        QTest::newRow("cancelled after a choice") << QStringList{"Film", "Astro"} << 4 << "Night" << false << "Astro";
        // Confirming an empty name counts as giving up: nothing is created and the earlier choice
        // returns.
        QTest::newRow("empty name") << QStringList{"Film", "Astro"} << 4 << "" << true << "Astro";
    }

    void abandonedNewCategoryGoesBack()
    {
        QFETCH(QStringList, names);
        QFETCH(int, chosen);
        QFETCH(QString, typed);
        QFETCH(bool, accept);
        QFETCH(QString, shown);
        Categories categories(names);
        VeskCategorySelectDialog dialog(nullptr, categories.callbacks());
        // Index 0 is current already, so the rows with 0 change nothing here.
        comboOf(dialog)->setCurrentIndex(chosen);

        Test::ModalScript script;
        script.on<VeskCategoryCreateDialog>(typeAndEnd(typed, accept));
        comboOf(dialog)->setCurrentIndex(1);
        QVERIFY(script.isDone());
        QCOMPARE(comboOf(dialog)->currentText(), shown);
        QVERIFY(categories.created.isEmpty());
    }

    void existingCategoryIsOverwrittenOnlyWhenConfirmed_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("created");
        QTest::newRow("yes") << int(QMessageBox::Yes) << QStringList{"Astro"};
        QTest::newRow("no") << int(QMessageBox::No) << QStringList{};
    }

    void existingCategoryIsOverwrittenOnlyWhenConfirmed()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, created);
        Categories categories({"Film", "Astro"});
        VeskCategorySelectDialog dialog(nullptr, categories.callbacks());

        Test::ModalScript script;
        script.on<VeskCategoryCreateDialog>(typeAndEnd("Astro", true));
        // Queued behind the create dialog because the question comes up only after the existing
        // name is confirmed there.
        script.answer(QMessageBox::StandardButton(answer));
        comboOf(dialog)->setCurrentIndex(1);
        QVERIFY(script.isDone());
        QCOMPARE(script.boxTexts(), QStringList{"The category already exists. Overwrite it?"});
        // Yes asks the callback to create "Astro" again, while No never reaches it.
        QCOMPARE(categories.created, created);
        // Either way the existing category is the choice.
        QCOMPARE(dialog.category(), QStringLiteral("Astro"));
    }

    void createdNameThatIsNotListedLeavesThePlaceholder()
    {
        // "Refused" is asked for but never appears in the list, so the dialog cannot select it and
        // must fall back to the heading with an empty category.
        Categories categories({"Film"}, {"Refused"});
        VeskCategorySelectDialog dialog(nullptr, categories.callbacks());
        Test::ModalScript script;
        script.on<VeskCategoryCreateDialog>(typeAndEnd("Refused", true));
        comboOf(dialog)->setCurrentIndex(1);
        QVERIFY(script.isDone());
        QCOMPARE(categories.created, QStringList{"Refused"});
        QCOMPARE(comboOf(dialog)->currentIndex(), 0);
        QCOMPARE(dialog.category(), QString());
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file;
// without it the class would lack its meta-object code.
VX_TEST_SUITE(CategoryDialogsTest)
#include "CategoryDialogsTest.moc"
