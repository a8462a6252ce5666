#pragma once

#include <vxwidgets/theme/Forms_p.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QVBoxLayout>

/// The form of the small category dialogs: one category field above OK and Cancel, in a modal window that keeps the
/// size of its contents. The dialogs differ only in the field and in what they do with OK; each passes its own
/// object name and a title translated in its own context.
template <typename Field>
struct VeskCategoryFieldForm
{
    QVBoxLayout* verticalLayout = nullptr;
    Field* mCategory = nullptr;
    QDialogButtonBox* mButtonBox = nullptr;

    void setupUi(QDialog* ioDialog, const char* inObjectName, QSize inSize, const QString& inTitle, int inFieldWidth)
    {
        using namespace Forms;
        setDefaultName(ioDialog, inObjectName);
        ioDialog->resize(inSize);
        ioDialog->setModal(true);
        // clang-format off
        Column{name("verticalLayout"), store(verticalLayout),
            make(mCategory, "mCategory"),
            make(mButtonBox, "mButtonBox"),
        }.attachTo(ioDialog);
        // clang-format on
        verticalLayout->setSizeConstraint(QLayout::SetFixedSize);
        ioDialog->setWindowTitle(inTitle);
        mCategory->setMinimumSize(inFieldWidth, 0);
        mButtonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    }
};
