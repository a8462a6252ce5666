#include <vxwidgets/controls/choices/VeskIntegratedLineEdit.h>

#include <vxwidgets/controls/choices/CaptionedForms_p.h>
#include <vxwidgets/theme/Forms_p.h>

VeskIntegratedLineEdit::VeskIntegratedLineEdit(QWidget* inParent)
    : QWidget(inParent)
{
    Forms::setDefaultName(this, "VeskIntegratedLineEdit");
    setWindowTitle(tr("Form"));
    resize(400, 41);
    Forms::make(mLabel, "mLabel", tr("Label"));
    Forms::make(mLineEdit, "mLineEdit");
    CaptionedForms::layOutAbove(*this, mLabel, mLineEdit);

    mLineEdit->setBorderStyle(VeskLineEdit::BorderHighlight);
    connect(mLineEdit, &VeskLineEdit::editingFinished, this, &VeskIntegratedLineEdit::editingFinished);
}

VeskIntegratedLineEdit::~VeskIntegratedLineEdit()
{
    // Losing the focus as QWidget is destroyed would finish editing, after this class is gone.
    mLineEdit->disconnect(this);
}

#include "moc_VeskIntegratedLineEdit.cpp"
