/*
 * Builds the page for captioned text fields and date widgets, in normal, empty, restricted and
 * disabled states. Small helpers return one configured widget per call, kDate gives the date
 * widgets a common day, and createPage arranges them on a Sheet.
 */
#include "Page.h"

#include <vxwidgets/controls/choices/VeskIntegratedLineEdit.h>
#include <vxwidgets/controls/choices/VeskIntegratedTextEdit.h>
#include <vxwidgets/controls/dates/VeskCalendarDialog.h>
#include <vxwidgets/controls/dates/VeskDateEditor.h>
#include <vxwidgets/controls/dates/VeskDateTimeEdit.h>

namespace {

using namespace Gallery;

const QDate kDate(2024, 6, 21);

// Edit can be a widget type that has setLabel and setText; beyond the sizing, nothing else is
// asked of it here.
template <typename Edit>
Edit* captioned(const QString& inCaption, const QString& inText, int inHeight)
{
    auto* edit = sized(new Edit, 190, inHeight);
    edit->setLabel(inCaption);
    edit->setText(inText);
    return edit;
}

VeskDateEditor* dateEditor(QDate inDate, bool inYears = true)
{
    auto* editor = new VeskDateEditor;
    editor->setAcceptYears(inYears);
    editor->setDate(inDate);
    return editor;
}

VeskDateTimeEdit* dateTimeEdit()
{
    auto* edit = new VeskDateTimeEdit;
    // Without an AM/PM part, hh runs from 00 to 23 in Qt, so the sample reads 06/21/2024 21:45.
    edit->setDisplayFormat("MM/dd/yyyy hh:mm");
    edit->setDateTime({kDate, {21, 45}});
    return edit;
}

QWidget* embeddedCalendar()
{
    auto* calendar = new VeskCalendarDialog;
    calendar->setWindowFlags(Qt::Widget);
    calendar->setDate(kDate);
    // Finishing a QDialog hides it, which would leave a hole in the page. The queued call shows it
    // again once control is back in the event loop, after the dialog has done its hiding.
    QObject::connect(calendar, &QDialog::finished, calendar, &QWidget::show, Qt::QueuedConnection);
    return calendar;
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    sheet->addSection("Captioned fields");
    sheet->addRow("One line", {captioned<VeskIntegratedLineEdit>("Title", "Midnight sun", 41),
                               disabled(captioned<VeskIntegratedLineEdit>("Lens", "24 mm f/1.4", 41))});
    sheet->addRow("Several",
                  {captioned<VeskIntegratedTextEdit>("Description", "Low light over the fjord, looking north.", 77),
                   disabled(captioned<VeskIntegratedTextEdit>("Usage", "Editorial only.", 77))});

    sheet->addSection("Dates");
    // The {} makes a null QDate, which is how the second editor comes to have no date.
    sheet->addColumns({{"Date", dateEditor(kDate)},
                       {"Empty", dateEditor({})},
                       {"Without year", dateEditor(kDate, false)},
                       {"Disabled", disabled(dateEditor(kDate))}});
    sheet->addRow("With time",
                  {dateTimeEdit(),
                   with(dateTimeEdit(), [](auto* inEdit) { inEdit->setSelectedSection(QDateTimeEdit::YearSection); }),
                   disabled(dateTimeEdit())});
    const auto withCalendar = [](VeskDateTimeEdit* inEdit) { inEdit->setCalendarPopup(true); };
    sheet->addRow("With a calendar pop-up",
                  {with(dateTimeEdit(), withCalendar), disabled(with(dateTimeEdit(), withCalendar))});
    sheet->addRow("Calendar", {embeddedCalendar()});
    return sheet;
}

const Page kPage(Area::Controls, "Dates and captioned fields", createPage);

} // namespace
