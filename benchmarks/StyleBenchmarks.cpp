#include "Targets.h"

#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/style/VeskStyle.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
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

} // namespace
