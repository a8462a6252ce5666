#pragma once

#include <vxwidgets/controls/fields/VeskLineEdit.h>
#include <vxwidgets/controls/labels/VeskLabel.h>

/// A line edit with its caption above it, for narrow panels such as those of metadata.
class VXWIDGETS_EXPORT VeskIntegratedLineEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString label READ getLabel WRITE setLabel)
    Q_PROPERTY(VeskTextFieldKinds::BorderStyle borderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool excludeLocaleGroupSeparator READ excludeLocaleGroupSeparator WRITE setExcludeLocaleGroupSeparator)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)

public:
    explicit VeskIntegratedLineEdit(QWidget* inParent = nullptr);
    ~VeskIntegratedLineEdit() override;

    VeskLabel* label() const { return mLabel; }
    VeskLineEdit* lineedit() const { return mLineEdit; }
    operator VeskLineEdit*() const { return mLineEdit; }

    QString getLabel() const { return mLabel->text(); }
    void setLabel(const QString& inText) { mLabel->setText(inText); }

    QString text() const { return mLineEdit->text(); }
    void setText(const QString& inText) { mLineEdit->setText(inText); }

    QString placeholderText() const { return mLineEdit->placeholderText(); }
    void setPlaceholderText(const QString& inText) { mLineEdit->setPlaceholderText(inText); }

    bool isReadOnly() const { return mLineEdit->isReadOnly(); }
    void setReadOnly(bool inReadOnly) { mLineEdit->setReadOnly(inReadOnly); }

    VeskLineEditBase::BorderStyle borderStyle() const { return mLineEdit->borderStyle(); }
    void setBorderStyle(VeskLineEditBase::BorderStyle inStyle) { mLineEdit->setBorderStyle(inStyle); }

    bool excludeLocaleGroupSeparator() const { return mLineEdit->excludeLocaleGroupSeparator(); }
    void setExcludeLocaleGroupSeparator(bool inExclude) { mLineEdit->setIgnoreLocaleSeparator(inExclude); }

Q_SIGNALS:
    void editingFinished();

private:
    VeskLabel* mLabel = nullptr;
    VeskLineEdit* mLineEdit = nullptr;
};
