#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QDate>
#include <QDialog>

class QCalendarWidget;

/// The calendar that pops up from a VeskDateEditor. Choosing a day accepts it; a click outside dismisses it. Where
/// windows can be translucent, and inside another widget, it casts a shadow round the calendar.
class VXWIDGETS_EXPORT VeskCalendarDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VeskCalendarDialog(QWidget* inParent = nullptr);
    ~VeskCalendarDialog() override;

    /// Opens a calendar on ioDate, or on today if that is invalid, and returns whether a day was chosen; only then is
    /// ioDate changed. It appears at the global position inPosition unless that is (0, 0), and never has a parent.
    static bool run(QWidget* inParent, QDate& ioDate, const QPoint& inPosition);

    /// Invalid until the user has chosen a day.
    QDate getDate() const { return mChosenDate; }
    void setDate(const QDate& inDate);

protected:
    bool event(QEvent* inEvent) override;
    void changeEvent(QEvent* inEvent) override;
    void hideEvent(QHideEvent* inEvent) override;
    void paintEvent(QPaintEvent* inEvent) override;

private:
    void buildForm();
    /// Gives the shadow room round the calendar, or takes it back where it cannot show.
    void updateShadow();
    void applyThemeColors();
    void markSelectedDay();
    void choose(QDate inDate);
    /// Digits typed into Qt's calendar show in a frame of their own until Return, Escape or a pause. The calendar
    /// forgets what it holds for them if it goes away while the frame shows, and would show the frame again when the
    /// dialog is shown anew; Escape takes it down.
    void dropTypedDate();

    QDate mChosenDate;
    QCalendarWidget* mCalendar = nullptr;
    QWidget* mBody = nullptr;
    QWidget* mOutline = nullptr;
};
