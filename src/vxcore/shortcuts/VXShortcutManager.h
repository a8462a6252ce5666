#pragma once

#include <vxcore/VXCoreExport.h>
#include <vxcore/shortcuts/IVXShortcutManagerListener.h>
#include <vxcore/shortcuts/VXShortcutKey.h>
#include <vxcore/shortcuts/VXShortcutPreset.h>

#include <QHash>
#include <QKeySequence>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QMenu;
class QShortcut;

/// Knows the commands that can have a shortcut, the shortcut styles, and the key sequence of each command in the
/// current style; keeps live shortcuts in step when one is reassigned. GUI thread only.
///
/// What keySequence() answers is always what the current style holds. A factory style never changes: an edit while
/// one is current makes a modified user style from it, which becomes current.
class VXCORE_EXPORT VXShortcutManager : public QObject
{
    Q_OBJECT

public:
    /// The sections and menus under which the shortcut editor lists the commands.
    enum class Group {
        Modules,
        Browse,
        DevelopSliders,
        Tools,
        ToolOptions,
        FileMenu,
        EditMenu,
        AlbumMenu,
        LayerMenu,
        PhotoMenu,
        RatingsMenu,
        ColorsMenu,
        LikeMenu,
        MaskMenu,
        MaskViewModeMenu,
        SettingsMenu,
        CloudConnectMenu,
        ViewMenu,
        PresetBrowserMenu,
        SearchByRatingMenu,
        SearchByLabelMenu,
        SearchByLikesMenu,
        SortMenu,
        ViewModeMenu,
        PreviewBackgroundColorMenu,
        IntentModeMenu,
        WindowMenu,
        DualModeMenu,
        QuickSlideshowMenu,
    };

    /// One entry of a group. A command may stand in several groups. One without text is not listed.
    struct Command
    {
        Group group;
        VX9::ShortcutKey key;
        QString text;
        QKeySequence defaultSequence;
    };

    static VXShortcutManager* instance();

    /// The commands that the library knows of, as a host starts with them.
    static QList<Command> builtInCommands();
    /// Puts a host's own commands in place of the present ones, and makes every style over again from their defaults,
    /// the current one becoming the first factory style. The styles stay where they are.
    void setCommands(const QList<Command>& inCommands);

    QKeySequence keySequence(VX9::ShortcutKey inKey) const;
    QKeySequence keySequenceFromDefault(VX9::ShortcutKey inKey) const;
    /// An empty sequence takes the command's shortcut away. A key that is not one of the commands changes nothing.
    void setKeySequence(VX9::ShortcutKey inKey, const QKeySequence& inSequence);

    /// The command that has the sequence, or None.
    VX9::ShortcutKey shortcutKey(const QKeySequence& inSequence) const;
    bool inUse(const QKeySequence& inSequence) const;
    /// Sequences that the system or the application keeps for itself, and that no command may be given.
    bool isReserved(const QKeySequence& inSequence) const;

    static bool hasCommandText(VX9::ShortcutKey inKey);
    static QString commandText(VX9::ShortcutKey inKey);

    /// The commands of each group, with their present sequences.
    QMap<VX9::ShortcutKey, QKeySequence> getModuleShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getBrowseShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getDevelopSliderShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getToolsShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getToolOptionsShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getFileMenuShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getEditMenuShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getAlbumMenuShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getLayerMenuShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getPhotoMenuShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getRatingsMenuShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getColorsMenuShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getLikeMenuShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getMaskMenuShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getMaskViewModeMenuShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getSettingsMenuShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getCloudConnectMenuShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getViewMenuShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getPresetBrowserMenuShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getSearchByRatingMenuShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getSearchByLabelMenuShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getSearchByLikesMenuShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getSortMenuShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getViewModeMenuShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getPreviewBackgroundColorMenuShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getIntentModeMenuShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getWindowMenuShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getDualModeMenuShortcuts() const;
    QMap<VX9::ShortcutKey, QKeySequence> getQuickSlideshowMenuShortcuts() const;

    const VXShortcutPreset& currentPreset() const { return *mCurrent; }
    QList<const VXShortcutPreset*> presets() const;
    /// Makes the style of that id current; an unknown id changes nothing.
    void setCurrentStyle(const QString& inStyleID);
    /// Makes a user style from the current one, named after it, and makes it current and unmodified.
    void doSaveStyle();

    /// Fills the menu with an entry for each style, and one that saves the current style; keeps the entries up to
    /// date and acts on them. Returns the number of styles.
    int initStylesMenu(QMenu* ioMenu);

    /// The window in front while shortcuts are edited, or null.
    QWidget* parentWidget() const { return mParentWidget; }
    void setParentWidget(QWidget* inWidget) { mParentWidget = inWidget; }

    /// Whether the shortcut editor opens with every group expanded.
    bool shortcutExpandAll() const { return mExpandAll; }
    void setShorcutExpandAll(bool inExpand) { mExpandAll = inExpand; }

    /// The name that heads the printed summary of the shortcuts: the application's display name, which is its name
    /// unless the host sets one with QGuiApplication::setApplicationDisplayName().
    QString productName() const;

    /// Ties a shortcut to the command whose factory sequence, or else whose present one, it holds. From then on it has
    /// whatever sequence that command has.
    void registerShortcut(QShortcut* inShortcut);
    void unregisterShortcut(QShortcut* inShortcut);

    void addListener(IVXShortcutManagerListener* inListener);
    void removeListener(IVXShortcutManagerListener* inListener);

Q_SIGNALS:
    /// Another style became current, or the current one became modified or unmodified. currentPreset() is already
    /// the new one.
    void shortcutStyleChanged(const QString& styleID, const QString& styleName, bool styleModified);

private:
    struct Binding
    {
        QPointer<QShortcut> shortcut;
        VX9::ShortcutKey command;
    };

    VXShortcutManager();

    QMap<VX9::ShortcutKey, QKeySequence> groupShortcuts(Group inGroup) const;
    const Command* command(VX9::ShortcutKey inKey) const;
    void indexCommands();
    void fillFactoryPresets();
    VXShortcutPreset* presetOf(const QString& inStyleID) const;
    QString uniqueName(const QString& inBase) const;
    VXShortcutPreset* addUserPreset(const QString& inName, const VXShortcutPreset& inFrom);
    /// Makes inPreset current, and tells shortcuts and listeners of every sequence that this changes.
    void switchTo(VXShortcutPreset* inPreset);
    void announce(VX9::ShortcutKey inKey, const QKeySequence& inOld, const QKeySequence& inNew);
    void emitStyleChanged();
    void fillMenu(QMenu* ioMenu);

    QList<Command> mCommands;
    /// Where each command first stands in mCommands, for the look-ups that the editor makes for every row.
    QHash<VX9::ShortcutKey, qsizetype> mCommandIndex;
    std::vector<std::unique_ptr<VXShortcutPreset>> mPresets;
    VXShortcutPreset* mCurrent = nullptr;
    int mNextUserStyle = 1;
    QList<Binding> mBindings;
    QList<IVXShortcutManagerListener*> mListeners;
    QList<QPointer<QMenu>> mMenus;
    QPointer<QWidget> mParentWidget;
    bool mExpandAll = true;
};
