#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/theme/VeskTextFieldKinds.h>

#include <QPlainTextEdit>

/// An editor for longer plain text, on the panel of the library's line edits.
class VXWIDGETS_EXPORT VeskPlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(VeskTextFieldKinds::BorderStyle borderStyle READ borderStyle WRITE setBorderStyle)

public:
    using BorderStyle = VeskTextFieldKinds::BorderStyle;
    using enum VeskTextFieldKinds::BorderStyle;

    explicit VeskPlainTextEdit(QWidget* inParent = nullptr);

    BorderStyle borderStyle() const { return mBorderStyle; }
    void setBorderStyle(BorderStyle inStyle);

    /// Return always breaks the line; unless this is set, it is reported too.
    bool returnsPartOfText() const { return mReturnsPartOfText; }
    void setReturnsPartOfText(bool inPartOfText) { mReturnsPartOfText = inPartOfText; }

Q_SIGNALS:
    void returnKeyPressedSignal();

protected:
    bool event(QEvent* inEvent) override;
    void keyPressEvent(QKeyEvent* inEvent) override;

private:
    BorderStyle mBorderStyle = BorderNone;
    bool mReturnsPartOfText = false;
};
