#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/theme/VeskPalette.h>
#include <vxwidgets/theme/VeskProgressBarKinds.h>

#include <QProgressBar>

/// A progress bar that can also be a spinner, and can be filled with any colour of the theme.
class VXWIDGETS_EXPORT VeskProgressBar : public QProgressBar
{
    Q_OBJECT
    Q_PROPERTY(VeskProgressBarKinds::Mode mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(VeskPalette::PaletteRole contentsRole READ contentsRole WRITE setContentsRole)

public:
    using Mode = VeskProgressBarKinds::Mode;
    using enum VeskProgressBarKinds::Mode;

    explicit VeskProgressBar(QWidget* inParent = nullptr);

    Mode mode() const { return mMode; }
    void setMode(Mode inMode);

    VeskPalette::PaletteRole contentsRole() const { return mContentsRole; }
    void setContentsRole(VeskPalette::PaletteRole inRole);

Q_SIGNALS:
    void modeChanged(VeskProgressBarKinds::Mode inMode);

protected:
    void paintEvent(QPaintEvent* inEvent) override;

private:
    Mode mMode = ProgressBarMode;
    VeskPalette::PaletteRole mContentsRole = VeskPalette::ProgressBarContents;
};
