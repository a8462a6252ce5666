#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QDialog>

#include <memory>

class QMovie;

/// Explains the Brivant Brush mode of the masking brush: what it does, its two keys with the platform's modifier, an
/// animated example, and a "Don't Show This Again" switch. The dialog stores nothing; the host reads the switch
/// after the dialog has closed and keeps the preference itself.
class VXWIDGETS_EXPORT VeskBrivantBrushHelpDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VeskBrivantBrushHelpDialog(QWidget* inParent = nullptr);
    ~VeskBrivantBrushHelpDialog() override;

    bool dontShowThisAgainChecked() const;

protected:
    /// The example plays only while it can be seen.
    void showEvent(QShowEvent* inEvent) override;
    void hideEvent(QHideEvent* inEvent) override;

private:
    struct Form;

    std::unique_ptr<Form> mForm;
    QMovie* mMovie = nullptr;
};
