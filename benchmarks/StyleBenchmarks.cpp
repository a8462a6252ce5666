#include "BrowserWindow.h"
#include "Targets.h"

#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/style/VeskStyle.h>

#include <QAbstractListModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyleFactory>
#include <QToolButton>

namespace {

constexpr int kRows = 20;

/// Ten kinds of control, so that no one painter decides the result.
QList<QWidget*> createRow(int inRow)
{
    const QString text = QStringLiteral("Setting %1").arg(inRow);
    const int value = inRow * 100 / kRows;

    auto* check = new QCheckBox(text);
    check->setChecked(inRow % 2 == 0);
    auto* tool = new QToolButton;
    tool->setText(text);
    auto* combo = new QComboBox;
    combo->addItem(text);
    auto* spin = new QSpinBox;
    spin->setValue(value);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setValue(value);
    auto* progress = new QProgressBar;
    progress->setValue(value);
    return {new QLabel(text),
            new QPushButton(text),
            check,
            new QRadioButton(text),
            tool,
            new QLineEdit(text),
            combo,
            spin,
            slider,
            progress};
}

void repaintForm(benchmark::State& ioState, QStyle* inStyle)
{
    QApplication::setStyle(inStyle);

    QWidget form;
    auto* grid = new QGridLayout(&form);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; QWidget * control : createRow(row))
            grid->addWidget(control, row, column++);
    }
    // The same area under both styles, and room enough for either.
    form.setFixedSize(1400, 800);
    form.show();
    QCoreApplication::processEvents();

    QImage canvas(form.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : ioState)
        form.render(&canvas);
}

void repaintUnderFusion(benchmark::State& ioState)
{
    repaintForm(ioState, QStyleFactory::create(QStringLiteral("Fusion")));
}

void repaintUnderVeskStyle(benchmark::State& ioState)
{
    VeskStyleTheme::loadGlobalConfig(QStringLiteral("dark"), QStringLiteral("blue"));
    VeskFont::loadApplicationFonts();
    repaintForm(ioState, new VeskStyle);
}

BENCHMARK(repaintUnderFusion)->Unit(benchmark::kMillisecond);
BENCHMARK(repaintUnderVeskStyle)->Unit(benchmark::kMillisecond);

const Bench::Target kRepaint{"Repainting 200 stock controls against Fusion", "repaintUnderVeskStyle",
                             "repaintUnderFusion", 1.5};

using Photos = Test::SyntheticBrowserModel;

constexpr int kListPhotos = 10'000;
constexpr int kListCell = Bench::kViewSize.width() / Bench::kColumns;
constexpr QSize kListIcon(160, 110);

/// Thumbnails with their names under them, as a host's own list of photos shows them.
class PhotoListModel : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex&) const override { return kListPhotos; }
    QVariant data(const QModelIndex& inIndex, int inRole) const override
    {
        if (inRole == Qt::DisplayRole)
            return mPhotos.labelForItem(Photos::photoKey(inIndex.row()), VeskBrowserLabelType::Name);
        if (inRole != Qt::DecorationRole)
            return {};
        QIcon& thumbnail = mThumbnails[inIndex.row()];
        if (thumbnail.isNull())
            thumbnail =
                QPixmap::fromImage(mPhotos.imageForItem(Photos::photoKey(inIndex.row()), nullptr, kListIcon, false));
        return thumbnail;
    }

private:
    mutable Photos mPhotos{0};
    mutable QHash<int, QIcon> mThumbnails;
};

/// A stock list in icon mode, in a window of its own, left as a host leaves it but for its size and its scroll bar,
/// which would add the cost of another painter. With a style of its own it shows what that style's item view painter
/// costs beside the library's.
struct StockList : Bench::Window
{
    explicit StockList(QStyle* inStyle)
    {
        if (inStyle)
            view.setStyle(inStyle);
        view.setViewMode(QListView::IconMode);
        view.setMovement(QListView::Static);
        view.setUniformItemSizes(true);
        view.setIconSize(kListIcon);
        view.setGridSize({kListCell, kListCell});
        view.setVerticalScrollMode(QListView::ScrollPerPixel);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setModel(&model);
        present(view);
    }

    PhotoListModel model;
    QListView view;
};

/// The same list twice, one under the library's style and one under Qt's own, scrolled in turns.
void scrollStockList(benchmark::State& ioState)
{
    StockList styled(nullptr);
    StockList fusion(Bench::stockStyle());

    const auto walkOf = [](QListView& ioView) {
        QScrollBar* bar = ioView.verticalScrollBar();
        return Bench::ScrollWalk(bar, 0, std::min(bar->maximum(), 20 * kListCell), 40);
    };
    Bench::ScrollWalk measured = walkOf(styled.view);
    Bench::ScrollWalk baseline = walkOf(fusion.view);
    Bench::measureInTurn(ioState, measured, baseline);
}
BENCHMARK(scrollStockList)->UseManualTime()->Unit(benchmark::kMillisecond);

const Bench::Target kStockList{
    "A scroll frame of a stock icon-mode QListView under the style, against the same list in Qt's own style",
    "scrollStockList:measured", "scrollStockList:baseline", 1.5};

} // namespace
