#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QDate>
#include <QWidget>

class VeskDateEditorValidator;
class VeskLineEdit;
class VeskToolButton;

/// A date field with a calendar button, in the short format of the user's language. It types the separators by
/// itself and refuses what cannot become a date. Unlike VeskDateTimeEdit it can be empty, which suits search criteria.
class VXWIDGETS_EXPORT VeskDateEditor : public QWidget
{
    Q_OBJECT

public:
    explicit VeskDateEditor(QWidget* inParent = nullptr);

    /// Invalid while the field is empty or incomplete.
    QDate date() const;
    void setDate(const QDate& inDate);
    void clear();

    /// Without years the field holds a day and a month, and the year of date() means nothing. The text is not
    /// converted, so choose before setting a date.
    void setAcceptYears(bool inAccept);

Q_SIGNALS:
    /// The text has become a whole date or, with an invalid one, has been emptied.
    void dateChanged(QDate inDate);

private Q_SLOTS:
    void onTextChange(const QString& inText);
    void onCalendarBtn();

private:
    void buildForm();
    void configure();
    QString withSeparator(const QString& inText) const;

    VeskLineEdit* mDateEdit = nullptr;
    VeskToolButton* mCalendarBtn = nullptr;
    VeskDateEditorValidator* mValidator = nullptr;
    QString mDateFormat;
    QString mPreviousText;
    bool mAcceptYears = true;
};
