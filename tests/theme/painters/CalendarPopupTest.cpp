#include "PainterSuite.h"

#include <support/Input.h>
#include <support/Pixels.h>

#include <QCalendarWidget>
#include <QDateEdit>
#include <QHash>
#include <QStyleFactory>
#include <QTableView>
#include <QTextCharFormat>

#include <algorithm>

namespace {

const QDate kShownDate(2024, 10, 15);

QColor commonestColor(const QImage& inImage)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < inImage.height(); ++y) {
        for (int x = 0; x < inImage.width(); ++x)
            ++counts[inImage.pixel(x, y)];
    }
    return QColor::fromRgb(std::max_element(counts.keyValueBegin(), counts.keyValueEnd(), [](auto inA, auto inB) {
                               return inA.second < inB.second;
                           })->first);
}

/// Where an image stands out from its commonest colour by at least the contrast given.
QRect inkWhere(const QImage& inImage, double inContrast)
{
    const QColor ground = commonestColor(inImage);
    QRect ink;
    for (int y = 0; y < inImage.height(); ++y) {
        for (int x = 0; x < inImage.width(); ++x) {
            if (Test::contrast(inImage.pixelColor(x, y), ground) >= inContrast)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

/// The pixel of an image that stands out most from its commonest colour.
QColor strongestInk(const QImage& inImage)
{
    const QColor ground = commonestColor(inImage);
    QColor strongest = ground;
    double contrast = 1.0;
    for (int y = 0; y < inImage.height(); ++y) {
        for (int x = 0; x < inImage.width(); ++x) {
            const QColor pixel = inImage.pixelColor(x, y);
            if (const double c = Test::contrast(pixel, ground); c > contrast) {
                contrast = c;
                strongest = pixel;
            }
        }
    }
    return strongest;
}

/// Whether the ink is a chevron that points down: wider than tall, open at the top, and closing to a tip below.
bool pointsDown(const QImage& inImage, const QRect& inInk)
{
    const QColor ground = commonestColor(inImage);
    const auto inked = [&](int inX, int inY) { return Test::contrast(inImage.pixelColor(inX, inY), ground) >= 3.0; };
    const auto rowSpan = [&](int inY) {
        QRect span;
        for (int x = inInk.left(); x <= inInk.right(); ++x) {
            if (inked(x, inY))
                span |= QRect(x, inY, 1, 1);
        }
        return span;
    };
    const QRect top = rowSpan(inInk.top());
    const QRect bottom = rowSpan(inInk.bottom());
    const int middle = inInk.center().x();
    return inInk.width() > inInk.height() && top.width() >= inInk.width() / 2 && !inked(middle, inInk.top())
           && bottom.width() < inInk.width() / 2 && bottom.left() <= middle + 1 && bottom.right() >= middle - 1;
}

/// The calendar that a press on the arrow opens.
QTableView* openCalendar(QDateEdit& ioEdit, const QRect& inArrow)
{
    QTest::mouseClick(&ioEdit, Qt::LeftButton, {}, inArrow.center());
    QCalendarWidget* calendar = ioEdit.calendarWidget();
    if (!QTest::qWaitFor([&] { return calendar->isVisible(); }))
        return nullptr;
    return calendar->findChild<QTableView*>();
}

/// Qt's date editor with a calendar pop-up, drawn by the style as a field with a list.
class CalendarPopupTest : public PainterSuite
{
    Q_OBJECT

protected:
    void setUp() override
    {
        QFETCH(QString, theme);
        Test::applyTheme(theme);
        mEdit = std::make_unique<QDateEdit>(kShownDate);
        mEdit->setCalendarPopup(true);
        // Laid out wider than it asks, as in a form.
        mEdit->resize(mEdit->sizeHint() + QSize(80, 0));
    }

    void tearDown() override
    {
        mEdit.reset();
        Test::applyTheme();
    }

private Q_SLOTS:
    void theArrowOpensTheCalendar_data() { addThemeRows(); }

    void theArrowOpensTheCalendar()
    {
        QVERIFY(Test::showAndActivate(*mEdit));
        const QRect arrow = arrowRect();
        // The arrow's own strip, before the rounded end, and within the field's edge.
        const QImage strip = mEdit->grab(QRect(arrow.left(), arrow.top() + 2, 16, arrow.height() - 4)).toImage();
        const QRect ink = inkWhere(strip, 3.0);
        QVERIFY2(!ink.isEmpty(), "no arrow");
        QVERIFY2(pointsDown(strip, ink), qPrintable(QString("ink %1x%2").arg(ink.width()).arg(ink.height())));
        QVERIFY(!Test::showsMissingColor(strip));
        QVERIFY(openCalendar(*mEdit, arrow));
    }

    void theCalendarMarksTheSelectedDay_data() { addThemeRows(); }

    void theCalendarMarksTheSelectedDay()
    {
        QVERIFY(Test::showAndActivate(*mEdit));
        QTableView* view = openCalendar(*mEdit, arrowRect());
        QVERIFY(view);
        const QModelIndexList selected = view->selectionModel()->selectedIndexes();
        QCOMPARE(selected.size(), 1);
        const QModelIndex day = selected.first();
        QCOMPARE(day.data().toInt(), kShownDate.day());

        const QImage shot = view->viewport()->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        const auto cellImage = [&](const QModelIndex& inIndex) {
            const QRect cell = view->visualRect(inIndex);
            return shot.copy(
                QRect((QPointF(cell.topLeft()) * ratio).toPoint(), (QSizeF(cell.size()) * ratio).toSize()));
        };
        const QImage mark = cellImage(day);
        const QColor markColor = commonestColor(mark);
        for (const QModelIndex& neighbour :
             {day.siblingAtColumn(day.column() - 1), day.siblingAtColumn(day.column() + 1)}) {
            const QColor around = commonestColor(cellImage(neighbour));
            // The light theme's highlight is a pale tint: it stands out by its hue more than by its lightness.
            const int distance =
                std::max({qAbs(markColor.red() - around.red()), qAbs(markColor.green() - around.green()),
                          qAbs(markColor.blue() - around.blue())});
            QVERIFY2(distance >= 24, qPrintable(QString("%1 beside %2").arg(markColor.name(), around.name())));
        }
        // The mark fills the cell, and the day's number stays legible on it.
        QVERIFY(Test::countPixels(mark, markColor) * 2 > mark.width() * mark.height());
        QVERIFY2(Test::strongestContrast(mark, markColor) >= 4.5,
                 qPrintable(QString::number(Test::strongestContrast(mark, markColor))));
    }

    void theNamesOfTheDaysShowWhole_data() { addThemeRows(); }

    void theNamesOfTheDaysShowWhole()
    {
        QVERIFY(Test::showAndActivate(*mEdit));
        QTableView* view = openCalendar(*mEdit, arrowRect());
        QVERIFY(view);
        const QImage shot = view->viewport()->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            const QModelIndex header = view->model()->index(0, column);
            const QString name = header.data().toString();
            const QFont font = qvariant_cast<QFont>(header.data(Qt::FontRole));
            const QRect cell = view->visualRect(header);
            const QImage shown =
                shot.copy(QRect((QPointF(cell.topLeft()) * ratio).toPoint(), (QSizeF(cell.size()) * ratio).toSize()));

            // The same name with room to spare, in the same font and at the same density.
            QImage free((QSizeF(cell.width() * 3, cell.height()) * ratio).toSize(), QImage::Format_ARGB32);
            free.setDevicePixelRatio(ratio);
            free.fill(Qt::black);
            QPainter painter(&free);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(QRect(0, 0, cell.width() * 3, cell.height()), Qt::AlignCenter, name);
            painter.end();

            const int whole = inkWhere(free, 1.2).width();
            const int drawn = inkWhere(shown, 1.2).width();
            // Light edges of the letters may vanish into a coloured cell, but no letter may lose a stroke.
            QVERIFY2(drawn >= whole - ratio, qPrintable(QString("%1: %2 of %3").arg(name).arg(drawn).arg(whole)));
            QVERIFY(QFontMetrics(font).horizontalAdvance(name) < cell.width());
        }
    }

    void theWeekendsTakeTheThemesColours_data() { addThemeRows(); }

    /// Qt marks weekends in a pure red of its own, which no theme has. Under the style a Saturday's number is drawn in
    /// the colour of a Wednesday's, and another style gets Qt's red back.
    void theWeekendsTakeTheThemesColours()
    {
        QCalendarWidget calendar;
        calendar.setSelectedDate(kShownDate.addDays(-14));
        QVERIFY(Test::showAndActivate(calendar));
        auto* view = calendar.findChild<QTableView*>();
        QVERIFY(view);
        const QImage shot = view->viewport()->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        const auto inkOfDay = [&](int inDay) {
            QRect cell;
            for (int row = 1; row < view->model()->rowCount() && cell.isEmpty(); ++row) {
                for (int column = 0; column < view->model()->columnCount(); ++column) {
                    const QModelIndex index = view->model()->index(row, column);
                    // The days of September and November shown around October are others than these.
                    if (index.data().toInt() == inDay)
                        cell = view->visualRect(index);
                }
            }
            if (cell.isEmpty())
                return QColor();
            return strongestInk(
                shot.copy(QRect((QPointF(cell.topLeft()) * ratio).toPoint(), (QSizeF(cell.size()) * ratio).toSize())));
        };
        // In October 2024 the 16th is a Wednesday, the 19th a Saturday and the 20th a Sunday.
        const QColor weekday = inkOfDay(16);
        QVERIFY(weekday.isValid());
        for (const int weekend : {19, 20}) {
            const QColor ink = inkOfDay(weekend);
            // Smoothing leaves the strongest pixel of a thin figure a shade off the text colour.
            const int distance = std::max({qAbs(ink.red() - weekday.red()), qAbs(ink.green() - weekday.green()),
                                           qAbs(ink.blue() - weekday.blue())});
            QVERIFY2(distance <= 8,
                     qPrintable(QString("%1: %2 beside %3").arg(weekend).arg(ink.name(), weekday.name())));
        }

        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        calendar.setStyle(fusion.get());
        QCOMPARE(calendar.weekdayTextFormat(Qt::Saturday).foreground().color(), QColor(Qt::red));
        calendar.setStyle(nullptr);
    }

private:
    static void addThemeRows()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("dark") << "dark";
        QTest::newRow("light") << "light";
    }

    QRect arrowRect() const
    {
        QStyleOptionComboBox option;
        option.initFrom(mEdit.get());
        option.editable = true;
        option.subControls = QStyle::SC_All;
        return mEdit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, mEdit.get());
    }

    std::unique_ptr<QDateEdit> mEdit;
};

} // namespace

VX_TEST_SUITE(CalendarPopupTest)
#include "CalendarPopupTest.moc"
