#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QDialog>
#include <QSet>

#include <memory>
#include <vector>

class QLineEdit;
class StringItemDelegate;

/// Edits the list of custom document sizes: a table of name, width, height and units, with Add, Remove and Duplicate.
/// The dialog stores nothing. The host hands the list in with populatePresetList(), runs the dialog, and on OK reads
/// the whole table back with getcustomSizesValues(). OK closes only when no field is empty and no two names are alike.
class VXWIDGETS_EXPORT VeskCustomSizesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VeskCustomSizesDialog(QWidget* inParent = nullptr, Qt::WindowFlags inFlags = {});
    ~VeskCustomSizesDialog() override;

    void setUnitsList(const std::vector<QString>& inUnits);
    /// What a new row starts with.
    void setDefaultWidthHeightUnits(float inWidth, float inHeight, const QString& inUnits);
    /// Appends a row a preset, after the rows already there; the preset "Freeform" is left out. Rows stop at the
    /// shortest of the four lists.
    void populatePresetList(const std::vector<QString>& inNames, const std::vector<double>& inWidths,
                            const std::vector<double>& inHeights, const std::vector<QString>& inUnits);
    /// Appends every row, top to bottom; a width or height that is no number reads as 0.
    void getcustomSizesValues(std::vector<QString>& outNames, std::vector<double>& outWidths,
                              std::vector<double>& outHeights, std::vector<QString>& outUnits);

public Q_SLOTS:
    /// Closes only when the table passes the check for empty fields and duplicate names.
    void accept() override;

private Q_SLOTS:
    void onAddButtonClicked();
    void onRemoveButtonClicked();
    void onDuplicateButtonClicked();
    void onTableWidgetCellClicked(int row, int column);
    void onTableWidgetCellChanged(int row, int column);
    void onTableWidgetCurrentCellChanged(int curRow, int curCol, int prevRow, int prevCol);

private:
    struct Form;

    QString getPresetName(int inRow) const;
    /// Null for an empty name. inMakeUnique and inCopy change ioName to what the editor shows.
    QLineEdit* getNameLineEditWidget(QString& ioName, bool inMakeUnique, bool inCopy);
    void setPresetNameCell(int inRow, bool inEditor);
    bool checkForDuplicatePresetName(int inRow);
    bool passesSaveCheck();
    void rebuildNameSet(int inExceptRow);
    /// The guard of Add and Duplicate: false while the name being edited is a duplicate.
    bool mayLeaveEditedName();
    void fillRow(int inRow, QLineEdit* inNameEditor, const QString& inWidth, const QString& inHeight,
                 const QString& inUnits);

    std::unique_ptr<Form> mForm;
    float mDefaultWidth = 0;
    float mDefaultHeight = 0;
    QString mDefaultUnits;
    std::vector<QString> mUnitsList;
    QSet<QString> mNameSet;
    int mEditRow = -1;
    std::unique_ptr<StringItemDelegate> mNameDelegate;
};
