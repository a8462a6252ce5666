/*
 * Turns a folder path into an indented list of that folder and its ancestors, and reports the one
 * that the user picks. componentsOf() and ancestryOf() split the path into labelled folders, from
 * which setJumpMenu() fills the combo box and mJumpPaths in step, so that a row number finds its
 * path. Tab switches and path changes from the host arrive there too, after mHiddenTabPaths has
 * had its say on which path a tab shows.
 */
#include <vxwidgets/panes/tabs/VeskCommonTabSelector.h>

#include <vxcore/catalogue/VXQtPathUtils.h>
#include <vxcore/platform/VXQtLocale.h>
#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/controls/choices/VeskComboBox.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/theme/Forms_p.h>

namespace {

// Spaces added for each further row of the list.
constexpr int kIndentation = 2;

struct Folder
{
    QString label;
    VXQtPath path;
};

/// Like VXQtPath::split(), but a network path starts at its server: there is no root above that to jump to.
QStringList componentsOf(const VXQtPath& inPath)
{
    QStringList components = inPath.split();
    // The second form is the one in which a jump reports such a path.
    const bool onNetwork = inPath.text().startsWith(u"\\\\") || inPath.text().startsWith(u"//");
    // The components "", "server" and "share" become "//server" and "share". A single component is
    // left as it is, since removing it would leave first() nothing to work on.
    if (onNetwork && components.size() > 1) {
        components.removeFirst();
        components.first().prepend(u"//");
    }
    return components;
}

QString rootLabel(const VXQtPath& inPath)
{
    using namespace VXQtPathUtils;
    // On other platforms the name stays empty, and the root is labelled with a slash.
    const QString volume = VXQtSysInfo::isMacPlatform() ? getVolumeDisplayName(getVolumeGivenPath(inPath)) : QString();
    return volume.isEmpty() ? QStringLiteral("/") : volume;
}

QString labelOf(const QString& inComponent, const VXQtPath& inPath)
{
    // An empty component stands for the root.
    if (inComponent.isEmpty())
        return rootLabel(inPath);
    // Used for the comparisons only; the label keeps the component's own spacing.
    const QString name = inComponent.simplified();
    if (name == u"Desktop" && inPath.isDesktopPath())
        return VXQtLocale::getLocalizedDirectoryLabel(QStandardPaths::DesktopLocation);
    if (name == u"Pictures" && inPath.isPicturesPath())
        return VXQtLocale::getLocalizedDirectoryLabel(QStandardPaths::PicturesLocation);
    return inComponent;
}

/// The folder itself first, and the root last.
QList<Folder> ancestryOf(const VXQtPath& inPath)
{
    // A path under /Volumes gets a single row, without its ancestors.
    if (VXQtSysInfo::isMacPlatform() && inPath.startsWith({QStringLiteral("/Volumes"), true}))
        return {{inPath.filename(), inPath}};

    QList<Folder> folders;
    VXQtPath path;
    // The path grows with each component while the rows are put in front. "C:", "Work" and "Maps"
    // give the rows Maps, Work and C:, the last of them with the path "C:/".
    for (const QString& component : componentsOf(inPath)) {
        // A bare "C:" would mean the drive's working folder, not its root.
        const bool isDrive = path.isEmpty() && component.size() == 2 && component.endsWith(u':');
        path.append(isDrive ? component + u'/' : component, true);
        folders.prepend({labelOf(component, inPath), path});
    }
    return folders;
}

} // namespace

VeskCommonTabSelector::VeskCommonTabSelector(QWidget* inParent)
    : QWidget(inParent)
{
    buildForm();
    // The activated signal comes from the user's choice only, so setCurrentIndex() in
    // setJumpMenu() does not set off a jump.
    connect(mJumpCB, &QComboBox::activated, this, &VeskCommonTabSelector::jumpToDirSlot);
    connect(mTempBackButton, &QAbstractButton::clicked, this, &VeskCommonTabSelector::backClickedSlot);
}

void VeskCommonTabSelector::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskCommonTabSelector");
    setWindowTitle(tr("Form"));
    resize(275, 28);
    setMinimumHeight(28);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // clang-format off
    Column{name("verticalLayout"), margins(0), spacing(0),
        make<QWidget>("mBottomWidget").containing(
            Row{name("horizontalLayout_3"), margins(4, 2, 4, 2), spacing(4),
                make(mTempBackButton, "mTempBackButton"),
                make(mJumpCB, "mJumpCB").stretched(50),
            }),
    }.attachTo(this);
    // clang-format on

    mJumpCB->setMinimumHeight(22);
    mJumpCB->addItem(tr("Jump"));
}

void VeskCommonTabSelector::setBackVisible(bool inVisible)
{
    mTempBackButton->setVisible(inVisible);
}

void VeskCommonTabSelector::setBackEnabled(bool inEnabled)
{
    mTempBackButton->setEnabled(inEnabled);
}

void VeskCommonTabSelector::backClickedSlot()
{
    Q_EMIT tempBackSignal();
}

void VeskCommonTabSelector::setPluginMode(bool inPluginMode, bool)
{
    mPluginMode = inPluginMode;
    mJumpCB->setDisabled(inPluginMode);
    mJumpCB->setHidden(inPluginMode);
}

void VeskCommonTabSelector::setHidePath(int inButtonID, const VXQtPath& inPath)
{
    mHiddenTabPaths.insert(inButtonID, inPath);
}

void VeskCommonTabSelector::selectedTabSlot(int inButtonID, const VXQtPath& inTabName)
{
    setJumpMenu(mHiddenTabPaths.value(inButtonID, inTabName), false);
}

void VeskCommonTabSelector::changeCurrentPath(int inButtonID, const VXQtPath& inPath)
{
    // Only a tab that setHidePath() has given a path has it replaced here; for other tabs nothing
    // is remembered.
    if (mHiddenTabPaths.contains(inButtonID))
        mHiddenTabPaths.insert(inButtonID, inPath);
    setJumpMenu(inPath, true);
}

void VeskCommonTabSelector::setJumpMenu(const VXQtPath& inPath, bool inForce)
{
    // The rows stay as they were, and are filled again by the first call after plug-in mode has
    // ended.
    if (mPluginMode)
        return;

    mJumpCB->clear();
    mJumpPaths.clear();
    for (const auto& [label, path] : ancestryOf(inPath)) {
        // mJumpPaths has not grown yet, so its size is the number of this row: the third row gets
        // 2 * 2 = 4 spaces.
        mJumpCB->addItem(QString(kIndentation * mJumpPaths.size(), u' ') + label);
        mJumpPaths << path;
    }
    if (inForce)
        mRememberedIndex = 0;
    mJumpCB->setCurrentIndex(mRememberedIndex);
}

void VeskCommonTabSelector::jumpToDirSlot(int inIndex)
{
    // A copy, because setJumpMenu() clears mJumpPaths. The initial "Jump" row has no entry there,
    // so value() gives a default path.
    const VXQtPath path = mJumpPaths.value(inIndex);
    // The path is tested first, so that a row without one leaves the remembered index alone.
    // Picking the remembered row again does nothing.
    if (path.isEmpty() || std::exchange(mRememberedIndex, inIndex) == inIndex)
        return;
    // The chosen folder becomes the first row, and the remembered index 0, before receivers hear
    // of the jump.
    setJumpMenu(path, true);
    Q_EMIT jumpSignal(path);
}

#include "moc_VeskCommonTabSelector.cpp"
