#include <vxwidgets/controls/dates/VeskDateTimeEdit.h>

#include <vxcore/platform/VXDpiUtils.h>
#include <vxwidgets/controls/fields/SpinBoxLook_p.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskLabelLayout.h>
#include <vxwidgets/theme/painters/VeskMeasuring_p.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOption>
#include <QStylePainter>

#include <algorithm>
#include <utility>

namespace {

/// How far QLineEdit sets its text in from its margin.
constexpr int kLineEditInset = 2;

/// Holds the text and takes the input, but stays unseen: the style paints the text.
class DateTimeEditLineEdit : public QLineEdit
{
protected:
    void mousePressEvent(QMouseEvent* inEvent) override
    {
        if (inEvent->flags().testFlag(Qt::MouseEventCreatedDoubleClick))
            return;
        // A double click selects a word, and here each section is one.
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, inEvent->position(), inEvent->globalPosition(),
                                inEvent->button(), inEvent->buttons(), inEvent->modifiers());
        QCoreApplication::sendEvent(this, &doubleClick);
    }

    void paintEvent(QPaintEvent*) override {}
};

/// With a calendar pop-up the box opens its calendar where a spin box would step, so it shows a combo box's arrow
/// there: in the strip that Qt tests a press against.
void paintWithCalendarArrow(QDateTimeEdit& ioEdit, const VeskStyleOptionSpinBox& inOption)
{
    QStylePainter painter(&ioEdit);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    VXDpiUtils::configureQPainterForDpi(&painter);
    painter.setPen(ioEdit.palette().color(QPalette::Text));
    painter.drawComplexControl(QStyle::CC_SpinBox, inOption);

    QStyleOptionComboBox combo;
    combo.initFrom(&ioEdit);
    combo.editable = true;
    VeskStyleOptionSpinBox arrow = inOption;
    arrow.rect = ioEdit.style()->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxArrow, &ioEdit);
    arrow.rect.setWidth(std::min(arrow.rect.width(), VeskLabelContent::kArrowWidth));
    if (!(inOption.activeSubControls & QStyle::SC_ComboBoxArrow))
        arrow.state &= ~QStyle::State_MouseOver;
    painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrow);
}

bool isSeparator(QChar inCharacter)
{
    return QStringView(u"/: ").contains(inCharacter);
}

} // namespace

VeskDateTimeEdit::VeskDateTimeEdit(QWidget* inParent)
    : QDateTimeEdit(inParent)
{
    auto* editor = new DateTimeEditLineEdit;
    setLineEdit(editor);
    connect(editor, &QLineEdit::selectionChanged, this, &VeskDateTimeEdit::handleSelectionChanged);
}

QSize VeskDateTimeEdit::sizeHint() const
{
    return sizeFromContents(QDateTimeEdit::sizeHint());
}

QSize VeskDateTimeEdit::minimumSizeHint() const
{
    return sizeFromContents(QAbstractSpinBox::minimumSizeHint());
}

void VeskDateTimeEdit::handleSelectionChanged()
{
    if (std::ranges::none_of(lineEdit()->selectedText(), isSeparator))
        return;

    const QString shown = lineEdit()->text();
    int start = lineEdit()->selectionEnd();
    if (start < shown.size() && isSeparator(shown.at(start)))
        ++start;
    int end = start;
    while (end < shown.size() && shown.at(end).isNumber())
        ++end;
    if (end > start)
        lineEdit()->setSelection(start, end - start);
}

void VeskDateTimeEdit::initStyleOption(QStyleOptionSpinBox* outOption) const
{
    QDateTimeEdit::initStyleOption(outOption);
    auto* option = qstyleoption_cast<VeskStyleOptionSpinBox*>(outOption);
    if (!option)
        return;

    option->text = text();
    // A selection of everything marks no section.
    const bool marked = lineEdit()->hasSelectedText() && lineEdit()->selectionLength() < option->text.size();
    option->selectionStart = marked ? lineEdit()->selectionStart() : -1;
    option->selectionEnd = marked ? lineEdit()->selectionEnd() : -1;
}

void VeskDateTimeEdit::resizeEvent(QResizeEvent* inEvent)
{
    QDateTimeEdit::resizeEvent(inEvent);

    // The unseen text must lie under the painted one, or a click would select the wrong section.
    VeskStyleOptionSpinBox option;
    initStyleOption(&option);
    const VeskStyleTheme& theme = VeskStyleTheme::instance();
    QMargins margins = theme.spinBoxPadding(&option);
    const int naturalHeight = style()->sizeFromContents(QStyle::CT_SpinBox, &option, {}, this).height();
    const int textLeft =
        labelRect(option.rect, margins, radiiAtMiddleLine(theme.spinBoxRadii(&option), naturalHeight)).left();
    margins.setLeft(std::max(0, textLeft - lineEdit()->x() - kLineEditInset));
    lineEdit()->setContentsMargins(margins);
}

void VeskDateTimeEdit::paintEvent(QPaintEvent*)
{
    // The hint follows the text, and Qt does not expect a spin box's to.
    if (const QSize hint = sizeHint(); std::exchange(mLastSizeHint, hint) != hint)
        updateGeometry();

    VeskStyleOptionSpinBox option;
    initStyleOption(&option);
    if (calendarPopup())
        paintWithCalendarArrow(*this, option);
    else
        SpinBoxLook::paint(*this, option);
}

QSize VeskDateTimeEdit::sizeFromContents(const QSize& inContents) const
{
    ensurePolished();
    VeskStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, inContents, this);
}

#include "moc_VeskDateTimeEdit.cpp"
