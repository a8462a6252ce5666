#include <support/Pixels.h>
#include <support/Suite.h>

#include <QDirIterator>
#include <QIcon>
#include <QImageReader>
#include <QRegularExpression>

namespace {

QStringList resourcesOfFormat(const QByteArray& inFormat)
{
    QStringList paths;
    for (QDirIterator entries(QStringLiteral(":/VXWidgets"), QDir::Files, QDirIterator::Subdirectories);
         entries.hasNext();) {
        if (const QString path = entries.next(); QImageReader::imageFormat(path) == inFormat)
            paths.append(path);
    }
    return paths;
}

class ArtworkTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void everyPictureShowsSomethingAtBothDensities()
    {
        // Pictures that are always shown scaled have one density only.
        const QStringList singles = {":/VXWidgets/KVR/PresetFolder_thumb.png",
                                     ":/VXWidgets/KVR/PresetFolder_favorite.png"};
        const QStringList paths = resourcesOfFormat("png");
        QVERIFY(paths.contains(u":/VXWidgets/VeskImageUnavailable"));
        for (const QString& path : paths) {
            const QImage image(path);
            QVERIFY2(Test::countPixels(image, Qt::transparent) < image.width() * image.height(), qPrintable(path));
            if (singles.contains(path)) {
                QVERIFY2(!paths.contains(path.chopped(4) + "@2x.png"), qPrintable(path));
            } else if (!path.contains(u"@2x")) {
                const QString twin = path.endsWith(u".png") ? path.chopped(4) + "@2x.png" : path + "@2x";
                QVERIFY2(paths.contains(twin), qPrintable(twin));
            }
        }
    }

    void noTwoPicturesAreAlike()
    {
        // The same drawing may stand for the same command in two sets of buttons.
        const QList<QSet<QString>> sameMeaning = {
            {"ToolButtons/Print.png", "Print/PrintModePrint.png"},
            {"ModuleToolButtons/ModuleRestore.png", "ToolButtons/PhotoTypeRestoreQuality.png"},
            {"ToolButtons/PhotoTypeGeneral.png", "Print/PrintModeSingle.png"},
            {"ToolButtons/AdjustmentBrush.png", "ModuleToolButtons/ModuleLocalAdjustments.png"},
        };
        QHash<QByteArray, QString> seen;
        QStringList alike;
        for (const QString& path : resourcesOfFormat("png")) {
            if (path.contains(u"@2x"))
                continue;
            const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
            const QByteArray pixels(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
            const QByteArray key =
                QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()) + pixels;
            const QString name = path.sliced(QStringLiteral(":/VXWidgets/").size());
            if (const QString other = seen.value(key); !other.isEmpty() && !sameMeaning.contains({other, name}))
                alike << other + " and " + name;
            seen.insert(key, name);
        }
        QVERIFY2(alike.isEmpty(), qPrintable(alike.join(", ")));
    }

    void buttonIconsAreOutlines()
    {
        // Measured on the dense twin, where a stroke is some three pixels wide: a pixel with ink two pixels away on
        // every side lies inside a filled area.
        constexpr int kReach = 2;
        constexpr double kMostlySolid = 0.25;
        const QRegularExpression buttonIcon("/(ToolButtons|ModuleToolButtons|Print|Effects)/.*@2x");
        QStringList solids;
        for (const QString& path : resourcesOfFormat("png")) {
            // The picture of a button that is on may be filled, as a star is when it has been given.
            if (!buttonIcon.match(path).hasMatch() || path.contains(u"On@2x"))
                continue;
            const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
            const auto inked = [&](int inX, int inY) {
                return image.valid(inX, inY) && qAlpha(image.pixel(inX, inY)) > 160;
            };
            QRect ink;
            int inside = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (qAlpha(image.pixel(x, y)) > 0)
                        ink |= QRect(x, y, 1, 1);
                    if (inked(x - kReach, y) && inked(x + kReach, y) && inked(x, y - kReach) && inked(x, y + kReach))
                        ++inside;
                }
            }
            // Against the square that holds the ink, so that a single bold line, a minus say, is no filled shape.
            const int side = std::max(ink.width(), ink.height());
            const double share = double(inside) / (side * side);
            if (share >= kMostlySolid)
                solids << QStringLiteral("%1 (%2%)").arg(path).arg(qRound(share * 100));
        }
        QVERIFY2(solids.isEmpty(), qPrintable(solids.join(", ")));
    }

    void straightLinesLandOnWholePixels_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("shownAt");
        const std::pair<const char*, int> icons[] = {
            {"ToolButtons/TOBMinus.png", 10},     {"ToolButtons/TOBPlus.png", 10},
            {"ToolButtons/TOBApply.png", 10},     {"ToolButtons/TOBSaveApply.png", 10},
            {"ToolButtons/Hamburger.png", 12},    {"Buttons/Add.png", 24},
            {"Buttons/Delete.png", 24},           {"Browse/BrowseFilterEquals.png", 15},
            {"ToolButtons/HistoClipBox.png", 16},
        };
        for (const auto& [path, size] : icons)
            QTest::newRow(path) << QStringLiteral(":/VXWidgets/") + QLatin1String(path) << size;
    }

    /// A line that falls between two rows of pixels covers each only in part, and no pixel of it reaches the ink:
    /// at the size each of these is shown at ratio 1, some pixel of it must be wholly inked.
    void straightLinesLandOnWholePixels()
    {
        QFETCH(QString, path);
        QFETCH(int, shownAt);
        const QIcon icon(path);
        const QImage shown = icon.pixmap(QSize(shownAt, shownAt), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), QSize(shownAt, shownAt));
        int strongest = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                strongest = std::max(strongest, qAlpha(shown.pixel(x, y)));
        }
        QCOMPARE_GE(strongest, 254);
    }

    void iconsThatStandTogetherShareOneWeightAndSize_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<int>("shownAt");
        QTest::addColumn<int>("live");
        QTest::addColumn<qreal>("ratio");
        const auto group = [](const char* inName, int inShownAt, int inLive, const QStringList& inPaths) {
            for (const qreal ratio : {1.0, 2.0})
                QTest::addRow("%s@%gx", inName, ratio) << inPaths << inShownAt << inLive << ratio;
        };
        // The images that setButtonImage() offers for commands, as a host lines them up beside the gear. The overflow
        // dots are left out: a dot has no line to weigh.
        group("commands", 24, 20,
              {"Buttons/Add.png", "Buttons/Delete.png", "ToolButtons/Settings.png", "ToolButtons/Reset.png",
               "ToolButtons/ModuleSaveApply.png"});
        // The toggles that the brush bars put beside their gear; the dotted eye of the retouch bar has no line.
        group("bar toggles", 24, 20,
              {"ToolButtons/Settings.png", "ToolButtons/TOBShowGrid.png", "ToolButtons/QMTBox.png"});
        // The small round buttons of the tool bars and module headers, which fill their whole square.
        group("discs", 10, 10,
              {"ToolButtons/TOBPlus.png", "ToolButtons/TOBMinus.png", "ToolButtons/TOBApply.png",
               "ToolButtons/TOBReset.png", "ToolButtons/TOBSaveApply.png", "ToolButtons/ModuleCloseCancel.png",
               "ToolButtons/ModuleResetAll.png", "ToolButtons/CropAuto.png", "ToolButtons/ModuleSyncAll.png"});
    }

    void iconsThatStandTogetherShareOneWeightAndSize()
    {
        QFETCH(QStringList, paths);
        QFETCH(int, shownAt);
        QFETCH(int, live);
        QFETCH(qreal, ratio);
        QList<std::pair<QString, QImage>> shown;
        for (const QString& path : paths) {
            // As the library loads a picture: the twin on a dense screen, each standing for the same logical size.
            QIcon icon(QPixmap(":/VXWidgets/" + path));
            icon.addPixmap(QPixmap(":/VXWidgets/" + path.chopped(4) + "@2x.png"));
            shown.append({path, icon.pixmap(QSize(shownAt, shownAt), ratio).toImage()});
        }
        const QString uneven = Test::unevenInk(shown, ratio, live);
        QVERIFY2(uneven.isEmpty(), qPrintable(uneven));
    }

    /// A path that names no picture gives a null one, which must not pass for an icon as even as any other.
    void aPictureThatDidNotLoadIsNeverEven()
    {
        const QImage reset = QPixmap(":/VXWidgets/ToolButtons/TOBReset.png").toImage();
        QVERIFY(!reset.isNull());
        QCOMPARE(Test::unevenInk(
                     {{"missing", QImage()}, {"clear", Test::filled({20, 20}, Qt::transparent, QImage::Format_ARGB32)}},
                     1, 20),
                 "no ink in missing, clear");
        QCOMPARE(Test::unevenInk({{"reset", reset}, {"missing", QImage()}}, 1, 20), "no ink in missing");
    }

    void everyAnimationMovesAndLoops()
    {
        const QStringList paths = resourcesOfFormat("gif");
        QVERIFY(paths.contains(u":/VXWidgets/VeskProgressSpinner"));
        for (const QString& path : paths) {
            QImageReader reader(path);
            QCOMPARE(reader.loopCount(), -1);
            const QImage first = reader.read();
            QImage later = first;
            while (later == first && reader.canRead())
                later = reader.read();
            QVERIFY2(!later.isNull() && later != first, qPrintable(path));
        }
    }
};

} // namespace

VX_TEST_SUITE(ArtworkTest)
#include "ArtworkTest.moc"
