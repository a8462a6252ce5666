#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <vxcore/presets/VXNDUsage.h>

#include <QDialog>

#include <memory>

class QLineEdit;

/// The name dialogs that the preset browser's menus run before they push a rename to the undo stack. They only check
/// the new name and hand it back; the rename itself is the caller's.
///
/// VeskNDRenameDialog renames a preset or a style, and takes only a name that no other of the same usage bears.
class VXWIDGETS_EXPORT VeskNDRenameDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VeskNDRenameDialog(QWidget* inParent = nullptr);
    ~VeskNDRenameDialog() override;

    /// Starts from ioName, and on OK writes the new name, as typed, into it. False when the user cancelled.
    bool run(VXNDUsage inUsage, QString& ioName);

    QString text() const;
    void setName(const QString& inName);
    /// True unless the preset service reports the name free for the usage; a failing service counts as taken.
    bool isNameTaken(const QString& inName, VXNDUsage inUsage) const;

public Q_SLOTS:
    /// Closes only for a name that is not empty and is free.
    void accept() override;

private:
    struct Form;

    void refuse(const QString& inText);

    std::unique_ptr<Form> mForm;
    VXNDUsage mUsage = kVXNDUsagePreset;
};

/// Renames a preset category: the name, trimmed, must not be empty, nor the favourites category's, nor that of a
/// user category that exists.
class VXWIDGETS_EXPORT VeskNDRenamePresetCategoryDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VeskNDRenamePresetCategoryDialog(QWidget* inParent = nullptr);
    ~VeskNDRenamePresetCategoryDialog() override;

    /// Starts from ioName, and on OK writes the new name, trimmed, into it. False when the user cancelled.
    bool run(QString& ioName);

    /// Trimmed.
    QString text() const;
    void setName(const QString& inName);
    /// The test of accept(), without its messages.
    bool isNameUnique(const QString& inName) const;

public Q_SLOTS:
    void accept() override;

private:
    struct Form;

    void refuse(const QString& inText);

    std::unique_ptr<Form> mForm;
    /// The usage of the categories that a preset browser renames, which the look-up of existing names goes by.
    VXNDUsage mUsage = kVXNDUsagePreset;
};
