#pragma once

#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>

#include <string>

/// A large checkable button, icon above name, for the row that switches between an application's modules.
class VXWIDGETS_EXPORT VeskModuleButton : public VeskToolButton
{
    Q_OBJECT

public:
    /// Shows the icon of the personality, a variant of a plug-in, or that of the plug-in if the personality is empty.
    VeskModuleButton(const std::string& inPluginID, const std::string& inPersonalityID, QWidget* inParent = nullptr);
    /// With inFilterAmbiguousShortcuts, buttons may share a shortcut: it clicks the one it reaches, unless that is
    /// checked.
    VeskModuleButton(const std::string& inPluginID, bool inFilterAmbiguousShortcuts,
                     const std::string& inPersonalityID);
    explicit VeskModuleButton(const QImage& inImage, QWidget* inParent = nullptr);

    std::string pluginID() const { return mPluginID; }
    std::string personalityID() const { return mPersonalityID; }

    virtual void setEnabled(bool inEnabled);

protected:
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

private:
    std::string mPluginID;
    std::string mPersonalityID;
};

/// The module row's button for sharing photos. It opens the menu that the host gives it.
class VXWIDGETS_EXPORT VeskShareToolButton : public VeskModuleButton
{
    Q_OBJECT

public:
    explicit VeskShareToolButton(QWidget* inParent = nullptr);
};

/// The module row's button for exporting photos.
class VXWIDGETS_EXPORT VeskExportToolButton : public VeskModuleButton
{
    Q_OBJECT

public:
    explicit VeskExportToolButton(QWidget* inParent = nullptr);
};
