/*
 * Lets the style draw and measure the whole box while an editor that paints nothing handles the
 * typing. initStyleOption() copies the text and the selection from the editor into the style
 * option, and both paintEvent() and styledSize() work from that option. Since the editor shows
 * nothing itself, its changes have to be passed on to the box as repaints and new size hints.
 */
#include <vxwidgets/controls/fields/VeskSpinBox.h>

#include <vxwidgets/controls/fields/SpinBoxLook_p.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

VeskSpinBox::VeskSpinBox(QWidget* inParent)
    : QSpinBox(inParent)
{
    // This comes before the connections, as setLineEdit() replaces the editor that lineEdit()
    // returns.
    setLineEdit(new SpinBoxLineEdit(this));
    // The box is as wide as its text, and paints that text itself.
    connect(lineEdit(), &QLineEdit::textChanged, this, &QWidget::updateGeometry);
    // A value set in code arrives here, because QAbstractSpinBox blocks the editor's signals while
    // it writes the number.
    connect(this, &QSpinBox::textChanged, this, &QWidget::updateGeometry);
    connect(lineEdit(), &QLineEdit::textChanged, this, qOverload<>(&QWidget::update));
    connect(lineEdit(), &QLineEdit::selectionChanged, this, qOverload<>(&QWidget::update));
}

QSize VeskSpinBox::sizeHint() const
{
    return styledSize(QSpinBox::sizeHint());
}

QSize VeskSpinBox::minimumSizeHint() const
{
    return styledSize(QSpinBox::minimumSizeHint());
}

void VeskSpinBox::initStyleOption(QStyleOptionSpinBox* outOption) const
{
    QSpinBox::initStyleOption(outOption);
    auto* option = qstyleoption_cast<VeskStyleOptionSpinBox*>(outOption);
    // A plain QStyleOptionSpinBox has no room for the text and keeps the standard fields alone.
    if (!option)
        return;

    option->text = text();
    option->selectionStart = option->selectionEnd = -1;
    if (option->state.testFlag(QStyle::State_MouseOver)) {
        const bool hasSelection = lineEdit()->hasSelectedText();
        // With "120" under the mouse and nothing selected the range is 0 to 3; with "20" selected
        // it is 1 to 3. Away from the mouse both ends stay at -1, even if the editor has a
        // selection.
        option->selectionStart = hasSelection ? lineEdit()->selectionStart() : 0;
        option->selectionEnd = hasSelection ? lineEdit()->selectionEnd() : int(option->text.size());
    }
}

void VeskSpinBox::paintEvent(QPaintEvent*)
{
    VeskStyleOptionSpinBox option;
    initStyleOption(&option);
    SpinBoxLook::paint(*this, option);
}

void VeskSpinBox::mousePressEvent(QMouseEvent* inEvent)
{
    QSpinBox::mousePressEvent(inEvent);
    update();
}

QSize VeskSpinBox::styledSize(QSize inContents) const
{
    // The style's settings must be in place before anything is measured.
    ensurePolished();
    VeskStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, inContents, this);
}

#include "moc_VeskSpinBox.cpp"
