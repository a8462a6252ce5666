#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QDialog>

class QLabel;
class QProgressBar;

/// A message and a progress bar for work that keeps the GUI thread busy outside the progress service. The host shows
/// it without modality, feeds it through updateProgressSlot() and closes or deletes it when done; the user cannot
/// close it, neither with Escape nor from its title bar.
class VXWIDGETS_EXPORT VeskModelessProgress : public QDialog
{
    Q_OBJECT

public:
    explicit VeskModelessProgress(QWidget* inParent = nullptr);
    ~VeskModelessProgress() override;

public Q_SLOTS:
    /// Escape does nothing.
    void reject() override;
    /// Shows the text and the percentage, then lets the event loop run once so that the dialog repaints. Expect other
    /// events, timers and clicks elsewhere, to be handled inside the call.
    void updateProgressSlot(QString progressText, int percentCompleted);

protected:
    /// The host's close() and hide() work; only the user's attempts are refused.
    void closeEvent(QCloseEvent* inEvent) override;

private:
    void buildForm();

    QLabel* mMessage = nullptr;
    QProgressBar* mProgressBar = nullptr;
};
