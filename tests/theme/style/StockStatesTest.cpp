#include <support/Input.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/buttons/VeskRadioButton.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/controls/views/VeskListView.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskFocusRing_p.h>

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStringListModel>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

namespace {

/// How many pixels of two pictures of one size differ.
int differingPixels(const QImage& inFirst, const QImage& inSecond)
{
    int count = 0;
    for (int y = 0; y < inFirst.height(); ++y) {
        for (int x = 0; x < inFirst.width(); ++x)
            count += inFirst.pixel(x, y) != inSecond.pixel(x, y);
    }
    return count;
}

/// A control on a window of its own, with room round it for the pointer to leave it.
struct Stage
{
    explicit Stage(QAbstractButton* inButton)
        : button(inButton)
    {
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(30, 30, 30, 30);
        layout->addWidget(inButton);
    }

    bool show()
    {
        if (!Test::showAndActivate(window))
            return false;
        hover(false);
        return true;
    }

    /// Puts the pointer on the control or beside it, and tells whether the control has seen it.
    bool hover(bool inOn)
    {
        const QPoint point = inOn ? button->mapTo(&window, button->rect().center()) : QPoint(5, 5);
        QTest::mouseMove(window.windowHandle(), point);
        return QTest::qWaitFor([&] { return button->underMouse() == inOn; });
    }

    QImage look() const { return button->grab().toImage(); }

    QWidget window;
    QAbstractButton* button;
};

/// The width of a toggle's indicator, round or square.
int indicatorWidth(const QWidget* inToggle)
{
    const QStyle* style = inToggle->style();
    return std::max(style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, inToggle),
                    style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, inToggle));
}

/// The left end of a toggle, where its indicator lies, away from the label whose colour tells enabled from disabled.
QImage indicatorOf(const QImage& inLook, const QWidget* inToggle)
{
    const int width = qRound(indicatorWidth(inToggle) * inLook.devicePixelRatio());
    return inLook.copy(0, 0, width, inLook.height());
}

/// A control beside a button from which the keyboard's Tab key moves the focus to it.
struct FocusStage
{
    explicit FocusStage(QWidget* inControl)
        : control(inControl)
    {
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(30, 30, 30, 30);
        layout->addWidget(before);
        layout->addWidget(inControl);
    }

    bool show()
    {
        if (!Test::showAndActivate(window))
            return false;
        QTest::mouseMove(window.windowHandle(), QPoint(5, 5));
        before->setFocus();
        return QTest::qWaitFor([&] { return before->hasFocus() && !control->underMouse(); });
    }

    /// Moves the focus onto the control as the Tab key does, and tells whether it got there.
    bool tabIn()
    {
        QTest::keyClick(before, Qt::Key_Tab);
        return control->hasFocus() && window.testAttribute(Qt::WA_KeyboardFocusChange);
    }

    QImage look() const { return control->grab().toImage(); }

    QWidget window;
    QPushButton* before = new QPushButton("Before");
    QWidget* control;
};

QColor accent()
{
    return VeskStyleTheme::instance().colorPalette().color(VeskPalette::Normal, VeskPalette::Accent);
}

bool isNear(const QColor& inFirst, const QColor& inSecond, int inTolerance = 8)
{
    return std::abs(inFirst.red() - inSecond.red()) <= inTolerance
           && std::abs(inFirst.green() - inSecond.green()) <= inTolerance
           && std::abs(inFirst.blue() - inSecond.blue()) <= inTolerance;
}

class StockStatesTest : public Test::ThemedSuite
{
    Q_OBJECT

protected:
    void tearDown() override { Test::applyTheme(); }

private Q_SLOTS:
    void stockButtonsShowRestHoverAndPressApart_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("kind");
        for (const char* theme : {"dark", "light"}) {
            for (const char* kind :
                 {"push", "default push", "checked push", "check box", "checked check box", "radio", "checked radio"})
                QTest::addRow("%s %s", theme, kind) << theme << kind;
        }
    }

    /// Under the mouse a stock control looks unlike itself at rest. Held down with the pointer on it or off it, it
    /// looks pressed, and unlike both: a push button by a stronger edge and a lower label, a toggle by a filled
    /// indicator.
    void stockButtonsShowRestHoverAndPressApart()
    {
        QFETCH(QString, theme);
        QFETCH(QString, kind);
        Test::applyTheme(theme);
        Stage stage(makeButton(kind));
        QVERIFY(stage.show());
        const QImage rest = stage.look();
        QVERIFY(!Test::showsMissingColor(rest));
        QVERIFY(stage.hover(true));
        const QImage hovered = stage.look();
        stage.button->setDown(true);
        const QImage pressed = stage.look();
        QVERIFY(stage.hover(false));
        const QImage pressedAway = stage.look();
        stage.button->setDown(false);

        const qreal ratio = rest.devicePixelRatio();
        const int least = qRound(20 * ratio * ratio);
        const int hoverFromRest = differingPixels(hovered, rest);
        QVERIFY2(hoverFromRest >= least, qPrintable(QString("hovered: %1 from rest").arg(hoverFromRest)));
        for (const auto& [name, picture] : {std::pair{"pressed", pressed}, std::pair{"pressed away", pressedAway}}) {
            const int fromRest = differingPixels(picture, rest);
            const int fromHover = differingPixels(picture, hovered);
            QVERIFY2(fromRest >= least && fromHover >= least,
                     qPrintable(QString("%1: %2 from rest, %3 from hover").arg(name).arg(fromRest).arg(fromHover)));
        }

        if (qobject_cast<QPushButton*>(stage.button)) {
            // The edge strengthens all round, not just where the label moved.
            const QRect changed = Test::differingArea(pressed, hovered);
            QCOMPARE_GE(changed.width(), pressed.width() - qRound(2 * ratio));
            QCOMPARE_GE(changed.height(), pressed.height() - qRound(2 * ratio));
        } else {
            // The indicator fills in; the label stays as it is.
            const int indicator = indicatorWidth(stage.button);
            const QRect changed = Test::differingArea(pressed, hovered);
            QCOMPARE_LE(changed.right(), qRound(indicator * ratio));
            const QPoint middle(qRound(indicator * ratio / 2), pressed.height() / 2);
            QVERIFY(pressed.pixel(middle) != rest.pixel(middle) || kind.startsWith("checked"));
        }
    }

    void aScrollBarsHandleShowsAtRestUnderTheMouseAndHeld_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<Qt::Orientation>("orientation");
        for (const char* theme : {"dark", "light"}) {
            QTest::addRow("%s vertical", theme) << theme << Qt::Vertical;
            QTest::addRow("%s horizontal", theme) << theme << Qt::Horizontal;
        }
    }

    /// A scroll bar shows only its handle, which stands out from the window round it by 3:1 at rest, and changes
    /// under the mouse and again while it is held for a drag.
    void aScrollBarsHandleShowsAtRestUnderTheMouseAndHeld()
    {
        QFETCH(QString, theme);
        QFETCH(Qt::Orientation, orientation);
        Test::applyTheme(theme);
        QWidget window;
        auto* area = new QScrollArea;
        auto* page = new QWidget;
        page->setFixedSize(1200, 1200);
        area->setWidget(page);
        area->setFixedSize(300, 200);
        (new QHBoxLayout(&window))->addWidget(area);
        QVERIFY(Test::showAndActivate(window));
        QScrollBar* bar = orientation == Qt::Vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
        QTest::mouseMove(window.windowHandle(), QPoint(2, 2));
        QTRY_VERIFY(!bar->underMouse());

        // The handle starts at the bar's start; past its round end, the middle of the bar's thickness is the
        // handle's colour, and the far end of the bar shows what lies round it: the sunken fill of the area's frame.
        const int thickness = orientation == Qt::Vertical ? bar->width() : bar->height();
        const int length = orientation == Qt::Vertical ? bar->height() : bar->width();
        const auto along = [&](int inAt) {
            return orientation == Qt::Vertical ? QPoint(thickness / 2, inAt) : QPoint(inAt, thickness / 2);
        };
        const QPoint onHandle = along(thickness + 2);
        const QImage atRest = window.grab(QRect(bar->mapTo(&window, QPoint()), bar->size())).toImage();
        const qreal ratio = atRest.devicePixelRatio();
        const auto colorAt = [&](const QImage& inLook, QPoint inAt) { return inLook.pixelColor(inAt * ratio); };
        const auto look = [&] { return window.grab(QRect(bar->mapTo(&window, QPoint()), bar->size())).toImage(); };
        const QColor surroundings = colorAt(atRest, along(length - 2));
        const QColor rest = colorAt(atRest, onHandle);

        QTest::mouseMove(window.windowHandle(), bar->mapTo(&window, onHandle));
        QTRY_VERIFY(bar->underMouse());
        const QColor hovered = colorAt(look(), onHandle);
        QTest::mousePress(bar, Qt::LeftButton, {}, onHandle);
        QVERIFY(bar->isSliderDown());
        const QColor held = colorAt(look(), onHandle);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, onHandle);

        const QString figures = QString("%1 at rest, %2 under the mouse, %3 held, on %4")
                                    .arg(rest.name(), hovered.name(), held.name(), surroundings.name());
        QVERIFY2(Test::contrast(rest, surroundings) >= 3, qPrintable(figures));
        QVERIFY2(Test::contrast(hovered, rest) >= 1.4, qPrintable(figures));
        QVERIFY2(Test::contrast(held, hovered) >= 1.4 && Test::contrast(held, rest) >= 1.4, qPrintable(figures));
    }

    void stockControlsShowKeyboardFocus_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("kind");
        for (const char* theme : {"dark", "light"}) {
            for (const char* kind : {"push", "default push", "flat push", "check box", "checked check box",
                                     "right-to-left check box", "radio", "tool", "auto-raise tool", "split tool"})
                QTest::addRow("%s %s", theme, kind) << theme << kind;
        }
    }

    /// Tabbed to, a stock control shows a ring in the accent round its face or its label, which it leaves as they
    /// were. Given the focus by other means than the keyboard, it shows none.
    void stockControlsShowKeyboardFocus()
    {
        QFETCH(QString, theme);
        QFETCH(QString, kind);
        Test::applyTheme(theme);
        QWidget* control = makeFocusable(kind);
        FocusStage stage(control);
        QVERIFY(stage.show());
        const QImage rest = stage.look();
        QVERIFY(stage.tabIn());
        const QImage focused = stage.look();
        QVERIFY(!Test::showsMissingColor(focused));
        stage.before->setFocus();
        QCOMPARE(stage.look(), rest);

        const qreal ratio = rest.devicePixelRatio();
        const int changed = differingPixels(focused, rest);
        QVERIFY2(changed >= qRound(60 * ratio * ratio), qPrintable(QString("%1 pixels from rest").arg(changed)));

        // The ring surrounds the label, whose ink stays as it was, and is drawn in the accent.
        const QImage bare = lookWithoutText(control, kind);
        const QRect label = Test::differingArea(rest, bare);
        const QRect ring = Test::differingArea(focused, rest);
        QVERIFY(!label.isEmpty());
        QVERIFY2(ring.left() < label.left() && ring.right() > label.right() && ring.top() < label.top()
                     && ring.bottom() > label.bottom(),
                 qPrintable(QString("ring %1,%2 %3x%4 round label %5,%6 %7x%8")
                                .arg(ring.x())
                                .arg(ring.y())
                                .arg(ring.width())
                                .arg(ring.height())
                                .arg(label.x())
                                .arg(label.y())
                                .arg(label.width())
                                .arg(label.height())));
        for (int y = label.top(); y <= label.bottom(); ++y) {
            for (int x = label.left(); x <= label.right(); ++x) {
                if (rest.pixel(x, y) != bare.pixel(x, y))
                    QVERIFY2(focused.pixel(x, y) == rest.pixel(x, y),
                             qPrintable(QString("label at %1,%2").arg(x).arg(y)));
            }
        }
        const QColor top = focused.pixelColor(ring.center().x(), ring.top() + qRound(ratio / 2));
        QVERIFY2(isNear(top, accent()), qPrintable(top.name()));

        // On a button the ring takes the rim of the whole face.
        if (!qobject_cast<QCheckBox*>(control) && !qobject_cast<QRadioButton*>(control)) {
            QCOMPARE_GE(ring.width(), focused.width() - qRound(ratio));
            QCOMPARE_GE(ring.height(), focused.height() - qRound(ratio));
        }

        // Given the focus as a click gives it, in a window in which the keyboard has not moved the focus.
        FocusStage clicked(makeFocusable(kind));
        QVERIFY(clicked.show());
        const QImage clickedRest = clicked.look();
        clicked.control->setFocus(Qt::MouseFocusReason);
        QVERIFY(clicked.control->hasFocus());
        QCOMPARE(clicked.look(), clickedRest);
    }

    void aToggleGivesItsFocusRingRoom_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"check box", "radio", "right-to-left check box"})
            QTest::newRow(kind) << QString(kind);
    }

    /// The ring round a toggle's label stands as clear of the label's ink at its ends as above the capitals and below
    /// the descenders, and the toggle has room for the whole ring. On a dense screen too, where the label's ink is laid
    /// out at the finer pixels.
    void aToggleGivesItsFocusRingRoom()
    {
        QFETCH(QString, kind);
        QWidget* control = makeFocusable(kind);
        FocusStage stage(control);
        QVERIFY(stage.show());
        const QImage rest = stage.look();
        const qreal ratio = rest.devicePixelRatio();
        QVERIFY(stage.tabIn());
        const QImage focused = stage.look();
        stage.before->setFocus();
        const QImage bare = lookWithoutText(control, kind);

        const QRect label = Test::differingArea(rest, bare);
        const QRect ring = Test::differingArea(focused, rest);
        QVERIFY(!label.isEmpty() && !ring.isEmpty());
        const auto isRing = [&](int inX, int inY) { return focused.pixel(inX, inY) != rest.pixel(inX, inY); };
        const int middle = label.center().y();
        int innerLeft = ring.left();
        while (innerLeft < label.left() && isRing(innerLeft + 1, middle))
            ++innerLeft;
        int innerRight = ring.right();
        while (innerRight > label.right() && isRing(innerRight - 1, middle))
            --innerRight;
        int innerTop = ring.top();
        while (innerTop < label.top() && isRing(label.center().x(), innerTop + 1))
            ++innerTop;
        int innerBottom = ring.bottom();
        while (innerBottom > label.bottom() && isRing(label.center().x(), innerBottom - 1))
            --innerBottom;
        // The ring's ends show whole inside the toggle, as thick as its top and bottom.
        const int stroke = qRound(VeskFocusRing::kWidth * ratio) - 1;
        QVERIFY2(
            innerLeft - ring.left() >= stroke && ring.right() - innerRight >= stroke,
            qPrintable(
                QString("ends %1 and %2 wide").arg(innerLeft - ring.left() + 1).arg(ring.right() - innerRight + 1)));
        const QMargins clear(label.left() - innerLeft - 1, label.top() - innerTop - 1, innerRight - label.right() - 1,
                             innerBottom - label.bottom() - 1);
        const QString figures = QString("clear by %1, %2, %3, %4 device pixels at the left, top, right and bottom")
                                    .arg(clear.left())
                                    .arg(clear.top())
                                    .arg(clear.right())
                                    .arg(clear.bottom());
        // The room is even all round: the line of text has more room above its capitals than below its descenders,
        // which the ring does not follow.
        const int least = std::min({clear.left(), clear.top(), clear.right(), clear.bottom()});
        const int most = std::max({clear.left(), clear.top(), clear.right(), clear.bottom()});
        QVERIFY2(least >= 2 * ratio, qPrintable(figures));
        QVERIFY2(most - least <= ratio, qPrintable(figures));
    }

    void aFocusedStockViewFramesItsCurrentItem_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("selected");
        for (const char* theme : {"dark", "light"}) {
            for (const char* kind : {"list", "tree", "table"})
                QTest::addRow("%s %s", theme, kind) << theme << kind << false;
            QTest::addRow("%s list, the current item selected", theme) << theme << "list" << true;
            QTest::addRow("%s list of the library's", theme) << theme << "library list" << false;
        }
    }

    /// As under Qt's own style, a stock view that has the focus frames its current item in the accent, round its
    /// rim, leaving what the item shows inside as it was. Without the focus it shows no frame, nor does a view of the
    /// library's, which shows its current item in a way of its own.
    void aFocusedStockViewFramesItsCurrentItem()
    {
        QFETCH(QString, theme);
        QFETCH(QString, kind);
        QFETCH(bool, selected);
        Test::applyTheme(theme);
        const QStringList texts{"Rejected", "To review", "Approved"};
        QAbstractItemView* view = nullptr;
        if (kind == "list") {
            auto* list = new QListWidget;
            list->addItems(texts);
            view = list;
        } else if (kind == "tree") {
            auto* tree = new QTreeWidget;
            tree->setHeaderHidden(true);
            tree->setRootIsDecorated(false);
            for (const QString& text : texts)
                new QTreeWidgetItem(tree, {text});
            view = tree;
        } else if (kind == "library list") {
            auto* list = new VeskListView;
            list->setModel(new QStringListModel(texts, list));
            view = list;
        } else {
            auto* table = new QTableWidget(3, 2);
            for (int row = 0; row < 3; ++row)
                table->setItem(row, 0, new QTableWidgetItem(texts[row]));
            view = table;
        }
        FocusStage stage(view);
        QVERIFY(stage.show());
        const QModelIndex current = view->model()->index(1, 0);
        view->selectionModel()->setCurrentIndex(current, selected ? QItemSelectionModel::ClearAndSelect
                                                                  : QItemSelectionModel::NoUpdate);
        const auto look = [&] { return view->viewport()->grab().toImage(); };
        const QImage rest = look();
        view->setFocus(Qt::OtherFocusReason);
        QVERIFY(view->hasFocus());
        const QImage focused = look();
        stage.before->setFocus();
        QCOMPARE(look(), rest);

        if (kind == "library list") {
            QCOMPARE(focused, rest);
            return;
        }
        const qreal ratio = rest.devicePixelRatio();
        const QRect item = view->visualRect(current);
        const QRect itemPixels(item.topLeft() * ratio, item.size() * ratio);
        const QRect changed = Test::differingArea(focused, rest);
        QCOMPARE(changed, itemPixels);
        const QRect inside =
            itemPixels.adjusted(qRound(2 * ratio), qRound(2 * ratio), -qRound(2 * ratio), -qRound(2 * ratio));
        QCOMPARE(focused.copy(inside), rest.copy(inside));
        const QColor top = focused.pixelColor(itemPixels.center().x(), itemPixels.top());
        QVERIFY2(isNear(top, accent()), qPrintable(top.name()));
    }

    void stockFieldsShowKeyboardFocus_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("kind");
        for (const char* theme : {"dark", "light"}) {
            for (const char* kind : {"line edit", "combo box", "editable combo box", "spin box"})
                QTest::addRow("%s %s", theme, kind) << theme << kind;
        }
    }

    /// A field shows the focus all over: by its edge, which takes the accent, or, a combo box without an editor, by its
    /// face, which Qt asks to be drawn as selected.
    void stockFieldsShowKeyboardFocus()
    {
        QFETCH(QString, theme);
        QFETCH(QString, kind);
        Test::applyTheme(theme);
        QWidget* field = nullptr;
        if (kind == "line edit") {
            field = new QLineEdit("Harbour at dawn");
        } else if (kind == "spin box") {
            field = new QSpinBox;
        } else {
            auto* box = new QComboBox;
            box->addItems({"Daylight", "Cloudy"});
            box->setEditable(kind.startsWith("editable"));
            field = box;
        }
        FocusStage stage(field);
        QVERIFY(stage.show());
        const QImage rest = stage.look();
        QVERIFY(stage.tabIn());
        const QImage focused = stage.look();
        const QRect changed = Test::differingArea(focused, rest);
        const qreal ratio = rest.devicePixelRatio();
        QVERIFY2(changed.width() >= rest.width() - qRound(2 * ratio)
                     && changed.height() >= rest.height() - qRound(2 * ratio),
                 qPrintable(QString("%1x%2 of %3x%4")
                                .arg(changed.width())
                                .arg(changed.height())
                                .arg(rest.width())
                                .arg(rest.height())));
    }

    /// The library's controls show no focus ring: they show the focus in ways of their own, or not at all.
    void theLibrarysOwnControlsShowNoFocusRing()
    {
        auto* radio = new VeskRadioButton;
        radio->setText("Sepia");
        auto* tool = new VeskToolButton;
        tool->setText("Straighten");
        const QList<QWidget*> controls{new VeskButton("Export"), new VeskCheckBox("Vignette"), radio, tool};
        for (QWidget* control : controls) {
            // Some take no focus of their own accord; a host may give it to them.
            control->setFocusPolicy(Qt::StrongFocus);
            FocusStage stage(control);
            QVERIFY(stage.show());
            const QImage rest = stage.look();
            QVERIFY2(stage.tabIn(), control->metaObject()->className());
            QVERIFY2(stage.look() == rest, control->metaObject()->className());
        }
    }

    void aStockToggleThatIsDisabledAndEmptyFades_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("kind");
        for (const char* theme : {"dark", "light"}) {
            for (const char* kind : {"check box", "radio"})
                QTest::addRow("%s %s", theme, kind) << theme << kind;
        }
    }

    /// Its edge keeps its shape and loses half its ink.
    void aStockToggleThatIsDisabledAndEmptyFades()
    {
        QFETCH(QString, theme);
        QFETCH(QString, kind);
        Test::applyTheme(theme);
        Stage stage(makeButton(kind));
        QVERIFY(stage.show());
        const QImage enabled = indicatorOf(stage.look(), stage.button);
        stage.button->setEnabled(false);
        const QImage disabled = indicatorOf(stage.look(), stage.button);

        const QColor surface = enabled.pixelColor(0, 0);
        QCOMPARE(disabled.pixelColor(0, 0), surface);
        const double enabledEdge = Test::strongestContrast(enabled, surface);
        const double disabledEdge = Test::strongestContrast(disabled, surface);
        QVERIFY2(disabledEdge > 1.2 && disabledEdge < enabledEdge * 0.8,
                 qPrintable(QString("%1 against %2").arg(disabledEdge).arg(enabledEdge)));
        QCOMPARE(Test::differingArea(disabled, Test::filled(disabled.size(), surface, disabled.format())),
                 Test::differingArea(enabled, Test::filled(enabled.size(), surface, enabled.format())));
    }

    /// Only under the mouse, pressed or checked does a flat button show a face.
    void aFlatStockButtonIsBareUntilRaised()
    {
        Stage stage(new QPushButton("Reset"));
        auto* normal = new QPushButton("Reset");
        stage.window.layout()->addWidget(normal);
        auto* flat = qobject_cast<QPushButton*>(stage.button);
        flat->setFlat(true);
        QVERIFY(stage.show());

        const QImage rest = stage.look();
        const QImage surface = Test::filled(rest.size(), rest.pixelColor(0, 0), rest.format());
        const QRect ink = Test::differingArea(rest, surface);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.width() < rest.width() / 2, "a flat button at rest shows only its label");
        QVERIFY(differingPixels(rest, normal->grab().toImage()) > 0);

        QVERIFY(stage.hover(true));
        const QImage hovered = stage.look();
        QCOMPARE_GE(Test::differingArea(hovered, surface).width(), rest.width() - 2);
        flat->setDown(true);
        QVERIFY(differingPixels(stage.look(), hovered) > 0);
        flat->setDown(false);
        QVERIFY(stage.hover(false));
        flat->setCheckable(true);
        flat->setChecked(true);
        QCOMPARE_GE(Test::differingArea(stage.look(), surface).width(), rest.width() - 2);
    }

    /// The library's own controls keep their looks: a press and a disabled, empty box change nothing on the face.
    void theLibrarysOwnTogglesKeepTheirLooks()
    {
        auto* box = new VeskCheckBox("Vignette");
        Stage stage(box);
        QVERIFY(stage.show());
        const QImage rest = indicatorOf(stage.look(), box);
        box->setDown(true);
        QCOMPARE(indicatorOf(stage.look(), box), rest);
        box->setDown(false);
        box->setEnabled(false);
        QCOMPARE(indicatorOf(stage.look(), box), rest);

        auto* button = new VeskButton("Export");
        Stage buttonStage(button);
        QVERIFY(buttonStage.show());
        const QImage buttonRest = buttonStage.look();
        button->setDown(true);
        QCOMPARE(buttonStage.look(), buttonRest);
    }

    /// A stock button with a menu shows a down arrow at its right end, and makes room for it beside its label.
    void aStockButtonShowsItsMenu()
    {
        QMenu menu;
        menu.addAction("JPEG");
        Stage stage(new QPushButton("Export"));
        auto* button = qobject_cast<QPushButton*>(stage.button);
        QVERIFY(stage.show());
        const int plainWidth = button->sizeHint().width();
        button->setMenu(&menu);
        QCOMPARE_GE(button->sizeHint().width(), plainWidth + 16);
        button->setFixedSize(button->sizeHint());
        const QImage withMenu = stage.look();

        button->setText(" ");
        const QImage blankWithMenu = stage.look();
        button->setMenu(nullptr);
        const QImage blank = stage.look();

        const qreal ratio = withMenu.devicePixelRatio();
        const QRect arrow = Test::differingArea(blankWithMenu, blank);
        const QRect text = Test::differingArea(withMenu, blankWithMenu);
        QVERIFY(!arrow.isEmpty() && !text.isEmpty());
        // A chevron pointing down: wider than tall, in the right half, and clear of the label.
        QVERIFY2(arrow.width() > arrow.height() && arrow.height() >= qRound(2 * ratio),
                 qPrintable(QString("%1x%2").arg(arrow.width()).arg(arrow.height())));
        QCOMPARE_GT(arrow.left(), withMenu.width() / 2);
        QCOMPARE_LT(text.right(), arrow.left());
        QVERIFY(std::abs(arrow.center().y() - text.center().y()) <= qRound(2 * ratio));
    }

    /// The library's buttons keep to their label alone.
    void theLibrarysButtonsDrawNoMenuArrow()
    {
        QMenu menu;
        auto* button = new VeskButton("Export");
        Stage stage(button);
        QVERIFY(stage.show());
        const QSize plain = button->sizeHint();
        button->setFixedSize(plain);
        const QImage before = stage.look();
        button->setMenu(&menu);
        QCOMPARE(button->sizeHint(), plain);
        QCOMPARE(stage.look(), before);
    }

    void aStockMenuMarksAnExclusiveChoiceWithADot_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addRow("dark") << "dark";
        QTest::addRow("light") << "light";
    }

    /// Qt's menus tell the one chosen of exclusive items from a ticked option: a round dot against a tick wider than
    /// tall. The library's menus tick both.
    void aStockMenuMarksAnExclusiveChoiceWithADot()
    {
        QFETCH(QString, theme);
        Test::applyTheme(theme);
        const auto marks = [](QMenu& ioMenu) {
            auto* group = new QActionGroup(&ioMenu);
            const auto addCheckable = [&](const QString& inText, QActionGroup* inGroup) {
                QAction* action = ioMenu.addAction(inText);
                action->setCheckable(true);
                if (inGroup)
                    inGroup->addAction(action);
                return action;
            };
            QAction* choice = addCheckable("Grid", group);
            QAction* other = addCheckable("Loupe", group);
            QAction* option = addCheckable("Show filenames", nullptr);
            choice->setChecked(true);
            option->setChecked(true);
            ioMenu.adjustSize();
            const QImage marked = ioMenu.grab().toImage();
            other->setChecked(true);
            option->setChecked(false);
            const QImage unmarked = ioMenu.grab().toImage();

            // What the check takes away from each row is its mark.
            const auto markOf = [&](QAction* inAction) {
                const QRect row(ioMenu.actionGeometry(inAction).topLeft() * marked.devicePixelRatio(),
                                ioMenu.actionGeometry(inAction).size() * marked.devicePixelRatio());
                return Test::differingArea(marked.copy(row), unmarked.copy(row));
            };
            return std::pair{markOf(choice), markOf(option)};
        };

        QMenu stock;
        const auto [dot, tick] = marks(stock);
        QVERIFY(!dot.isEmpty() && !tick.isEmpty());
        QVERIFY2(std::abs(dot.width() - dot.height()) <= 1,
                 qPrintable(QString("dot %1x%2").arg(dot.width()).arg(dot.height())));
        QVERIFY2(tick.width() * 4 >= tick.height() * 5,
                 qPrintable(QString("tick %1x%2").arg(tick.width()).arg(tick.height())));
        QCOMPARE_LT(dot.width(), tick.width());

        VeskMenu own;
        const auto [ownChoice, ownOption] = marks(own);
        QCOMPARE(ownChoice.size(), ownOption.size());
    }

private:
    static QWidget* makeFocusable(const QString& inKind)
    {
        if (inKind.endsWith("tool")) {
            auto* button = new QToolButton;
            button->setText("Straighten");
            button->setAutoRaise(inKind.startsWith("auto-raise"));
            if (inKind.startsWith("split")) {
                auto* menu = new QMenu(button);
                menu->addAction("As JPEG");
                button->setMenu(menu);
                button->setPopupMode(QToolButton::MenuButtonPopup);
            }
            return button;
        }
        if (inKind == "right-to-left check box") {
            QAbstractButton* box = makeButton("check box");
            box->setLayoutDirection(Qt::RightToLeft);
            return box;
        }
        QWidget* control = makeButton(inKind == "flat push" ? "push" : inKind);
        if (inKind == "flat push")
            qobject_cast<QPushButton*>(control)->setFlat(true);
        return control;
    }

    /// The control as it looks without its text.
    static QImage lookWithoutText(QWidget* ioControl, const QString& inKind)
    {
        auto* button = qobject_cast<QAbstractButton*>(ioControl);
        const QString text = button->text();
        // A button keeps its size, and a tool button, which marks out one with nothing to show, its face.
        ioControl->setFixedSize(ioControl->size());
        button->setText(inKind.endsWith("tool") ? QString(" ") : QString());
        const QImage bare = ioControl->grab().toImage();
        button->setText(text);
        return bare;
    }

    static QAbstractButton* makeButton(const QString& inKind)
    {
        if (inKind.endsWith("push")) {
            auto* button = new QPushButton("Export");
            button->setDefault(inKind == "default push");
            if (inKind == "checked push") {
                button->setCheckable(true);
                button->setChecked(true);
            }
            return button;
        }
        QAbstractButton* toggle = inKind.endsWith("radio") ? static_cast<QAbstractButton*>(new QRadioButton("Sepia"))
                                                           : new QCheckBox("Vignette");
        if (auto* radio = qobject_cast<QRadioButton*>(toggle))
            radio->setAutoExclusive(false);
        toggle->setChecked(inKind.startsWith("checked"));
        return toggle;
    }
};

} // namespace

VX_TEST_SUITE(StockStatesTest)
#include "StockStatesTest.moc"
