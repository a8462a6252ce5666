/*
 * Judges text in two stages: the pattern decides whether its shape fits or still could, and
 * parsing decides whether the date exists. Both validate() and toDate() ask lacksOneDigitAt()
 * whether one more digit would make a date, to tell unfinished text from wrong text.
 */
#include <vxwidgets/controls/dates/VeskDateEditorValidator.h>

#include <algorithm>

namespace {

using namespace Qt::StringLiterals;

QDate parse(const QString& inText, const QString& inFormat)
{
    const QDate date = QDate::fromString(inText, inFormat);
    if (date.isValid() || inFormat.contains(u'y'))
        return date;
    // Text without a year is read in 1900, which is no leap year, so 29 February fails there and
    // needs this second try.
    return QDate::fromString("1904 "_L1 + inText, "yyyy "_L1 + inFormat);
}

} // namespace

VeskDateEditorValidator::VeskDateEditorValidator(const QString& inPattern, const QString& inDateFormat,
                                                 QObject* inParent)
    : QValidator(inParent)
    , mDateFormat(inDateFormat)
    , mUnpaddedFormat(QString(inDateFormat).replace("dd"_L1, "d"_L1).replace("MM"_L1, "M"_L1))
    , mExpression(inPattern)
{
}

QValidator::State VeskDateEditorValidator::validate(QString& ioInput, int& ioPosition) const
{
    if (ioInput.isEmpty())
        return Intermediate;

    const QRegularExpressionMatch match = mExpression.match(ioInput, 0, QRegularExpression::PartialPreferCompleteMatch,
                                                            QRegularExpression::AnchorAtOffsetMatchOption);
    // A partial match means that the text ended too soon, as 12/ does.
    if (!match.hasMatch())
        return match.hasPartialMatch() ? Intermediate : Invalid;
    if (toDate(ioInput).isValid())
        return Acceptable;

    // A two-digit field has the right shape after its first digit, whether it is the last or is being corrected.
    const qsizetype cursor = std::clamp<qsizetype>(ioPosition, 0, ioInput.size());
    // In dd/MM with the cursor at the end, 30/2 fits the pattern, but no digit added there gives a
    // date, so it is Invalid.
    return lacksOneDigitAt(ioInput, ioInput.size()) || lacksOneDigitAt(ioInput, cursor) ? Intermediate : Invalid;
}

QDate VeskDateEditorValidator::toDate(const QString& inText) const
{
    // A last field of one digit may be half typed, and counts only if no second digit can follow.
    const QDate date = parse(inText, mDateFormat);
    // In dd/MM, 31/1 is held back because 31/12 may follow, while 31/3 can grow no further and is
    // read as 31 March.
    return date.isValid() || lacksOneDigitAt(inText, inText.size()) ? date : parse(inText, mUnpaddedFormat);
}

bool VeskDateEditorValidator::lacksOneDigitAt(const QString& inText, qsizetype inPosition) const
{
    return std::ranges::any_of(QStringView(u"0123456789"), [&](QChar inDigit) {
        return parse(QString(inText).insert(inPosition, inDigit), mUnpaddedFormat).isValid();
    });
}

#include "moc_VeskDateEditorValidator.cpp"
