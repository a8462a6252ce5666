#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QDate>
#include <QRegularExpression>
#include <QValidator>

/// Lets through only what is, or can still become, a real date in one numeric format.
class VXWIDGETS_EXPORT VeskDateEditorValidator : public QValidator
{
    Q_OBJECT

public:
    /// The pattern describes the shape of the text, and the format is one for QDate::fromString().
    VeskDateEditorValidator(const QString& inPattern, const QString& inDateFormat, QObject* inParent = nullptr);

    State validate(QString& ioInput, int& ioPosition) const override;

    /// The date that the text stands for, with or without leading zeros. Without a year it is in 1900, except that
    /// 29 February is in 1904.
    QDate toDate(const QString& inText) const;

private:
    bool lacksOneDigitAt(const QString& inText, qsizetype inPosition) const;

    QString mDateFormat;
    QString mUnpaddedFormat;
    QRegularExpression mExpression;
};
