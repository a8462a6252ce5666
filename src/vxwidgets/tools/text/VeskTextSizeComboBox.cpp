/*
 * Filters the keys of the editable size field and turns a typed number into a list entry. Digits
 * and a few editing keys go straight to the base class; Return, Enter and Escape first commit the
 * field through onEditingFinished().
 */
#include <vxwidgets/tools/text/VeskTextSizeComboBox.h>
#include <vxwidgets/tools/text/VeskTextToolEdit.h>

#include <QKeyEvent>
#include <QLineEdit>

VeskTextSizeComboBox::VeskTextSizeComboBox(QWidget* inParent)
    : VeskComboBox(inParent)
{
    setEditable(true);
    setProperty(kVeskOwnsTextToolKeyboardInput, true);
    setInsertPolicy(QComboBox::InsertAtBottom);
    // The field takes the keys, so it too keeps them from the text edit.
    if (QLineEdit* field = lineEdit())
        field->setProperty(kVeskOwnsTextToolKeyboardInput, true);
}

void VeskTextSizeComboBox::keyPressEvent(QKeyEvent* inEvent)
{
    const int key = inEvent->key();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Backspace || key == Qt::Key_Back
        || key == Qt::Key_Forward) {
        VeskComboBox::keyPressEvent(inEvent);
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        // Runs before the base class sees the key, so that the field already reads "18pt" and its
        // entry holds the number when QComboBox handles Return.
        onEditingFinished();
        VeskComboBox::keyPressEvent(inEvent);
        return;
    }
    inEvent->accept();
}

void VeskTextSizeComboBox::onEditingFinished()
{
    QLineEdit* field = lineEdit();
    if (!field)
        return;
    const QString suffix = QLatin1String(kVeskFontPointSuffix);
    QString text = field->text().toLower();
    if (text.endsWith(suffix))
        text.chop(suffix.size());
    // An empty or zero size is no size: the field goes back to the entry that is chosen.
    bool isNumber = false;
    // "18", "18PT" and "018" all give 18 and so "18pt"; "12.5" is not a whole number and is
    // dropped.
    const int points = text.toInt(&isNumber);
    if (!isNumber || points <= 0) {
        field->setText(itemText(currentIndex()));
        return;
    }
    text = QString::number(points) + suffix;
    field->setText(text);
    if (findText(text, Qt::MatchFixedString) < 0)
        insertItem(count(), QIcon(), text, points);
}

#include "moc_VeskTextSizeComboBox.cpp"
