#include <vxwidgets/browse/location/VeskBreadcrumbBar.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxcore/platform/VXQtUpdatesBlocker.h>

#include <QDir>
#include <QFileInfo>
#include <QWheelEvent>

VeskBreadcrumbBar::VeskBreadcrumbBar(QWidget* inParent)
    : QTabBar(inParent)
{
    setDrawBase(false);
    setMovable(false);
    setExpanding(false);
    setElideMode(Qt::ElideNone);
    setSelectionBehaviorOnRemove(QTabBar::SelectLeftTab);
    setUsesScrollButtons(true);
    connect(this, &QTabBar::currentChanged, this, &VeskBreadcrumbBar::onCurrentIndexChanged);
}

QString VeskBreadcrumbBar::escapeText(const QString& inText)
{
    // The tab bar would take a lone ampersand for the mark of a shortcut, and hide it.
    QString escaped = inText;
    return escaped.replace(u'&', QStringLiteral("&&"));
}

int VeskBreadcrumbBar::_addTab(const QString& inText)
{
    return addTab(escapeText(inText));
}

void VeskBreadcrumbBar::addBreadcrumb(const QString& inText, const QVariant& inData)
{
    const VXQtSignalBlocker signalBlocker(this);
    const VXQtUpdatesBlocker updatesBlocker(this);
    const int index = _addTab(inText);
    setTabData(index, inData);
    setCurrentIndex(index);
}

void VeskBreadcrumbBar::setBreadcrumbsByPath(const QString& inPath)
{
    removeTabs();

    QString path = inPath;
    const QFileInfo info(path);
    if (info.isSymLink())
        path = info.symLinkTarget();

    const QChar separator = QDir::separator();
    QString accumulated;
    // The root is a whole folder: /Photos is no root of /Photos2/x.
    QString root = mRootPath;
    if (root.endsWith(separator))
        root.chop(1);
    if (!mRootPath.isEmpty() && path.startsWith(root)
        && (path.size() == root.size() || path.at(root.size()) == separator)) {
        path.remove(0, root.size());
        accumulated = root;
    }

    {
        const VXQtSignalBlocker signalBlocker(this);
        const VXQtUpdatesBlocker updatesBlocker(this);
        for (const QString& part : path.split(separator, Qt::SkipEmptyParts)) {
            const int index = _addTab(part);
            accumulated += separator + part;
            setTabData(index, QVariant(accumulated));
        }
    }
    setCurrentIndex(count() - 1);
}

void VeskBreadcrumbBar::onCurrentIndexChanged(int inIndex)
{
    QString data;
    if (inIndex >= 0) {
        data = tabData(inIndex).toString();
        removeTabs(inIndex + 1, count() - 1);
    }
    Q_EMIT breadcrumbClicked(QVariant(data));
    Q_EMIT breadcrumbIndexClicked(inIndex, QVariant(data));
}

void VeskBreadcrumbBar::removeTabs(int inFrom, int inTo)
{
    const VXQtUpdatesBlocker updatesBlocker(this);
    for (int index = inTo; index >= inFrom; --index) {
        removeTab(index);
        mBaseTexts.remove(index);
        mAppendedTexts.remove(index);
    }
}

void VeskBreadcrumbBar::removeTabs()
{
    const VXQtSignalBlocker signalBlocker(this);
    removeTabs(0, count() - 1);
}

void VeskBreadcrumbBar::appendTabText(int inIndex, const QString& inText)
{
    // A text kept for a crumb that isn't there would be taken for the own text of the next crumb at that place.
    if (inIndex < 0 || inIndex >= count())
        return;
    if (!mBaseTexts.contains(inIndex))
        mBaseTexts.insert(inIndex, tabText(inIndex));
    mAppendedTexts.insert(inIndex, inText);
    const VXQtUpdatesBlocker updatesBlocker(this);
    QTabBar::setTabText(inIndex, QStringLiteral("%1%2").arg(mBaseTexts.value(inIndex), inText));
}

void VeskBreadcrumbBar::setTabText(int inIndex, const QString& inText)
{
    // The new text is the crumb's own from now on, or the next appendTabText() would bring the old one back.
    if (mAppendedTexts.contains(inIndex)) {
        mBaseTexts.insert(inIndex, inText);
        QTabBar::setTabText(inIndex, QStringLiteral("%1%2").arg(inText, mAppendedTexts.value(inIndex)));
    } else {
        QTabBar::setTabText(inIndex, inText);
    }
}

void VeskBreadcrumbBar::back()
{
    const int current = currentIndex();
    if (current > 0)
        setCurrentIndex(current - 1);
    else if (canDeleteLastTab())
        removeTabs(0, 0);
}

bool VeskBreadcrumbBar::canDeleteLastTab() const
{
    return !mEnsureAtLeastOneTabVisible && currentIndex() == 0 && count() == 1;
}

QSize VeskBreadcrumbBar::minimumSizeHint() const
{
    return {0, QTabBar::minimumSizeHint().height()};
}

void VeskBreadcrumbBar::mouseReleaseEvent(QMouseEvent* inEvent)
{
    if (canDeleteLastTab())
        removeTabs(0, 0);
    QTabBar::mouseReleaseEvent(inEvent);
}

void VeskBreadcrumbBar::wheelEvent(QWheelEvent* inEvent)
{
    inEvent->accept();
}

void VeskBreadcrumbBar::hideEvent(QHideEvent* inEvent)
{
    QTabBar::hideEvent(inEvent);
}

#include "moc_VeskBreadcrumbBar.cpp"
