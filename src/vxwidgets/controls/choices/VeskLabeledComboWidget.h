/*
 * Wraps a label and a combo box so that callers can treat the pair as one combo box. The combo box
 * holds the items and the current choice; nothing is copied here, so the inline getters read the
 * live state of the children. The adding methods work out an index and end in the insert methods,
 * through which VeskModelComboWidget also builds its list. Both children must exist before an
 * inline method runs, since the pointers are used without a check.
 */
#pragma once

#include <vxwidgets/controls/choices/VeskComboBox.h>
#include <vxwidgets/controls/frames/VeskFrame.h>
#include <vxwidgets/controls/labels/VeskLabel.h>

/// A caption and a combo box in one rounded field, as tool option bars use them. It passes on the combo box's
/// interface and signals, and is always just as wide as the current choice needs.
class VXWIDGETS_EXPORT VeskLabeledComboWidget : public VeskFrame
{
    Q_OBJECT
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText)
    Q_PROPERTY(QString labelObjectName READ labelObjectName WRITE setLabelObjectName)

public:
    explicit VeskLabeledComboWidget(QWidget* inParent = nullptr);
    ~VeskLabeledComboWidget() override;

    // Gives access to what has no forwarder here: VeskModelComboWidget asks it for isSeparator().
    VeskComboBox* comboBox() const { return mComboBox; }
    VeskLabel* label() const { return mLabel; }

    QString labelText() const { return mLabel->text(); }
    void setLabelText(const QString& inText);
    // The name belongs to the inner label, not to this widget, so a style sheet can address the
    // caption by it.
    QString labelObjectName() const { return mLabel->objectName(); }
    void setLabelObjectName(const QString& inName) { mLabel->setObjectName(inName); }

    // Inserting at count() appends: with three rows, the new one gets index 3. Separators count as
    // rows too.
    void addItem(const QString& inText, const QVariant& inData = {}) { insertItem(count(), inText, inData); }
    void addItem(const QIcon& inIcon, const QString& inText, const QVariant& inData = {})
    {
        insertItem(count(), inIcon, inText, inData);
    }
    void addItems(const QList<QString>& inTexts) { insertItems(count(), inTexts); }
    // A null icon stands for no icon, so text-only items share the path of the icon overload.
    void insertItem(int inIndex, const QString& inText, const QVariant& inData = {})
    {
        insertItem(inIndex, QIcon(), inText, inData);
    }
    void insertItem(int inIndex, const QIcon& inIcon, const QString& inText, const QVariant& inData = {});
    void insertItems(int inIndex, const QList<QString>& inTexts);
    void insertSeparator(int inIndex);
    void removeItem(int inIndex);
    int count() const { return mComboBox->count(); }

    int currentIndex() const { return mComboBox->currentIndex(); }
    QString currentText() const { return mComboBox->currentText(); }
    QVariant currentData(int inRole = Qt::UserRole) const { return mComboBox->currentData(inRole); }

    QString itemText(int inIndex) const { return mComboBox->itemText(inIndex); }
    void setItemText(int inIndex, const QString& inText);
    QVariant itemData(int inIndex, int inRole = Qt::UserRole) const { return mComboBox->itemData(inIndex, inRole); }
    void setItemData(int inIndex, const QVariant& inValue, int inRole = Qt::UserRole)
    {
        mComboBox->setItemData(inIndex, inValue, inRole);
    }
    bool itemEnabled(int inIndex) const { return mComboBox->itemEnabled(inIndex); }
    void setItemEnabled(int inIndex, bool inEnabled) { mComboBox->setItemEnabled(inIndex, inEnabled); }

    // The default flags ask for the whole text in the same case, so "model" does not find "Model".
    int findText(const QString& inText, Qt::MatchFlags inFlags = Qt::MatchExactly | Qt::MatchCaseSensitive) const
    {
        return mComboBox->findText(inText, inFlags);
    }
    int findData(const QVariant& inValue, int inRole = Qt::UserRole,
                 Qt::MatchFlags inFlags = Qt::MatchExactly | Qt::MatchCaseSensitive) const
    {
        return mComboBox->findData(inValue, inRole, inFlags);
    }

    QString placeholderText() const { return mComboBox->placeholderText(); }
    void setPlaceholderText(const QString& inText);

    void setIconSize(const QSize& inSize);
    void setMaxCount(int inCount);
    void setMaxVisibleItems(int inCount);

    // This is the combo box's own model, so its rows are the ones that itemData() and
    // setCurrentIndex() take. VeskModelComboWidget::setSelector() relies on that.
    QAbstractItemModel* model() const { return mComboBox->model(); }
    QAbstractItemView* view() const { return mComboBox->view(); }
    void setView(QAbstractItemView* inView);

public Q_SLOTS:
    void clear();
    void clearEditText();
    void setCurrentIndex(int inIndex);
    void setCurrentIndexAndBlockSignals(int inIndex);
    void setCurrentText(const QString& inText);
    void setEditText(const QString& inText);

Q_SIGNALS:
    // These signals belong to this widget, so blocking its signals silences them without blocking
    // those of the combo box itself.
    void activated(int index);
    void currentIndexChanged(int index);
    void currentTextChanged(const QString& text);
    void editTextChanged(const QString& text);
    void highlighted(int index);
    void aboutToShowPopup();
    void showingPopup();
    void hidingPopup();

private:
    void relayout();

    VeskLabel* mLabel = nullptr;
    VeskComboBox* mComboBox = nullptr;
};
