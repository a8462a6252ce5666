#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <vxcore/presets/VXNDUsage.h>

#include <QDialog>

#include <functional>
#include <memory>

class QLineEdit;

/// The name dialogs that the preset browser's menus run before they push a rename to the undo stack: a name field
/// with OK and Cancel. They only check the new name and hand it back; the rename itself is the caller's. This base is
/// no dialog of its own: choose VeskNDRenameDialog or VeskNDRenamePresetCategoryDialog.
class VXWIDGETS_EXPORT VeskNDNameDialog : public QDialog
{
    Q_OBJECT

public:
    ~VeskNDNameDialog() override;

    /// The name as the dialog hands it back.
    virtual QString text() const = 0;
    /// Puts the name into the field, selected.
    void setName(const QString& inName);

protected:
    VeskNDNameDialog(QWidget* inParent, const char* inObjectName, const QString& inTitle);

    QLineEdit* nameEdit() const;
    /// Starts from ioName, and on OK writes text() into it. False when the user cancelled.
    bool runFrom(QString& ioName);
    /// Closes the dialog when text() is not empty and inIsFree answers true for it. Otherwise a box over the parent
    /// tells why, with inEmptyText or inTakenText, and the user goes back to the name.
    void acceptName(const QString& inEmptyText, const std::function<bool(const QString&)>& inIsFree,
                    const QString& inTakenText);

private:
    struct Form;

    std::unique_ptr<Form> mForm;
};

/// Renames a preset or a style, and takes only a name that no other of the same usage bears.
class VXWIDGETS_EXPORT VeskNDRenameDialog : public VeskNDNameDialog
{
    Q_OBJECT

public:
    explicit VeskNDRenameDialog(QWidget* inParent = nullptr);
    ~VeskNDRenameDialog() override;

    /// Starts from ioName, and on OK writes the new name, as typed, into it. False when the user cancelled.
    bool run(VXNDUsage inUsage, QString& ioName);

    /// As typed.
    QString text() const override;
    /// True unless the preset service reports the name free for the usage; a failing service counts as taken.
    bool isNameTaken(const QString& inName, VXNDUsage inUsage) const;

public Q_SLOTS:
    /// Closes only for a name that is not empty and is free.
    void accept() override;

private:
    VXNDUsage mUsage = kVXNDUsagePreset;
};

/// Renames a preset category: the name, trimmed, must not be empty, nor the favourites category's, nor that of a
/// user category that exists.
class VXWIDGETS_EXPORT VeskNDRenamePresetCategoryDialog : public VeskNDNameDialog
{
    Q_OBJECT

public:
    explicit VeskNDRenamePresetCategoryDialog(QWidget* inParent = nullptr);
    ~VeskNDRenamePresetCategoryDialog() override;

    /// Starts from ioName, and on OK writes the new name, trimmed, into it. False when the user cancelled.
    bool run(QString& ioName);

    /// Trimmed.
    QString text() const override;
    /// The test of accept(), without its messages.
    bool isNameUnique(const QString& inName) const;

public Q_SLOTS:
    void accept() override;

private:
    /// The usage of the categories that a preset browser renames, which the look-up of existing names goes by.
    VXNDUsage mUsage = kVXNDUsagePreset;
};
