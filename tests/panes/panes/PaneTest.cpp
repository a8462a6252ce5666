/*
 * Exercises a single pane and its header: ownership of the contents, size hints, the on/off
 * switch, menus, hovering, click timing and renaming. Most tests put contents into a Column, reach
 * the header through headerOf() and drive it with sent or simulated events. They then compare
 * pane, header and contents, which have to agree whichever of them was changed. FurnishedContents
 * logs its callbacks, so a test can also tell how often and in which order it was notified.
 */
#include "PaneFixtures.h"

#include <support/Input.h>
#include <support/PanePreferences.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/panes/panes/VeskPaneHeader.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

namespace {

using namespace Test;

VeskPaneHeader* headerOf(const VeskPane* inPane)
{
    return qobject_cast<VeskPaneHeader*>(inPane->headerWidget());
}

// Joins the action texts with spaces and puts a disabled action in parentheses, so one string
// checks order, wording and enabled state together.
QString entries(const QMenu& inMenu)
{
    QStringList texts;
    for (const QAction* action : inMenu.actions())
        texts << (action->isEnabled() ? action->text() : u'(' + action->text() + u')');
    return texts.join(' ');
}

struct FurnishedContents : VeskPaneControlsWidget
{
    QWidget* createHeader() override
    {
        auto* button = new VeskToolButton;
        button->setToolTip("Reset");
        return button;
    }

    QWidget* createFooter() override
    {
        auto* footer = new QWidget;
        // These 20 pixels are the last term in the height sums of
        // heightLimitsFollowHeaderFooterAndContents().
        footer->setFixedHeight(20);
        return footer;
    }

    void onOnOffChanged(bool inChecked) override { log << (inChecked ? "on" : "off"); }
    void onHeaderNameChanged(const QString& inName) override { log << inName; }

    // Both callbacks write to this one list, so a comparison also catches an unexpected call of
    // the other kind.
    QStringList log;
};

class PaneTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void ownsItsContentsAndFollowsTheirTitle()
    {
        VeskPane pane;
        const QPointer first = paneContents("First");
        pane.setBody(first);
        // Replacing a body deletes the old one, as the cleared QPointer shows below. Setting the
        // same body again must therefore be recognised, or the pane would delete the contents it
        // is about to use.
        pane.setBody(first);
        QCOMPARE(first->pane(), &pane);
        QCOMPARE(pane.headerName(), "First");

        // The unique_ptr deletes these contents at the end, which works only because
        // setBody(nullptr) hands them back without a parent instead of deleting them. Their empty
        // title does not replace the name "First".
        const std::unique_ptr<VeskPaneControlsWidget> second(paneContents(""));
        pane.setBody(second.get());
        QVERIFY(!first);
        QCOMPARE(pane.headerName(), "First");
        // A label left to detect the format itself could take the tag for markup and not show it,
        // hence the check for plain text.
        second->setWindowTitle("<b>Second");
        QCOMPARE(headerOf(&pane)->headerLabel()->text(), "<b>Second");
        QCOMPARE(headerOf(&pane)->headerLabel()->textFormat(), Qt::PlainText);

        // Once released, the contents follow their title alone: they become "Gone" while the pane
        // keeps its last name.
        pane.setBody(nullptr);
        second->setWindowTitle("Gone");
        QVERIFY(!second->parent() && !pane.body() && !pane.controlsWidget());
        QCOMPARE(pane.headerName(), "<b>Second");
        QCOMPARE(second->headerName(), "Gone");
    }

    void keepsItsWidthWhenCollapsedAndIndentsAsASubPane()
    {
        Column column("a");
        VeskPane* pane = column.at(0);
        // The body of a collapsed pane is hidden, yet its minimum width still counts, so the pane
        // does not change width on opening. The height of 38 is the header alone.
        pane->body()->setMinimumWidth(280);
        QCOMPARE(pane->sizeHint(), QSize(280, 38));
        column.setPaneStyle(VeskFramePane::PaneStyleSubPane);
        // The sub-pane style adds 32 + 10 pixels of width around the 280 of the body, 322 in all.
        QCOMPARE(pane->minimumSizeHint().width(), 32 + 280 + 10);
    }

    void heightLimitsFollowHeaderFooterAndContents()
    {
        Column column;
        auto* contents = paneContents<FurnishedContents>("a");
        // The base height takes precedence over the 100 pixels of the child: 38 for the header,
        // 150 and 20 for the footer give 208.
        contents->setBaseHeight(150);
        contents->setUpdateSizeHint(true);
        const VeskPaneBase* pane = column.addControlsWidget(contents);
        column.show();
        QCOMPARE(pane->headerWidget()->toolTip(), "Reset");
        QCOMPARE(pane->height(), 38 + 150 + 20);

        // The signal carries a difference, not a height: 150 - 20 = 130. The base height changes
        // at once, while the pane may need the event loop to follow, hence the waiting comparison.
        Q_EMIT contents->autoResizeHeightIncrement(-20);
        QCOMPARE(contents->baseHeight(), 130);
        QTRY_COMPARE(pane->height(), 38 + 130 + 20);
        // Hiding the header twice may take its 38 pixels off only once: the limit goes from 188 to
        // 150, and back to 188 when the header returns.
        contents->setHeaderVisible(false);
        contents->setHeaderVisible(false);
        QCOMPARE(pane->maximumHeight(), 130 + 20);
        contents->setHeaderVisible(true);
        QCOMPARE(pane->maximumHeight(), 38 + 130 + 20);
        // Collapsing removes the 130 pixels of the contents but leaves the footer in view, 38 + 20
        // = 58.
        contents->toggleExpanded();
        QCOMPARE(pane->height(), 38 + 20);
    }

    void switchAndContentsStayInStep()
    {
        Column column;
        auto* contents = paneContents<FurnishedContents>("a");
        // As long as the switch is not visible, the contents refuse to be checked. The refused
        // attempt leaves no entry in the log either.
        contents->setOnOffChecked(true);
        QVERIFY(!contents->isOnOffChecked());
        contents->setOnOffVisible(true);
        column.addControlsWidget(contents, false);
        column.show();
        VeskCheckBox* box = headerOf(column.at(0))->onOffCheckbox();
        QCOMPARE(box->presentationMode(), VeskCheckBox::SwitchMode);

        // Switching on opens the collapsed pane, but switching off again leaves it open.
        box->click();
        QCOMPARE(column.describe(), "A");
        contents->toggleOnOffChecked();
        QVERIFY(!box->isChecked());
        QCOMPARE(column.describe(), "A");
        // Box and contents still take the new value, only the callback is left out: the log gets
        // no second "on".
        contents->setOnOffCheckedAndBlockSignals(true);
        QVERIFY(box->isChecked() && contents->isOnOffChecked());
        // A hidden box no longer reports its changes, so the log ends with the entries from the
        // click and the toggle.
        box->hide();
        box->setChecked(false);
        QCOMPARE(contents->log, QStringList({"on", "off"}));
    }

    void menusAreFilledAfreshByTheContents()
    {
        const auto preferences = makeRef<PanePreferences>();
        Column column;
        column.setPreferences(preferences.get());
        auto* contents = paneContents("a");
        contents->setOnOffVisible(true);
        contents->setUserHidable(true);
        column.addControlsWidget(contents);
        column.show();
        VeskPaneHeader* header = headerOf(column.at(0));

        QMenu* menu = header->overflowMenuButton()->menu();
        // The menu is filled in answer to this signal, so emitting it is enough and nothing has to
        // pop up. Triggering "Enable" turns the switch on, which is why the next filling offers
        // "Disable".
        Q_EMIT menu->aboutToShow();
        QCOMPARE(entries(*menu), "Enable Hide");
        menu->actions().first()->trigger();
        contents->setOnOffEnabled(false);

        const auto rightClick = [&] {
            QString shown;
            // The context menu runs its own event loop inside sendEvent(), so the timer has to be
            // started beforehand to read and close it. If no menu opens, this object is destroyed
            // on return and the pending callback goes with it; the result is then empty.
            QObject context;
            QTimer::singleShot(0, &context, [&] {
                auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                shown = entries(*popup);
                popup->actions().last()->trigger();
                popup->close();
            });
            QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, header->mapToGlobal(QPoint(5, 5)));
            QCoreApplication::sendEvent(header, &event);
            return shown;
        };
        // With its controls hidden the header offers no context menu at all.
        header->setControlsVisible(false);
        QCOMPARE(rightClick(), "");
        header->setControlsVisible(true);
        // Disabling the switch greys out its entry but leaves "Hide" usable. The helper triggers
        // the last entry, so this same call also hides the pane.
        QCOMPARE(rightClick(), "(Disable) Hide");
        QVERIFY(preferences->hidden.value("a") && column.at(0)->isHidden());
    }

    void headerControlsShowOnHoverUnlessAskedFor()
    {
        Column column("a");
        column.makeSelectable();
        column.show();
        VeskPane* pane = column.at(0);
        const auto hoverAndLeave = [&] {
            sendEnter(pane);
            QVERIFY(headerOf(pane)->controlsVisible() && headerOf(pane)->paneHovered());
            sendLeave(pane);
            QVERIFY(!pane->paneHovered());
        };

        // The same hover is played under three settings. By default the controls vanish with the
        // mouse; the second setting keeps them while the pane is expanded, and the third keeps
        // them on a collapsed pane too.
        hoverAndLeave();
        QVERIFY(!headerOf(pane)->controlsVisible());
        pane->setHeaderControlsVisibleWhenExpanded(true);
        pane->setExpanded(true);
        hoverAndLeave();
        QVERIFY(headerOf(pane)->controlsVisible());
        pane->setExpanded(false);
        QVERIFY(!headerOf(pane)->controlsVisible());
        pane->setHeaderControlsAlwaysVisible(true);
        hoverAndLeave();
        QVERIFY(headerOf(pane)->controlsVisible());
    }

    void leavingByWayOfTheMenuEndsTheHover()
    {
        Column column("a");
        column.makeSelectable();
        column.show();
        VeskPaneHeader* header = headerOf(column.at(0));
        // The real cursor rests at y = 200, well below the collapsed pane of 38 pixels, while the
        // enter event is sent by hand. No leave event follows, so the closing of the menu is the
        // only occasion to notice that the mouse has gone.
        QCursor::setPos(column.mapToGlobal(QPoint(5, 200)));
        QEnterEvent enter({}, {}, {});
        QCoreApplication::sendEvent(column.at(0), &enter);

        Q_EMIT header->overflowMenuButton()->menu()->aboutToHide();
        QVERIFY(!header->controlsVisible() && !header->paneHovered());
        // If the cursor stayed where it was, a window of a later test could open beneath it and be
        // hovered from the start.
        QCursor::setPos(-100, -100);
    }

    void headerPlacesControlsOutwardsFromItsName()
    {
        VeskPaneHeader header;
        QWidget* widgets[4];
        for (QWidget*& widget : widgets)
            widget = new VeskLabel("x");
        // A further control does not replace the earlier one but goes outside it, so the one
        // nearest to the name is set first on either side.
        header.setLeftControlWidget(widgets[1]);
        header.setLeftControlWidget(widgets[0]);
        header.setRightControlWidget(widgets[2]);
        header.setRightControlWidget(widgets[3]);
        header.setOverflowMenuVisible(true);
        header.setControlsVisible(true);
        header.show();

        const QList<QWidget*> row{widgets[0], widgets[1], header.headerLabel(),
                                  widgets[2], widgets[3], header.overflowMenuButton()};
        // The positions are mapped to the header because x() counts from the direct parent, which
        // need not be the same for every widget in the row.
        QVERIFY(
            std::ranges::is_sorted(row, {}, [&](QWidget* inWidget) { return inWidget->mapTo(&header, QPoint()).x(); }));
    }

    void headerTellsClicksFromDoubleClicks()
    {
        VeskPaneHeader header;
        QVERIFY(showAndActivate(header));
        QSignalSpy clicks(&header, &VeskPaneHeader::headerClicked);
        // Neither a right click nor a left press released outside the header, at (-5, -5), counts
        // as a click.
        QTest::mouseClick(&header, Qt::RightButton);
        QTest::mousePress(&header, Qt::LeftButton);
        QTest::mouseRelease(&header, Qt::LeftButton, {}, {-5, -5});
        QCOMPARE(clicks.size(), 0);
        // A click on the label has to reach the header, as the label covers part of it.
        QTest::mouseClick(header.headerLabel(), Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);

        header.setHeaderNameEditable(true);
        // With an editable name the header first waits to see whether a second click follows. The
        // count is thus still 1 right after the click and reaches 2 only later.
        QTest::mouseClick(&header, Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
        QTRY_COMPARE(clicks.size(), 2);

        // The double click starts the edit and cancels the waiting report of the first click, so
        // the count stays at 2.
        QTest::mouseClick(header.headerLabel(), Qt::LeftButton);
        QTest::mouseDClick(header.headerLabel(), Qt::LeftButton);
        QVERIFY(header.findChild<QLineEdit*>()->hasFocus());
        // This timer ends after the one that would report the click.
        bool elapsed = false;
        QTimer::singleShot(QApplication::doubleClickInterval(), &header, [&] { elapsed = true; });
        QTRY_VERIFY(elapsed);
        QCOMPARE(clicks.size(), 2);
    }

    void renamesInPlace()
    {
        auto column = std::make_unique<Column>();
        auto* contents = paneContents<FurnishedContents>("Layer");
        column->addControlsWidget(contents);
        QVERIFY(showAndActivate(*column));
        VeskPaneHeader* header = headerOf(column->at(0));
        auto* edit = header->findChild<QLineEdit*>();

        // An edit starts with the whole name selected, so a single Delete empties it. An empty
        // name is not accepted and "Layer" stays.
        header->beginHeaderNameEdit();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(header->headerName(), "Layer");
        header->beginHeaderNameEdit();
        // Of the 79 characters typed, 64 are kept: the 9 of "Sky, 1.5 " and 55 times x. The log
        // holds this one name, so the abandoned empty one was never reported.
        QTest::keyClicks(edit, "Sky, 1.5 " + QString(70, u'x'));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(contents->log, QStringList{"Sky, 1.5 " + QString(55, u'x')});
        QVERIFY(!edit->isVisible() && header->headerLabel()->isVisible());

        // Closing the window in the middle of an edit must be harmless.
        header->beginHeaderNameEdit();
        QTest::keyClicks(edit, "Unfinished");
        column.reset();
    }

    void titleRecoversFromBeingStyledWhileDisabled()
    {
        const auto titleColor = [](const VeskPaneHeader& inHeader) {
            // Names the Active group outright, because a disabled label would otherwise answer
            // with its disabled colour.
            return inHeader.headerLabel()->palette().color(QPalette::Active, QPalette::WindowText);
        };
        VeskPaneHeader header;
        const QColor normal = titleColor(header);
        header.setEnabled(false);
        // Changing the border style restyles the header while it is disabled. A title colour taken
        // from the disabled state at this point would remain after enabling.
        header.setPaneBorderStyle(VeskFramePane::PaneBorderStyleRounded);
        header.setEnabled(true);
        QCOMPARE(titleColor(header), normal);
    }
};

} // namespace

VX_TEST_SUITE(PaneTest)
#include "PaneTest.moc"
