/*
 * Checks an information pane that builds its labels and thumbnail on its parent widget rather than
 * on itself. The tests fill the pane with a filter's identifier, description, credit and keywords,
 * then read the resulting texts and picture back by object name. They also check that it can be
 * cleared, and sized for longer texts without showing them.
 */
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/presets/kvr/VeskFilterInfoPane.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QLayout>
#include <QTest>

namespace {

class FilterInfoPaneTest : public Test::ThemedSuite
{
    Q_OBJECT

private:
    // The body is declared first because the pane needs it as its parent, and it deletes the pane.
    // Labels are searched for in the body, since that is where the form lives.
    struct Fixture
    {
        QWidget body;
        VeskFilterInfoPane* pane = new VeskFilterInfoPane(&body);

        VeskLabel* label(const char* inName) const { return body.findChild<VeskLabel*>(inName); }
        QLabel* thumb() const { return body.findChild<QLabel*>("filterThumb"); }
    };

private Q_SLOTS:
    void buildsItsFormOnTheParent()
    {
        Fixture fixture;
        QCOMPARE(fixture.body.objectName(), "VeskFilterInfoPane");
        QVERIFY(fixture.body.layout());
        QCOMPARE(fixture.body.layout()->objectName(), "main_layout");
        QVERIFY(!fixture.pane->layout());
        QCOMPARE(fixture.thumb()->size(), QSize(225, 150));
        QCOMPARE(fixture.label("filterDesc")->text(), "Undefined");
        // A return value of 0 goes with the new font having reached the description label.
        QCOMPARE(fixture.pane->initialize(VeskFont::smallFontPlus()), 0);
        QCOMPARE(fixture.label("filterDesc")->font(), VeskFont::smallFontPlus());
    }

    void formatsKeywords_data()
    {
        QTest::addColumn<QStringList>("keywords");
        QTest::addColumn<QString>("line");
        QTest::newRow("none") << QStringList{} << "Keywords: ";
        // The order is by character code: "A" is 65, "a" is 97 and "b" is 98. Repeated keywords
        // are kept, and an empty list still gives the prefix with its trailing space.
        QTest::newRow("capitals first") << QStringList{"b", "A", "a"} << "Keywords: A, a, b";
        QTest::newRow("repeated") << QStringList{"warm", "warm"} << "Keywords: warm, warm";
    }

    void formatsKeywords()
    {
        QFETCH(QStringList, keywords);
        QFETCH(QString, line);
        QCOMPARE(VeskFilterInfoPane::formatKeywords(keywords), line);
    }

    void showsAFilterAndClears()
    {
        Fixture fixture;
        fixture.pane->setContent("bundle_vignette", "Darkens the corners.", "A. Walker", {"light", "Frame"});
        QCOMPARE(fixture.label("labelBefore")->text(), "Before");
        QCOMPARE(fixture.label("labelAfter")->text(), "After");
        QCOMPARE(fixture.label("thumbnailCopyright")->text(), "Photo: A. Walker");
        QCOMPARE(fixture.label("filterDesc")->text(), "Darkens the corners.");
        QCOMPARE(fixture.label("filterKeywordsSimple")->text(), "Keywords: Frame, light");
        const QPixmap shown = fixture.thumb()->pixmap();
        // Measured in device-independent pixels, as a pixmap for a dense screen holds more than
        // 225 by 150 real ones.
        QCOMPARE(shown.deviceIndependentSize().toSize(), QSize(225, 150));
        // The picture is a before/after pair: its two halves differ.
        const QImage picture = shown.toImage();
        QVERIFY(picture.pixelColor(5, 5) != picture.pixelColor(picture.width() - 5, 5));

        fixture.pane->clearContent();
        QCOMPARE(fixture.label("labelAfter")->text(), "No filter selected");
        QVERIFY(fixture.label("labelBefore")->text().isEmpty());
        QVERIFY(fixture.thumb()->pixmap().isNull());
        // Clearing empties the line altogether; it does not leave the bare "Keywords: " that an
        // empty list gives.
        QVERIFY(fixture.label("filterKeywordsSimple")->text().isEmpty());
    }

    void presizesWithoutChangingTheTexts()
    {
        Fixture fixture;
        fixture.body.resize(225, 400);
        fixture.pane->setContent("bundle_glow", "Short.", "Me", {"one"});
        // About 250 characters, which cannot fit on two lines in a body 225 pixels wide.
        const QString longText = QString("A long description that wraps over several lines of the pane. ").repeated(4);
        fixture.pane->setDescKeywordHeight(longText, {"one", "two"});
        QCOMPARE(fixture.label("filterDesc")->text(), "Short.");
        QCOMPARE(fixture.label("filterKeywordsSimple")->text(), "Keywords: one");
        // Whole lines reserved: with a line spacing of 16, a minimum height of 50 counts as 3.
        const int lines = fixture.label("filterDesc")->minimumHeight()
                          / QFontMetrics(fixture.label("filterDesc")->font()).lineSpacing();
        QVERIFY2(lines >= 3, qPrintable(QString::number(lines)));
        QVERIFY(fixture.label("filterKeywordsSimple")->minimumHeight() < fixture.label("filterDesc")->minimumHeight());
    }
};

} // namespace

VX_TEST_SUITE(FilterInfoPaneTest)
#include "FilterInfoPaneTest.moc"
