#include "PainterSuite.h"

#include <support/Pixels.h>

#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>

#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

using namespace VeskButtonKinds;

namespace {

class ButtonPaintersTest : public PainterSuite
{
    Q_OBJECT

    /// A button of one of the kinds whose label may have rounded ends to keep clear of.
    static std::unique_ptr<QAbstractButton> buttonOfKind(const QString& inKind)
    {
        if (inKind == "push")
            return std::make_unique<QPushButton>();
        if (inKind == "tool")
            return std::make_unique<QToolButton>();
        auto button = std::make_unique<VeskToolButton>(nullptr);
        if (inKind == "tool with a face") {
            button->setBackgroundStyle(VeskToolButton::BackgroundStyleButton);
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        } else {
            // Beside an icon, its text wraps onto as many lines as its width needs. The icon takes its room and shows
            // nothing, so that only text tells one picture of the button from another.
            QPixmap icon(12, 12);
            icon.fill(Qt::transparent);
            button->setIcon(icon);
            button->setIconSize(icon.size());
            button->setBackgroundStyle(VeskToolButton::BackgroundStyleTobButton);
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        }
        return button;
    }

    /// What the text adds to a button of the size: a blank in its place draws nothing, and keeps what else there is.
    static QRect textInk(QAbstractButton& ioButton, const QString& inText)
    {
        ioButton.setText(inText);
        const QImage text = ioButton.grab().toImage();
        ioButton.setText(" ");
        return Test::differingArea(text, ioButton.grab().toImage());
    }

private Q_SLOTS:
    void onlySomeStylesHaveAFace()
    {
        auto option = enabledOption<VeskStyleOptionButton>(100, 24);
        for (const ButtonStyleFlag visual : {NormalStyle, AccentStyle, SegmentedButtonStyle}) {
            option.buttonStyle = ButtonStyle(visual) | LeftAndRightCap;
            const QImage face = paint(QStyle::CE_PushButtonBevel, option);
            QCOMPARE(face.pixelColor(50, 12).rgba(), theme().buttonBackgroundBrush(&option).color().rgba());
            QCOMPARE(face.pixelColor(0, 0).alpha(), 0);
        }
        for (const ButtonStyleFlag visual : {TextOnlyStyle, LinkButtonStyle, TransparentTabButtonStyle}) {
            option.buttonStyle = ButtonStyle(visual) | LeftAndRightCap;
            QCOMPARE(inkBounds(paint(QStyle::CE_PushButtonBevel, option)), QRect());
        }
    }

    void aSelectedTabIsRoundedOverTheStrip()
    {
        auto option = enabledOption<VeskStyleOptionButton>(100, 24);
        option.buttonStyle = NoCapTabButtonStyle;
        const QImage strip = paint(QStyle::CE_PushButtonBevel, option);
        option.state |= QStyle::State_On;
        const QImage selected = paint(QStyle::CE_PushButtonBevel, option);
        QCOMPARE(selected.pixel(0, 0), strip.pixel(0, 0));
        QVERIFY(selected.pixel(50, 12) != strip.pixel(50, 12));
    }

    void aSelectedSegmentShowsAnInsetPill()
    {
        auto option = enabledOption<VeskStyleOptionButton>(100, 24);
        option.buttonStyle = ButtonStyle(SegmentedButtonStyle) | NoCap;
        option.state |= QStyle::State_On;
        const QRect pill =
            boundsOf(paint(QStyle::CE_PushButtonBevel, option), theme().segmentedButtonSelectionBrush(&option));
        QVERIFY(QRect(2, 2, 96, 20).contains(pill));
        QCOMPARE(pill.height(), 20);
    }

    void roundedEndsReplaceThePadding()
    {
        auto option = enabledOption<VeskStyleOptionButton>(100, 24);
        option.text = "Export";
        const auto widthAs = [&](ButtonStyle inStyle) {
            option.buttonStyle = inStyle;
            return style().sizeFromContents(QStyle::CT_PushButton, &option, {}, nullptr).width();
        };
        const int square = widthAs(ButtonStyle(NormalStyle) | NoCap);
        const int padding = theme().buttonPadding(&option).left();
        QCOMPARE(widthAs(ButtonStyle(NormalStyle) | LeftCap), square + 12 - padding);
        QCOMPARE(widthAs(LeftAndRightCapButtonStyle), square + 2 * (12 - padding));
    }

    void aHoveredButtonShowsItsWholeTextAtItsSizeHint()
    {
        QPushButton button("Export");
        button.setAttribute(Qt::WA_UnderMouse);
        const auto textWidthAt = [&](QSize inSize) {
            VeskStyleOptionButton option;
            option.initFrom(&button);
            option.text = button.text();
            option.rect = {QPoint(), inSize};
            theme().adjustFontAndColor(&option, &button, false);
            return inkBounds(paint(QStyle::CE_PushButtonLabel, option, &button)).width();
        };
        QCOMPARE(textWidthAt(button.sizeHint()), textWidthAt(button.sizeHint() + QSize(100, 0)));
    }

    void aButtonShowsItsLabelWhateverItsHeight_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("centred");

        // An empty size stands for the size hint, and a negative side for the hint's. Only the text beside an icon
        // is not centred in the button.
        for (const QString kind : {"push", "tool", "tool with a face", "tool that wraps"}) {
            const bool centred = kind != "tool that wraps";
            const auto row = [&](const char* inName, QSize inSize) {
                QTest::addRow("%s, %s", qPrintable(kind), inName) << kind << inSize << centred;
            };
            row("at its size hint", {});
            row("100 x 100", {100, 100});
            row("60 x 100", {60, 100});
            // Beside an icon, no word would have room.
            if (centred)
                row("tall and narrow", {44, 160});
            row("tall", {-1, 64});
            row("wide and tall", {300, 64});
        }
    }

    void aButtonShowsItsLabelWhateverItsHeight()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QFETCH(bool, centred);

        const QString text = "Export all";
        const std::unique_ptr<QAbstractButton> button = buttonOfKind(kind);
        button->setText(text);
        const QSize hint = button->sizeHint();
        button->setFixedSize(size.width() > 0 ? size.width() : hint.width(),
                             size.height() > 0 ? size.height() : hint.height());

        // Some of the text shows, however short it has to be made or however many lines it wraps onto, across the
        // middle of the face; all of it where the button is as wide as it measures, give or take the column that a
        // centre between pixels shades.
        const QRect ink = textInk(*button, text);
        QVERIFY2(!ink.isEmpty(), "no text was painted");
        const QPoint offCentre = ink.center() - button->rect().center();
        QVERIFY2(std::abs(offCentre.y()) <= 2 && (!centred || std::abs(offCentre.x()) <= 2),
                 qPrintable(QDebug::toString(ink)));
        if (button->width() >= hint.width()) {
            button->setFixedSize(hint);
            const int atHint = textInk(*button, text).width();
            QVERIFY2(std::abs(ink.width() - atHint) <= 1, qPrintable(QString("%1 at %2").arg(ink.width()).arg(atHint)));
        }
    }

    void aFacedToolButtonTooNarrowForItsTextShowsJustItsFace()
    {
        const std::unique_ptr<QAbstractButton> button = buttonOfKind("tool with a face");
        button->setText("Export");
        button->setFixedSize(16, 100);
        const QImage image = button->grab().toImage();
        const QRgb face = image.pixel(3, 50);
        for (int y = 20; y < 80; ++y) {
            for (int x = 3; x < 13; ++x)
                QVERIFY2(image.pixel(x, y) == face, qPrintable(QString("at %1, %2").arg(x).arg(y)));
        }

        // A band of one colour is also what a button that draws nothing at all shows: the window behind it.
        const QRgb window = button->palette().color(QPalette::Window).rgb();
        QVERIFY2(face != window, qPrintable(QString("the face is the window's %1").arg(window, 8, 16)));
    }

    void aPillToolButtonIsMeasuredWithoutRegardToItsPresentSize()
    {
        const QToolButton button;
        const auto sizeWhen = [&](int inWidth, int inHeight) {
            auto option = enabledOption<VeskStyleOptionToolButton>(inWidth, inHeight);
            option.backgroundStyle = VeskToolButtonKinds::BackgroundStyleButton;
            option.toolButtonStyle = Qt::ToolButtonTextOnly;
            option.text = "Export";
            return style().sizeFromContents(QStyle::CT_ToolButton, &option, {}, &button);
        };
        QCOMPARE(sizeWhen(640, 480), sizeWhen(100, 20));
    }

    void aGroupBoxReservesAStripOnlyForATitleOrACheckBox()
    {
        auto option = enabledOption<QStyleOptionGroupBox>(200, 120);
        option.subControls = QStyle::SC_GroupBoxFrame;
        const auto rectOf = [&](QStyle::SubControl inPart) {
            return style().subControlRect(QStyle::CC_GroupBox, &option, inPart);
        };
        QCOMPARE(rectOf(QStyle::SC_GroupBoxContents), option.rect);
        QVERIFY(rectOf(QStyle::SC_GroupBoxLabel).isEmpty());

        option.text = "Lens";
        QCOMPARE(rectOf(QStyle::SC_GroupBoxContents), QRect(0, 38, 200, 82));
        QCOMPARE(rectOf(QStyle::SC_GroupBoxLabel), QRect(17, 0, 183, 39));

        // A check box takes the strip's first column, and the title stays where it was without one.
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
        QCOMPARE(rectOf(QStyle::SC_GroupBoxCheckBox), QRect(0, 0, 16, 39));
        QCOMPARE(rectOf(QStyle::SC_GroupBoxLabel), QRect(17, 0, 183, 39));
        QCOMPARE(rectOf(QStyle::SC_GroupBoxContents), QRect(0, 38, 200, 82));
    }

    void aGroupBoxCheckBoxIsASquareInItsColumn()
    {
        auto option = enabledOption<QStyleOptionGroupBox>(200, 120);
        option.subControls = QStyle::SC_GroupBoxCheckBox;
        const QRect box = inkBounds(paint(QStyle::CC_GroupBox, option));
        QCOMPARE(box.height(), box.width());
        const QRect column = style().subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox);
        QVERIFY(column.contains(box));
        QCOMPARE(box.left(), column.left());
        QCOMPARE_LE(std::abs(box.center().y() - column.center().y()), 1);
    }

    void aGroupBoxOutlineStopsShortOfItsCheckBox()
    {
        auto option = enabledOption<QStyleOptionGroupBox>(200, 120);
        option.subControls = QStyle::SC_GroupBoxCheckBox;
        const QRect box = inkBounds(paint(QStyle::CC_GroupBox, option));
        option.subControls |= QStyle::SC_GroupBoxFrame;
        const QImage framed = paint(QStyle::CC_GroupBox, option);

        // The box lies on the left edge of the outline, which breaks off a little above it and goes on a little below,
        // so that the two never run into one another.
        const auto outlineAt = [&](int inY) { return framed.pixelColor(0, inY).alpha() > 0; };
        QVERIFY(outlineAt(box.top() - 4));
        QVERIFY(outlineAt(box.bottom() + 4));
        for (const int y : {box.top() - 2, box.top() - 1, box.bottom() + 1, box.bottom() + 2})
            QVERIFY2(!outlineAt(y), qPrintable(QString::number(y)));
        QCOMPARE(inkBounds(framed.copy(box)), QRect({}, box.size()));
    }
};

} // namespace

VX_TEST_SUITE(ButtonPaintersTest)
#include "ButtonPaintersTest.moc"
