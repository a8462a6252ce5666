/*
 * Shows the context menus of a preset browser as pictures in the page, without popping them up.
 * MenusSheet asks the menu provider for a menu, giving it a context that offers every entry and
 * the key of a preset or category, and hands the result to a MenuPreview. The preview keeps the
 * menu as a hidden child and paints a grab of it over a shadow of its own. Categories come from
 * the shared store and are made there when missing.
 */
#include "Page.h"

#include <vxcore/presets/VXNDService.h>
#include <vxwidgets/presets/menus/VeskPresetBrowserMenuProvider.h>
#include <vxwidgets/presets/model/VXNDModelAdapter.h>
#include <vxwidgets/theme/VeskPopupShadow.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QMenu>
#include <QPainter>
#include <QUndoCommand>

namespace {

using namespace Gallery;

/// A host that offers every entry: each of its functions is set, and does nothing on this page.
class FullContext : public IVXPresetBrowserMenuContext
{
public:
    QWidget* parentWidget() override { return nullptr; }
    // The command arrives with its ownership, and with no undo stack here to take it, it has to be
    // deleted.
    void pushUndoCommand(QUndoCommand* inCommand) override { delete inCommand; }
    IVXPreferences* preferences() override { return nullptr; }
    bool isMenuItemEnabled(const QString&) override { return true; }
    ContextFunction deletePresetFunction() override
    {
        return [](IVXPresetBrowserMenuContext*) {};
    }
    PresetFunction updatePresetFunction() override { return ignore(); }
    PresetFunction usePresetFunction() override { return ignore(); }
    PresetFunction insertPresetFunction() override { return ignore(); }
    PresetFunction renamePresetFunction() override { return ignore(); }
    ContextFunction importPresetFunction() override
    {
        return [](IVXPresetBrowserMenuContext*) {};
    }
    PresetFunction exportPresetFunction() override { return ignore(); }
    ExportCategoryFunction exportCategoryFunction() override
    {
        return [](IVXPresetBrowserMenuContext*, const std::string&, const VXQtPath&) {};
    }
    PresetFunction setCategoryPreviewFunction() override { return ignore(); }
    bool showUpdatePresetItem() override { return true; }

private:
    // A function that is set but empty of effect, unlike a default-constructed one, which would
    // read as not offered.
    static PresetFunction ignore()
    {
        return [](IVXPresetBrowserMenuContext*, const std::string&) {};
    }
};

/// Shows in place a menu as it pops up over a window that can be translucent, shadow included.
class MenuPreview : public QWidget
{
public:
    explicit MenuPreview(std::unique_ptr<QMenu> inMenu)
        : mMenu(inMenu.release())
    {
        // From here the preview owns the menu and deletes it with its other children. The flags
        // are passed along because setParent without them would clear the menu's window flags.
        mMenu->setParent(this, mMenu->windowFlags());
    }

    QSize sizeHint() const override { return panelSize().grownBy(kShadow); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // The menu is never shown, so nothing else has given it its size; it must have one before it
    // is grabbed. The grab starts inside the menu's own shadow margins and is as large as the
    // panel, so only the panel is copied and the shadow is the one painted here.
    void paintEvent(QPaintEvent*) override
    {
        mMenu->resize(mMenu->sizeHint());
        const QRect panel(QPoint(kShadow.left(), kShadow.top()), panelSize());
        QPainter painter(this);
        VeskPopupShadow::paint(painter, panel, VeskStyleTheme::instance().menuItemRadius());
        const QMargins room = VeskPopupShadow::margins(mMenu);
        painter.drawPixmap(panel.topLeft(), mMenu->grab(QRect(QPoint(room.left(), room.top()), panel.size())));
    }

private:
    static constexpr QMargins kShadow{VeskPopupShadow::kSize, VeskPopupShadow::kSize, VeskPopupShadow::kSize,
                                      VeskPopupShadow::kSize};

    // The menu without the room that it keeps for its own shadow. sizeHint adds kShadow on each
    // side again, so a panel 180 wide makes a preview of 180 plus twice kSize.
    QSize panelSize() const { return mMenu->sizeHint().shrunkBy(VeskPopupShadow::margins(mMenu)); }

    QMenu* mMenu;
};

/// The uuid of a category of that name, made in the shared store when it has none.
std::string categoryNamed(const QString& inName)
{
    const auto store = VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
    VXNDPresetCategory* found = nullptr;
    // Leaves found null when there is no such category; the adopted reference then tests false and
    // a category is made. Otherwise the copy is released on return.
    store->getCategoryByNameCopy(QStringLiteral("User"), inName, found, kVXNDUsagePreset);
    if (const auto owned = VXRef<VXNDPresetCategory>::adopt(found))
        return owned->uuid();
    auto category = makeRef<VXNDPresetCategory>();
    // A fixed uuid, such as "gallery-menus-Film", in place of one chosen by the store.
    category->setUUID("gallery-menus-" + inName.toStdString());
    category->setName(inName);
    category->setType(QStringLiteral("User"));
    category->setUsage(kVXNDUsagePreset);
    store->saveCategory(category.get(), QStringLiteral("gallery"));
    return category->uuid();
}

/// The menus of a preset browser, built by its provider; a page keeps one provider for its life.
class MenusSheet : public Sheet
{
public:
    MenusSheet()
        : mProvider(this)
    {
        const auto context = makeRef<FullContext>();
        mProvider.setMenuClientContext(context.get());
        const auto key = [](const std::string& inUuid) { return VXNDModelAdapter::uuidToKey(inUuid); };

        addSection("A preset");
        addRow("Every entry", {new MenuPreview(mProvider.createPresetMenu(context.get(), key("gallery-preset")))});
        addSection("A category");
        addRow("Of the user",
               {new MenuPreview(mProvider.createCategoryMenu(context.get(), key(categoryNamed("Film"))))});
        addRow("The favourites",
               {new MenuPreview(mProvider.createCategoryMenu(context.get(), key(categoryNamed("Favorites"))))});
    }

private:
    VeskPresetBrowserMenuProvider mProvider;
};

QWidget* createPage()
{
    return new MenusSheet;
}

const Page kPage(Area::Presets, "Preset menus", createPage);

} // namespace
