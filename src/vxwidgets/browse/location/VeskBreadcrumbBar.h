#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QMap>
#include <QTabBar>
#include <QVariant>

/// A trail of crumbs drawn as tabs, one for each level of a place, each carrying data such as the path up to its level.
/// A click on a crumb makes it the last: the crumbs to its right go, and its data is announced. Crumbs are added one at
/// a time, or made from a path below an optional root. Choose VeskBrowseBreadcrumbBar for the whole location strip.
class VXWIDGETS_EXPORT VeskBreadcrumbBar : public QTabBar
{
    Q_OBJECT
    Q_PROPERTY(bool ensureAtLeastOneTabVisible READ ensureAtLeastOneTabVisible WRITE setEnsureAtLeastOneTabVisible)

public:
    explicit VeskBreadcrumbBar(QWidget* inParent = nullptr);

    /// Appends a crumb and makes it current, without announcing it. An ampersand in the text is shown as it is.
    void addBreadcrumb(const QString& inText, const QVariant& inData);
    /// Replaces the crumbs with one for each folder of the path below the root, each carrying its path, and announces
    /// the last when that changed the current crumb.
    void setBreadcrumbsByPath(const QString& inPath);
    /// The root gets no crumb of its own; it applies from the next setBreadcrumbsByPath().
    void setRootPath(const QString& inRootPath) { mRootPath = inRootPath; }

    /// Shows inText after the crumb's own text, in place of what was appended before.
    void appendTabText(int inIndex, const QString& inText);
    /// Replaces the crumb's own text, keeping what was appended to it.
    void setTabText(int inIndex, const QString& inText);

    /// Removes every crumb without announcing anything.
    void removeTabs();

    /// Whether the user may remove the last crumb, by Back or a click on it.
    bool ensureAtLeastOneTabVisible() const { return mEnsureAtLeastOneTabVisible; }
    void setEnsureAtLeastOneTabVisible(bool inEnsure) { mEnsureAtLeastOneTabVisible = inEnsure; }

    /// The tab bar's, with no width, so that a layout can shrink the trail to nothing.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// Goes one crumb back; the only crumb goes when the at-least-one rule is off.
    void back();

Q_SIGNALS:
    /// The data travels in its string form.
    void breadcrumbClicked(QVariant outData);
    void breadcrumbIndexClicked(int outIndex, QVariant outData);

protected:
    void mouseReleaseEvent(QMouseEvent* inEvent) override;
    /// Taken, so that the wheel neither moves along the trail nor scrolls what holds it.
    void wheelEvent(QWheelEvent* inEvent) override;
    void hideEvent(QHideEvent* inEvent) override;

private Q_SLOTS:
    void onCurrentIndexChanged(int inIndex);

private:
    int _addTab(const QString& inText);
    static QString escapeText(const QString& inText);
    void removeTabs(int inFrom, int inTo);
    bool canDeleteLastTab() const;

    QMap<int, QString> mBaseTexts;
    QMap<int, QString> mAppendedTexts;
    bool mEnsureAtLeastOneTabVisible = false;
    QString mRootPath;
};
