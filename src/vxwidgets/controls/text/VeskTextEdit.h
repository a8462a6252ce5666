#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/theme/VeskTextFieldKinds.h>

#include <QTextEdit>

/// A field of several lines that behaves like a line edit in a form: it selects its text when it gets the focus, and
/// Return or leaving it finishes editing. For free writing, choose VeskPlainTextEdit.
class VXWIDGETS_EXPORT VeskTextEdit : public QTextEdit
{
    Q_OBJECT
    Q_PROPERTY(VeskTextFieldKinds::BorderStyle borderStyle READ borderStyle WRITE setBorderStyle)

public:
    using BorderStyle = VeskTextFieldKinds::BorderStyle;
    using enum VeskTextFieldKinds::BorderStyle;

    explicit VeskTextEdit(QWidget* inParent = nullptr);

    BorderStyle borderStyle() const { return mBorderStyle; }
    void setBorderStyle(BorderStyle inStyle);

    /// Lets Ctrl+Return add a line at the end of the text.
    void setAcceptEnterKey(bool inAccept) { mAcceptEnterKey = inAccept; }

Q_SIGNALS:
    void editingFinished();

protected:
    void initStyleOption(QStyleOptionFrame* outOption) const override;
    bool event(QEvent* inEvent) override;
    void keyPressEvent(QKeyEvent* inEvent) override;
    void focusInEvent(QFocusEvent* inEvent) override;
    void focusOutEvent(QFocusEvent* inEvent) override;
    void enterEvent(QEnterEvent* inEvent) override;
    void leaveEvent(QEvent* inEvent) override;

private Q_SLOTS:
    void setPaletteTextColor(bool isHighlighted, bool isDisabled);

private:
    void paintPanel();

    BorderStyle mBorderStyle = BorderNone;
    bool mAcceptEnterKey = false;
};
