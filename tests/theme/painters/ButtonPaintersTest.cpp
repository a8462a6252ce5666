#include "PainterSuite.h"

#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

using namespace VeskButtonKinds;

namespace {

class ButtonPaintersTest : public PainterSuite
{
    Q_OBJECT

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
    }

    void aGroupBoxCheckBoxIsSquare()
    {
        auto option = enabledOption<QStyleOptionGroupBox>(200, 120);
        option.subControls = QStyle::SC_GroupBoxCheckBox;
        const QRect box = inkBounds(paint(QStyle::CC_GroupBox, option));
        QCOMPARE(box.height(), box.width());
        QVERIFY(style().subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox).contains(box));
    }
};

} // namespace

VX_TEST_SUITE(ButtonPaintersTest)
#include "ButtonPaintersTest.moc"
