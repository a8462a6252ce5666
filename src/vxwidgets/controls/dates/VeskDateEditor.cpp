/*
 * Derives everything the date field needs from the language's short format: the format for reading
 * and writing, the placeholder and the validator's pattern. configure() does this at construction
 * and again when years are switched on or off. Typed text goes through onTextChange(), which adds
 * separators with the placeholder as its guide and reports whole dates. A date picked in the
 * calendar is written into the field as text and takes the same path.
 */
#include <vxwidgets/controls/dates/VeskDateEditor.h>

#include <vxcore/platform/VXQtLocale.h>
#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/dates/VeskCalendarDialog.h>
#include <vxwidgets/controls/dates/VeskDateEditorValidator.h>
#include <vxwidgets/controls/fields/VeskLineEdit.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>

#include <QPointer>

#include <utility>

namespace {

using namespace Qt::StringLiterals;

constexpr int kFieldWidth = 100;
constexpr int kMaximumLength = 16;
constexpr QLatin1StringView kYear("yyyy");
constexpr QStringView kSeparators(u".-/");

/// The language's short format with a four-digit year, or with neither the year nor the separator next to it.
QString localDateFormat(bool inWithYear)
{
    QString format = QLocale(VXQtLocale::getCurrentLanguage()).dateFormat(QLocale::ShortFormat);
    // M/d/yy becomes M/d/yyyy. Without the check, a year that has four letters already would be
    // doubled to eight.
    if (!format.contains(kYear))
        format.replace("yy"_L1, kYear);
    if (inWithYear)
        return format;

    const bool yearLeads = format.startsWith(kYear);
    format.remove(kYear);
    // yyyy-MM-dd has become -MM-dd and loses its first character; dd.MM.yyyy has become dd.MM. and
    // loses its last.
    return yearLeads ? format.sliced(1) : format.chopped(1);
}

/// The format with every field at its full width, as in "mm/dd/yyyy".
QString maskOf(QString inFormat)
{
    // Day and month take two places each, because withSeparator() uses the length of the text as a
    // position in this mask. The checks keep dd from becoming dddd.
    if (!inFormat.contains("dd"_L1))
        inFormat.replace(u'd', "dd"_L1);
    if (!inFormat.contains("MM"_L1))
        inFormat.replace(u'M', "mm"_L1);
    return inFormat.remove(u'\'');
}

// Adds one piece of pattern for each run of the same letter, so d and dd both accept 7, 07 and
// even 39. Whether such a day exists is left to the validator.
QString patternOf(const QString& inFormat)
{
    QString pattern;
    QChar previous;
    for (const QChar symbol : inFormat) {
        const bool startsField = symbol != std::exchange(previous, symbol);
        if (symbol == u'd')
            pattern += startsField ? R"([0-3]?\d)" : "";
        else if (symbol == u'M')
            pattern += startsField ? R"([01]?\d)" : "";
        else if (symbol == u'y')
            pattern += startsField ? R"([12]\d\d\d)" : "";
        else if (symbol != u'\'')
            pattern += QRegularExpression::escape(QString(symbol));
    }
    return u'^' + pattern + u'$';
}

} // namespace

VeskDateEditor::VeskDateEditor(QWidget* inParent)
    : QWidget(inParent)
{
    // The widgets must exist before the connections and configure() use them.
    buildForm();
    connect(mCalendarBtn, &VeskToolButton::clicked, this, &VeskDateEditor::onCalendarBtn);
    connect(mDateEdit, &VeskLineEdit::textChanged, this, &VeskDateEditor::onTextChange);
    configure();
}

QDate VeskDateEditor::date() const
{
    return mValidator->toDate(mDateEdit->text());
}

void VeskDateEditor::setDate(const QDate& inDate)
{
    // An invalid date turns into an empty string, so it empties the field.
    mDateEdit->setText(inDate.toString(mDateFormat));
}

void VeskDateEditor::clear()
{
    mDateEdit->clear();
}

void VeskDateEditor::setAcceptYears(bool inAccept)
{
    if (mAcceptYears == inAccept)
        return;
    mAcceptYears = inAccept;
    configure();
}

void VeskDateEditor::onTextChange(const QString& inText)
{
    // Only text that grows is completed. Otherwise, deleting the separator of 12/ would bring it
    // straight back.
    const QString text = inText.size() > mPreviousText.size() ? withSeparator(inText) : inText;
    if (text != inText) {
        // Setting the completed text would otherwise call this slot again from within itself.
        const VXQtSignalBlocker blocker(mDateEdit);
        mDateEdit->setText(text);
    }
    mPreviousText = text;

    // Half-typed text is not reported; an invalid date goes out only when the field is empty.
    if (const QDate typed = mValidator->toDate(text); typed.isValid() || text.isEmpty())
        Q_EMIT dateChanged(typed);
}

void VeskDateEditor::onCalendarBtn()
{
    // The pop-up runs an event loop of its own, during which this editor may be deleted; the
    // pointer is then null and setDate() is skipped.
    const QPointer self(this);
    QDate chosen = date();
    if (VeskCalendarDialog::run(this, chosen, QCursor::pos()) && self)
        setDate(chosen);
}

void VeskDateEditor::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskDateEditor");
    resize(128, 19);
    // clang-format off
    Row{name("horizontalLayout"), margins(0),
        make(mDateEdit, "mDateEdit"),
        make(mCalendarBtn, "mCalendarBtn"),
    }.attachTo(this);
    // clang-format on

    mDateEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    mDateEdit->setFixedWidth(kFieldWidth);
    mDateEdit->setMaxLength(kMaximumLength);
    mDateEdit->setBorderStyle(VeskLineEdit::BorderHighlight);
    // In German and other languages, the point that groups digits also parts the fields of a date.
    mDateEdit->setIgnoreLocaleSeparator(false);

    mCalendarBtn->initOnOffStyle(VXWidgetsLoadImage(u":/VXWidgets/Browse/BrowseCalendar.png"_s),
                                 VeskIconPalette::IconTintingOnAlternateOffForeground);
    mCalendarBtn->setCheckable(false);
}

void VeskDateEditor::configure()
{
    // The format comes first, since the placeholder and the pattern are both made from it.
    mDateFormat = localDateFormat(mAcceptYears);
    mDateEdit->setPlaceholderText(maskOf(mDateFormat));
    // The validator takes its format when it is built, so a new format needs a new validator. On
    // the first call the pointer is null, which delete accepts.
    delete mValidator;
    mValidator = new VeskDateEditorValidator(patternOf(mDateFormat), mDateFormat, mDateEdit);
    mDateEdit->setValidator(mValidator);
}

/// The text, followed by the separator that the placeholder has next, if it has one.
QString VeskDateEditor::withSeparator(const QString& inText) const
{
    const QString mask = mDateEdit->placeholderText();
    // With mm/dd/yyyy, the text 12 has a slash next and goes on to be completed, while 1 has an m
    // next and stays as it is. The length check also keeps mask.at() in range.
    if (inText.size() >= mask.size() - 1 || !kSeparators.contains(mask.at(inText.size())))
        return inText;

    // After a field of one digit, the text is out of step with the placeholder.
    QString completed = inText + mask.at(inText.size());
    int cursor = int(completed.size());
    // Under mm/dd/yyyy, 1/2/2 has a slash at its next place, but 1/2/2/ cannot become a date, so
    // the text is returned as it came.
    return mValidator->validate(completed, cursor) == QValidator::Invalid ? inText : completed;
}

#include "moc_VeskDateEditor.cpp"
