#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QDialog>

#include <memory>

/// Asks for the name of a new preset category: one field and OK. It creates nothing; on Accepted the caller reads
/// newCategory() and decides what to do with it. The field refuses the characters that a file name cannot hold, and
/// a leading dot, but OK takes whatever has been typed, even nothing.
class VXWIDGETS_EXPORT VeskCategoryCreateDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VeskCategoryCreateDialog(QWidget* inParent = nullptr);
    ~VeskCategoryCreateDialog() override;

    /// The name as typed, not trimmed, also after Cancel.
    QString newCategory() const;

private:
    struct Form;

    std::unique_ptr<Form> mForm;
};
