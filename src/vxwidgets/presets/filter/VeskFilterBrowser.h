#pragma once

#include <vxwidgets/presets/browser/VeskPresetBrowser.h>
#include <vxwidgets/presets/filter/VeskFilterStylePreview.h>

#include <QListWidget>
#include <QPointer>

class QMouseEvent;

/// The filter module's preset browser: its categories are filter styles. While the pointer moves over the category
/// list it reports the style under the pointer, so that the host can show it in a VeskFilterStylePreview; it has no
/// context menu of its own.
class VXWIDGETS_EXPORT VeskFilterBrowser : public VeskPresetBrowser
{
    Q_OBJECT

public:
    /// With inPreviewEnabled the setting starts on, but hovering reports nothing until the preview is switched on
    /// with setFilterStylePreviewEnabled() or toggleFilterStylePreview().
    explicit VeskFilterBrowser(QWidget* inParent = nullptr, Qt::WindowFlags inFlags = {},
                               bool inPreviewEnabled = false);
    ~VeskFilterBrowser() override;

    void setFilterStylePreviewEnabled(bool b);
    bool filterStylePreviewEnabled() const { return mStylePreviewEnabled; }

    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

public Q_SLOTS:
    void toggleFilterStylePreview();

Q_SIGNALS:
    void filterStylePreviewSettingChanged(bool newSetting);
    void closeStylePreview();
    void showStylePreview(VeskFilterStylePreview::Options& inOption);

protected Q_SLOTS:
    void onRightClickSlot(QPoint posn) override;
    void singleClickContainerSlot(VXExploreKey inKey) override;

private:
    void hookCategoryList();
    void onCategoryMouseMove(QMouseEvent* inEvent);

    QPointer<QListWidget> mCategoryList;
    VeskFilterStylePreview::Options mStylePreviewOptions;
    bool mStylePreviewEnabled = false;
    bool mCategoryListHooked = false;
};
