#include <vxwidgets/controls/dates/VeskDateEditorValidator.h>

#include <algorithm>

VeskDateEditorValidator::VeskDateEditorValidator(const QString& inPattern, const QString& inDateFormat,
                                                 QObject* inParent)
    : QValidator(inParent)
    , mDateFormat(inDateFormat)
    , mExpression(inPattern)
{
}

QValidator::State VeskDateEditorValidator::validate(QString& ioInput, int& ioPosition) const
{
    if (ioInput.isEmpty())
        return Intermediate;

    const QRegularExpressionMatch match = mExpression.match(ioInput, 0, QRegularExpression::PartialPreferCompleteMatch,
                                                            QRegularExpression::AnchorAtOffsetMatchOption);
    if (!match.hasMatch())
        return match.hasPartialMatch() ? Intermediate : Invalid;
    if (toDate(ioInput).isValid())
        return Acceptable;

    // A two-digit field has the right shape after its first digit, whether it is the last or is being corrected.
    const qsizetype cursor = std::clamp<qsizetype>(ioPosition, 0, ioInput.size());
    return lacksOneDigitAt(ioInput, ioInput.size()) || lacksOneDigitAt(ioInput, cursor) ? Intermediate : Invalid;
}

QDate VeskDateEditorValidator::toDate(const QString& inText) const
{
    const QDate date = QDate::fromString(inText, mDateFormat);
    if (date.isValid() || mDateFormat.contains(u'y'))
        return date;
    return QDate::fromString(QStringLiteral("1904 ") + inText, QStringLiteral("yyyy ") + mDateFormat);
}

bool VeskDateEditorValidator::lacksOneDigitAt(const QString& inText, qsizetype inPosition) const
{
    return std::ranges::any_of(QStringView(u"0123456789"), [&](QChar inDigit) {
        return toDate(QString(inText).insert(inPosition, inDigit)).isValid();
    });
}

#include "moc_VeskDateEditorValidator.cpp"
