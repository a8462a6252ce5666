/*
 * Steps the focus through a stored list of widgets once a tab order is set, and otherwise leaves
 * Tab to QWidget. Both setters replace the list, which holds weak pointers because the widgets may
 * be deleted first.
 */
#include <vxwidgets/controls/base/VeskWidget.h>

#include <QLineEdit>
#include <QTextEdit>

namespace {

bool isTextEditor(const QWidget* inWidget)
{
    return qobject_cast<const QLineEdit*>(inWidget) || qobject_cast<const QTextEdit*>(inWidget);
}

} // namespace

VeskWidget::VeskWidget(QWidget* inParent)
    : QWidget(inParent)
{
}

void VeskWidget::setTabFocusChildrenOnly(bool inChildrenOnly)
{
    mTabFocusChildrenOnly = inChildrenOnly;
    const QList<QLineEdit*> edits = inChildrenOnly ? findChildren<QLineEdit*>() : QList<QLineEdit*>();
    mTabFocusList = {edits.begin(), edits.end()};
}

void VeskWidget::setTabFocusList(QList<QWidget*>& inWidgets)
{
    mTabFocusChildrenOnly = true;
    mTabFocusList = {inWidgets.cbegin(), inWidgets.cend()};
}

bool VeskWidget::focusNextPrevChild(bool inNext)
{
    if (!mTabFocusChildrenOnly)
        return QWidget::focusNextPrevChild(inNext);

    // Deleted widgets have turned null. They have to go before the count serves as modulus and
    // before an entry is dereferenced.
    mTabFocusList.removeAll(nullptr);
    const qsizetype count = mTabFocusList.size();
    if (count == 0)
        return false;

    const qsizetype start = focusedEditorIndex();
    // Returning true uses up the key and leaves the focus where it is.
    if (start < 0)
        return true;

    // With 3 entries and start 0, Shift+Tab tries (0 + 3 - 1) % 3 = 2 first. The last distance
    // leads back to the start, so the loop ends even when no other entry can take the focus.
    for (qsizetype distance = 1; distance <= count; ++distance) {
        QWidget* candidate = mTabFocusList.at((start + (inNext ? distance : count - distance)) % count);
        if (candidate->isVisible() && candidate->isEnabled()) {
            candidate->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    return true;
}

qsizetype VeskWidget::focusedEditorIndex() const
{
    const QWidget* focused = focusWidget();
    for (qsizetype index = 0; focused && index < mTabFocusList.size(); ++index) {
        // A spin box or combo box holds the focus on behalf of its line edit.
        const QWidget* entry = mTabFocusList.at(index);
        if (isTextEditor(entry) && (entry == focused || entry->focusProxy() == focused))
            return index;
    }
    return -1;
}

#include "moc_VeskWidget.cpp"
