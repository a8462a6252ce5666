/*
 * Builds small panes for the tests and reads their state back as text. The string "aBc" becomes
 * three panes with the middle one expanded, and describe() returns the same string as long as
 * order and expansion stay the same. Each letter is set in lower case as object name and window
 * title of the contents; the pane takes its header name from the title, so only the case of the
 * output carries the expansion.
 */
#pragma once

#include <vxwidgets/panes/panes/VeskPaneControlsWidget.h>
#include <vxwidgets/panes/panes/VeskPanes.h>

#include <QBoxLayout>
#include <QTest>

namespace Test {

/// Contents with one child, 100 pixels high.
template <typename Contents = VeskPaneControlsWidget>
Contents* paneContents(const QString& inName)
{
    auto* contents = new Contents;
    contents->setObjectName(inName);
    contents->setWindowTitle(inName);
    auto* child = new QWidget;
    child->setFixedHeight(100);
    auto* layout = new QVBoxLayout(contents);
    layout->setContentsMargins({});
    layout->addWidget(child);
    return contents;
}

/// A container with a pane for each letter, expanded for a capital. describe() writes the same notation.
struct Column : VeskPanes
{
    explicit Column(const QString& inLetters = {})
    {
        for (const QChar letter : inLetters)
            addControlsWidget(paneContents(letter.toLower()), letter.isUpper());
    }

    VeskPane* at(int inIndex) const { return qobject_cast<VeskPane*>(paneAtIndex(inIndex)); }

    QString describe() const
    {
        QString letters;
        for (int index = 0; index < paneCount(); ++index)
            letters += at(index)->isExpanded() ? at(index)->headerName().toUpper() : at(index)->headerName();
        return letters;
    }

    // The loop reaches the panes present at the call; a pane added later gets no setSelectable()
    // from here.
    void makeSelectable()
    {
        setPanesSelectable(true);
        for (int index = 0; index < paneCount(); ++index)
            at(index)->setSelectable(true);
    }

    void makeMoveable()
    {
        setPanesMoveable(true);
        for (int index = 0; index < paneCount(); ++index)
            at(index)->setMoveable(true);
    }
};

inline void clickHeader(const VeskPane* inPane, Qt::KeyboardModifiers inModifiers = {})
{
    QTest::mouseClick(inPane->headerWidget(), Qt::LeftButton, inModifiers);
}

} // namespace Test
