#pragma once

#include <vxwidgets/controls/base/VeskToolOptionsBar.h>

#include <vxcore/catalogue/VXExploreKey.h>

#include <memory>

class VeskBrowseBreadcrumbBar;

/// The bar above a browsing view, 24 pixels high: the location strip on a rounded frame, the number of items, and a
/// pair of arrows that the host shows when it steps through photos. Crumbs come and go as catalogue keys.
class VXWIDGETS_EXPORT VeskBrowseOptionsBar : public VeskToolOptionsBar
{
    Q_OBJECT

public:
    explicit VeskBrowseOptionsBar(QWidget* inParent = nullptr);
    ~VeskBrowseOptionsBar() override;

    VeskBrowseBreadcrumbBar* breadcrumbBar() const;

    void addBreadcrumb(const QString& inText, const VXExploreKey& inKey);
    /// Shows inText after the current crumb's own text.
    void appendText(const QString& inText);
    void back();
    /// Empties the trail and the list of crumbs.
    void reset();

    void setCurrentFilename(const QString& inName);
    void setCurrentLocation(const QString& inName);
    void setCurrentText(const QString& inText);
    void setLocation(const VXExploreKey& inKey);
    void setEnsureAtLeastOneTabVisible(bool inEnsure);

    void setNumberOfItemsText(const QString& inText);
    /// Neither shows the arrows, which stay hidden until the host shows mArrowButtonsWidget.
    void setLeftButtonEnabled(bool inEnabled);
    void setRightButtonEnabled(bool inEnabled);

Q_SIGNALS:
    void breadcrumbClicked(VXExploreKey explorerKey);
    void leftButtonClicked();
    void rightButtonClicked();
    /// For the host's own button; the bar never sends it.
    void copyToCatalogClicked();

private:
    struct Form;
    std::unique_ptr<Form> mForm;
    QList<QMetaObject::Connection> mConnections;
};
