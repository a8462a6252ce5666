#include <vxwidgets/controls/choices/VeskIntegratedTextEdit.h>

#include <vxwidgets/controls/choices/CaptionedForms_p.h>
#include <vxwidgets/theme/Forms_p.h>

VeskIntegratedTextEdit::VeskIntegratedTextEdit(QWidget* inParent)
    : QWidget(inParent)
{
    Forms::setDefaultName(this, "VeskIntegratedTextEdit");
    setWindowTitle(tr("Form"));
    resize(400, 77);
    Forms::make(mLabel, "mLabel", tr("Label"));
    Forms::make(mTextEdit, "mTextEdit");
    CaptionedForms::layOutAbove(*this, mLabel, mTextEdit);

    mTextEdit->setBorderStyle(VeskTextEdit::BorderHighlight);
    connect(mTextEdit, &VeskTextEdit::editingFinished, this, &VeskIntegratedTextEdit::editingFinished);
}

VeskIntegratedTextEdit::~VeskIntegratedTextEdit()
{
    // Losing the focus as QWidget is destroyed would finish editing, after this class is gone.
    mTextEdit->disconnect(this);
}

#include "moc_VeskIntegratedTextEdit.cpp"
