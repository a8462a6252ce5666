#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <vxcore/catalogue/VXExploreKey.h>

#include <QList>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <utility>

/// The location strip above a photo browser: Back, a trail of crumbs, the "Location" caption with the name of the
/// current place and a button that drops down a choice of places, and the current file's name. It hands crumbs on as
/// catalogue keys and keeps Back enabled only while there is somewhere to go back to.
class VXWIDGETS_EXPORT VeskBrowseBreadcrumbBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool ensureAtLeastOneTabVisible READ ensureAtLeastOneTabVisible WRITE setEnsureAtLeastOneTabVisible)

public:
    explicit VeskBrowseBreadcrumbBar(QWidget* inParent = nullptr);
    ~VeskBrowseBreadcrumbBar() override;

    /// Adds a crumb to the trail and to the list of crumbs, which only clear() empties.
    void addBreadcrumb(const QString& inText, const QVariant& inData);
    void clear();
    void back();

    int currentIndex() const;
    QString text(int inIndex) const;
    /// Each does nothing when the crumb already reads inText.
    void setText(int inIndex, const QString& inText);
    void appendText(int inIndex, const QString& inText);
    void setCurrentText(const QString& inText);
    void appendToCurrentText(const QString& inText);

    void setBreadcrumbsByPath(const QString& inPath);
    void setRootPath(const QString& inRootPath);
    bool ensureAtLeastOneTabVisible() const;
    void setEnsureAtLeastOneTabVisible(bool inEnsure);
    /// Takes the trail out of the strip.
    void hideBreadcrumbTabs();

    /// The name beside the caption, shown as plain text.
    void setCurrentLocation(const QString& inName);
    /// Shows the name of the catalogue's item; a key that the catalogue cannot read leaves the name as it is.
    void setLocation(const VXExploreKey& inKey);
    void setCurrentFilename(const QString& inName);

    /// Leaves nothing in the strip but Back.
    void showOnlyBackButton();

Q_SIGNALS:
    void breadcrumbClicked(VXExploreKey outData);
    void breadcrumbIndexClicked(int outIndex, VXExploreKey outData);
    /// Where the pointer is, for the host's menu of places.
    void locationButton(QPoint);
    void breadcrumbsChanged(QList<std::pair<QString, QVariant>> breadcrumbs);

protected:
    void showEvent(QShowEvent* inEvent) override;

private Q_SLOTS:
    void updateBackButtonState();
    void onBreadcrumbClicked(QVariant inData);
    void onBreadcrumbIndexClicked(int outIndex, QVariant inData);
    void onLocationBtn();

private:
    void takeOutOfLayout(QWidget* inWidget);

    struct Form;
    std::unique_ptr<Form> mForm;
    QList<std::pair<QString, QVariant>> mBreadcrumbs;
};
