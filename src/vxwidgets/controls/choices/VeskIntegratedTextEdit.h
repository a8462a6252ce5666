#pragma once

#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/text/VeskTextEdit.h>

/// A field of several lines with its caption above it: the taller twin of VeskIntegratedLineEdit.
class VXWIDGETS_EXPORT VeskIntegratedTextEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString label READ getLabel WRITE setLabel)
    Q_PROPERTY(VeskTextFieldKinds::BorderStyle borderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)

public:
    explicit VeskIntegratedTextEdit(QWidget* inParent = nullptr);
    ~VeskIntegratedTextEdit() override;

    VeskLabel* label() const { return mLabel; }
    VeskTextEdit* textedit() const { return mTextEdit; }

    QString getLabel() const { return mLabel->text(); }
    void setLabel(const QString& inText) { mLabel->setText(inText); }

    /// Always plain, although setText() takes rich text too. For text from outside, use the editor's setPlainText().
    QString text() const { return mTextEdit->toPlainText(); }
    void setText(const QString& inText) { mTextEdit->setText(inText); }

    QString placeholderText() const { return mTextEdit->placeholderText(); }
    void setPlaceholderText(const QString& inText) { mTextEdit->setPlaceholderText(inText); }

    bool isReadOnly() const { return mTextEdit->isReadOnly(); }
    void setReadOnly(bool inReadOnly) { mTextEdit->setReadOnly(inReadOnly); }

    VeskTextEdit::BorderStyle borderStyle() const { return mTextEdit->borderStyle(); }
    void setBorderStyle(VeskTextEdit::BorderStyle inStyle) { mTextEdit->setBorderStyle(inStyle); }

Q_SIGNALS:
    void editingFinished();

private:
    VeskLabel* mLabel = nullptr;
    VeskTextEdit* mTextEdit = nullptr;
};
