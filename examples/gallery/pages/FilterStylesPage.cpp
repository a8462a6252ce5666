/*
 * Hosts a filter browser over an in-memory model, where the styles are containers and each holds
 * four looks made up from numbers. Keys carry the style's place in a constant table, so the model
 * can answer for labels, pictures and parents without storing items. When the browser asks for a
 * preview it passes options by reference; the style's name in them is looked up in the same table,
 * the missing texts are added, and the preview is shown. Two previews are also laid into the page
 * directly, through the same look-up.
 */
#include "Page.h"
#include "samples/Landscape.h"
#include "samples/SamplePresets.h"

#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/browser/model/VeskBrowserModelItems.h>
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>
#include <vxwidgets/presets/filter/VeskFilterBrowser.h>
#include <vxwidgets/presets/filter/VeskFilterStylePreview.h>

#include <QVBoxLayout>

#include <array>

namespace {

using namespace Gallery;

/// What the filter module knows of each of its styles, beyond the name that the browser lists.
struct FilterStyle
{
    // Serves as the label in the browser and as the key by which a report from the browser is
    // matched to its entry, so the names have to be unique.
    const char* name;
    const char* picture;
    const char* description;
    // One string with commas and no spaces between the words; it is split at the commas when the
    // preview is filled.
    const char* keywords;
};

// The place in this table is the style's number in the keys and in the choice of pictures, so a
// reordering moves both. The size is deduced, and the loops ask for it, so a new style needs just
// a new entry.
constexpr std::array kStyles{
    FilterStyle{"Favorites", "", "", ""},
    FilterStyle{"Antique", "bundle_antique", "Warm browns and soft contrast, as in an old print.", "classic,Mood,warm"},
    FilterStyle{"Bleach Bypass", "bundle_bleach_bypass",
                "The silvery, muted contrast of film developed without its bleach.", "film,Contrast,muted"},
    FilterStyle{"Cross Process", "bundle_cross_process",
                "Shifted colours and hard contrast, as slide film developed for prints.", "film,Color,bold"},
    FilterStyle{"Film Grain", "bundle_film_grain", "Adds the fine grain of a fast film.", "film,Texture,grain"},
    FilterStyle{"Glow", "bundle_glow", "Lets the highlights bloom into a soft light.", "light,Mood,soft"},
    FilterStyle{"Grunge", "bundle_grunge", "Gritty texture and worn, dark edges.", "texture,Mood,dark"},
    FilterStyle{"HDR Look", "bundle_hdr_look", "Brings out detail in the shadows and the highlights alike.",
                "detail,Tone,contrast"},
};
constexpr int kLooksPerStyle = 4;

/// The filter module's styles as preset categories, each holding a few looks.
class FilterStylesModel : public MemoryPresetModel
{
public:
    FilterStylesModel()
    {
        for (int style = 0; style < int(kStyles.size()); ++style)
            addContainer(styleKey(style));
    }

    // A look of -1 marks the style itself, as real looks count from 0.
    static VXExploreKey styleKey(int inStyle) { return keyOf(inStyle, -1); }

    using VeskBrowserModel::createScene;
    // Serves both levels. A key that names no style, such as an invalid one, lists the 8 styles as
    // categories; the key of a style lists its 4 looks as presets. The new scene is handed to the
    // caller through outScene.
    VXErrorStatus createScene(VeskBrowserController*, const VXExploreKey& inContainer,
                              VeskBrowserControllerScene*& outScene, QString&, bool) override
    {
        outScene = new VeskBrowserControllerScene;
        const auto [style, look] = placeOf(inContainer);
        for (int index = 0; index < (style < 0 ? int(kStyles.size()) : kLooksPerStyle); ++index) {
            // Declared with the base type because the two branches make different classes of item.
            VXRef<VeskBrowserModelItem> item;
            if (style < 0)
                item = makeRef<VeskBrowserModelItemPresetCategory>();
            else
                item = makeRef<VeskBrowserModelItemPreset>();
            item->setKey(style < 0 ? styleKey(index) : keyOf(style, index));
            outScene->push_back(item.get());
        }
        return kVXSuccess;
    }

    using VeskBrowserModel::parent;
    // A look belongs to its style. A style, like a key that is not understood, has an invalid key
    // as its parent, which stands for the top level.
    VXExploreKey parent(const VXExploreKey& inKey) override
    {
        const auto [style, look] = placeOf(inKey);
        return look < 0 ? VXExploreKey() : styleKey(style);
    }

    // Looks are numbered from 1 for the reader: style 1 with look 2 is "Antique 3", and style 1
    // alone is "Antique".
    QString labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType) override
    {
        const auto [style, look] = placeOf(inKey);
        if (style < 0)
            return {};
        const QString name = QString::fromUtf8(kStyles[std::size_t(style)].name);
        return look < 0 ? name : QStringLiteral("%1 %2").arg(name).arg(look + 1);
    }

    QImage imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext*, const QSize& inSize, bool) override
    {
        const auto [style, look] = placeOf(inKey);
        // Style 1 asks for landscape 4 for itself and for 5 to 8 for its looks. An empty size gets
        // a null image without any drawing.
        return inSize.isEmpty() ? QImage() : landscape(style * kLooksPerStyle + look + 1, inSize);
    }

private:
    static VXExploreKey keyOf(int inStyle, int inLook)
    {
        return presetKey("filter-style-" + std::to_string(inStyle) + "-" + std::to_string(inLook));
    }

    /// The style and the look that a key names; -1 for a look stands for the style itself, -1 for both for none.
    static std::pair<int, int> placeOf(const VXExploreKey& inKey)
    {
        int style = -1;
        int look = -1;
        // A style's key has two hyphens in a row: "filter-style-1--1" is read as 1, then the
        // separating hyphen, then -1. Both numbers must be found, or neither counts. The style is
        // not compared with the table's size, so callers rely on keys made by keyOf().
        if (!inKey.isValid() || std::sscanf(inKey.value().c_str(), "filter-style-%d-%d", &style, &look) != 2)
            return {-1, -1};
        return {style, look};
    }
};

// Finds an exact match, case included. The pointer leads into the constant table, so it stays
// good; a look's label such as "Antique 1" names no style and gives null.
const FilterStyle* styleNamed(const QString& inName)
{
    const auto found =
        std::ranges::find_if(kStyles, [&](const FilterStyle& inStyle) { return inName == inStyle.name; });
    return found == kStyles.end() ? nullptr : &*found;
}

/// What the host adds to the browser's report before the preview shows it.
void describe(VeskFilterStylePreview::Options& ioOptions)
{
    // The name has to be filled in beforehand. For an unknown one the options stay as they came,
    // so the preview shows just what the browser reported.
    const FilterStyle* style = styleNamed(ioOptions.name);
    if (!style)
        return;
    ioOptions.thumbnailName = QString::fromUtf8(style->picture);
    ioOptions.description = QString::fromUtf8(style->description);
    ioOptions.photoCredit = QStringLiteral("Gallery");
    ioOptions.keywords = QString::fromUtf8(style->keywords).split(u',');
}

/// A filter browser as the filter module hosts it: its styles as a list, and beside it the preview of the style under
/// the pointer, which opens as a window of its own.
class FilterPane : public QWidget
{
public:
    FilterPane()
    {
        mBrowser = new VeskFilterBrowser(nullptr, {}, true);
        auto* controller = new VeskPresetBrowserController(2, mBrowser->view(), &mModel, true, mBrowser);
        mBrowser->setController(controller);
        mBrowser->activate();
        mBrowser->addModel(&mModel, VeskGroupButtonsWidget::Filters, false, false, {}, {});
        mBrowser->setListView();
        mBrowser->setFilterStylePreviewEnabled(true);

        mPreview = new VeskFilterStylePreview(this, 40);
        QObject::connect(mBrowser, &VeskFilterBrowser::showStylePreview, mPreview,
                         [this](VeskFilterStylePreview::Options& ioOptions) {
                             // The options are completed in place first, since the preview works
                             // from what they hold when it is shown.
                             describe(ioOptions);
                             mPreview->showAndPosition(ioOptions);
                         });
        QObject::connect(mBrowser, &VeskFilterBrowser::closeStylePreview, mPreview,
                         &VeskFilterStylePreview::closeAndReset);

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        // The browser was made without a parent; the layout gives it this pane as one.
        layout->addWidget(mBrowser);
        setFixedSize(300, 560);
    }

    // Members are destroyed before the QWidget base deletes its children, so a browser left to the
    // base would outlive mModel. The preview is a child as well and still exists at this point,
    // which lets the closing signal reach it.
    ~FilterPane() override
    {
        // The browser reports its end to the preview, and goes before the model that it asks.
        delete mBrowser;
    }

private:
    // Held by value and lent to the controller and the browser by address, so it has to outlast
    // both.
    FilterStylesModel mModel;
    VeskFilterBrowser* mBrowser = nullptr;
    VeskFilterStylePreview* mPreview = nullptr;
};

/// The preview window of one style, shown in place of the window it opens as.
QWidget* previewOf(const char* inName)
{
    auto* preview = new VeskFilterStylePreview(nullptr, 0);
    preview->setWindowFlags(Qt::Widget);
    VeskFilterStylePreview::Options options;
    // Stands in for the browser's report. The name comes before describe(), which looks the style
    // up by it.
    options.name = QString::fromUtf8(inName);
    options.rowHeight = 28;
    options.rowCount = 1;
    describe(options);
    preview->showAndPosition(options);
    return preview;
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    sheet->addSection("The filter module's styles in a preset browser");
    // The names given to previewOf() must be spelled as in kStyles, or the previews would lack
    // their description and keywords.
    sheet->addColumns({{"Point at a style to preview it", new FilterPane},
                       {"The preview of \"Antique\"", previewOf("Antique")},
                       {"Of \"HDR Look\"", previewOf("HDR Look")}});
    return sheet;
}

const Page kPage(Area::Presets, "Filter styles", createPage);

} // namespace
