#pragma once

#include <vxwidgets/panes/panes/VeskPaneControlsWidget.h>

#include <memory>

/// The contents of the "File Info" pane: when the current photo was captured and modified, its colour space, exposure
/// and size on disk, beside their captions. The host formats the values; the pane only shows them, as plain text.
class VXWIDGETS_EXPORT VeskInfoBrowser : public VeskPaneControlsWidget
{
    Q_OBJECT

public:
    explicit VeskInfoBrowser(QWidget* inParent = nullptr);
    ~VeskInfoBrowser() override;

    void setCreated(QString inText);
    void setLastModified(QString inText);
    void setColorSpace(QString inText);
    /// An estimated exposure is shown in italics.
    void setExposure(QString inText, bool inItalic);
    void setFileSize(QString inText);

    /// Empties the values; the captions stay.
    void clear();

private:
    struct Form;
    std::unique_ptr<Form> mForm;
};
