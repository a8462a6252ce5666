#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/theme/VeskTextFieldKinds.h>

#include <QLineEdit>

/// What the library's text and number fields share: a themed panel, text that brightens under the mouse, and first
/// claim on Tab and Return, which a host may also use as shortcuts. Forms use VeskLineEdit.
class VXWIDGETS_EXPORT VeskLineEditBase : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(VeskTextFieldKinds::BorderStyle borderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool excludeLocaleGroupSeparator MEMBER mExcludeLocaleGroupSeparator)

public:
    using BorderStyle = VeskTextFieldKinds::BorderStyle;
    using enum VeskTextFieldKinds::BorderStyle;

    explicit VeskLineEditBase(QWidget* inParent = nullptr);

    BorderStyle borderStyle() const { return mBorderStyle; }
    void setBorderStyle(BorderStyle inStyle);

    void setSelectAllOnFocus(bool inSelectAll) { mSelectAllOnFocus = inSelectAll; }

    /// Sets excludeLocaleGroupSeparator. While it is on, as it is at first, the key that groups digits in the user's
    /// locale (the comma in English) types nothing. Turn it off in a field for prose.
    void setIgnoreLocaleSeparator(bool inIgnore) { mExcludeLocaleGroupSeparator = inIgnore; }
    bool excludeLocaleGroupSeparator() const { return mExcludeLocaleGroupSeparator; }

    /// Just the room that a number of six digits needs.
    QSize sizeHint() const override;

protected:
    void initStyleOption(QStyleOptionFrame* outOption) const override;
    bool event(QEvent* inEvent) override;
    void paintEvent(QPaintEvent* inEvent) override;
    void focusInEvent(QFocusEvent* inEvent) override;
    void enterEvent(QEnterEvent* inEvent) override;
    void leaveEvent(QEvent* inEvent) override;

    /// Sets the text in from the field's edge, by as much for every border style, unless the host sets margins of its
    /// own. Text fields want it; number fields, which their hosts fit closely round the digits, do not, and keep only a
    /// little room between their digits and the edge of a field that has one.
    void setInsetsTextFromPanel(bool inInsets);

private Q_SLOTS:
    void setPaletteTextColor(bool isHighlighted, bool isDisabled);

private:
    void updateTextInset();

    BorderStyle mBorderStyle = BorderNone;
    bool mExcludeLocaleGroupSeparator = true;
    bool mSelectAllOnFocus = false;
    bool mInsetsText = false;
    /// The margins that the inset last set, which tell them from a host's own.
    QMargins mTextInset;
};
