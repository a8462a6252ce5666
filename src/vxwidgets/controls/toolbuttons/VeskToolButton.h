#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/theme/VeskIconPalette.h>
#include <vxwidgets/theme/VeskPalette.h>
#include <vxwidgets/theme/VeskToolButtonKinds.h>

#include <QToolButton>

#include <functional>

class QShortcut;

/// The themed tool button: a checkable icon that the style tints, with a tool name, a shortcut and the contents of a
/// large animated tool tip. Choose it for icons and VeskButton for text; VeskToolButtons.h has ready-made buttons for
/// the common tools and commands.
class VXWIDGETS_EXPORT VeskToolButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(ButtonImage buttonImage READ buttonImage WRITE setButtonImage)
    Q_PROPERTY(VeskToolButtonKinds::ButtonStyle buttonStyle READ buttonStyle WRITE setButtonStyle)
    Q_PROPERTY(VeskToolButtonKinds::BackgroundStyle backgroundStyle READ backgroundStyle WRITE setBackgroundStyle NOTIFY
                   backgroundStyleChanged)
    Q_PROPERTY(VeskPalette::PaletteRole backgroundButtonRole READ backgroundButtonRole WRITE setBackgroundButtonRole)
    Q_PROPERTY(
        VeskIconPalette::IconTintings iconTinting READ iconTinting WRITE setIconTinting NOTIFY iconTintingChanged)
    Q_PROPERTY(bool iconPunchout READ iconPunchout WRITE setIconPunchout)
    Q_PROPERTY(bool highlightedIconScaling READ highlightedIconScaling WRITE setHighlightedIconScaling)
    Q_PROPERTY(int contentSpacing READ contentSpacing WRITE setContentSpacing)
    Q_PROPERTY(QString toolTipImage READ toolTipImage WRITE setToolTipImage)
    Q_PROPERTY(QString toolTipDetailed READ toolTipDetailed WRITE setToolTipDetailed)
    Q_PROPERTY(QString toolTipUrl READ toolTipUrl WRITE setToolTipUrl)
    Q_PROPERTY(ToolTipDirection toolTipDirection READ toolTipDirection WRITE setToolTipDirection)

public:
    using ButtonStyle = VeskToolButtonKinds::ButtonStyle;
    using enum VeskToolButtonKinds::ButtonStyle;
    using BackgroundStyle = VeskToolButtonKinds::BackgroundStyle;
    using enum VeskToolButtonKinds::BackgroundStyle;

    /// The side of the button on which its large tool tip opens.
    enum ToolTipDirection {
        ToolTipDirectionLeft,
        ToolTipDirectionRight,
        ToolTipDirectionBelow,
        ToolTipDirectionAbove,
        ToolTipDirectionAuto,
    };
    Q_ENUM(ToolTipDirection)

    /// The library's pictures that a button can be given by name.
    enum ButtonImage {
        NoImage,
        DualModeImage,
        BackwardArrow,
        FastBackwardArrow,
        ForwardArrow,
        FastForwardArrow,
        SwapDimensions,
        PrintImage,
        PrintToPrinter,
        PrintToPDF,
        PrintPortrait,
        PrintLandscape,
        Print4x5,
        Print5x7,
        Print8x10,
        PrintContact,
        PrintCustom,
        PrintFill,
        PrintFit,
        PrintMore,
        PrintModeSingle,
        PrintModeContact,
        PrintSinglePage,
        PrintFacingPages,
        PrintAllPages,
        AddColorFillLayer,
        AddTextLayer,
        MaskInspectBrush,
        MaskInspectRefine,
        MaskInspectInvert,
        MaskInspectLumen,
        MaskInspectDepth,
        MaskInspectReset,
        MaskInspectCopy,
        MaskInspectPaste,
        MaskInspectView,
        MaskInspectSubject,
        MaskInspectBackground,
        MaskInspectSky,
        MaskInspectLuminosity,
        MaskInspectDepthLighting,
        TextBold,
        TextItalics,
        TextUnderline,
        TextAlignLeft,
        TextAlignCenter,
        TextAlignRight,
        TextCapitalize,
        OverflowImage,
        AddImage,
        DeleteImage,
        SettingsImage,
        ResetImage,
        ModuleSaveApplyImage,
        PhotoTypeStandardQuality,
        PhotoTypeLowQuality,
        PhotoTypeHighQuality,
        PhotoTypeRestoreQuality,
        PhotoTypeHareQuality,
        PhotoTypeTortoiseQuality,
        PhotoTypeGeneral,
        PhotoTypeUltraHighISO,
        PhotoTypeAstro,
        PhotoTypePeople,
        PhotoTypeWildlife,
        PhotoTypeFilm,
        Question,
        ThumbsDown,
        ThumbsUp,
        TOBPlus,
        FocusMeter,
        FocusPeaking,
    };
    Q_ENUM(ButtonImage)

    explicit VeskToolButton(QWidget* inParent = nullptr);
    /// A button that shows inImage in the accent colour while checked, and in the text colour otherwise.
    explicit VeskToolButton(const QImage& inImage, QWidget* inParent = nullptr);
    ~VeskToolButton() override;

    ButtonImage buttonImage() const { return mButtonImage; }
    /// NoImage is recorded, but leaves the icon as it is.
    void setButtonImage(ButtonImage inImage);

    /// Makes this a checkable, icon-only button with the given pictures for its two states.
    void initOnOffStyle(const QImage& inOnImage, const QImage& inOffImage, VeskIconPalette::IconTintings inTinting);
    void initOnOffStyle(const QImage& inImage, VeskIconPalette::IconTintings inTinting);

    ButtonStyle buttonStyle() const { return mButtonStyle; }
    void setButtonStyle(ButtonStyle inStyle);

    BackgroundStyle backgroundStyle() const { return mBackgroundStyle; }
    void setBackgroundStyle(BackgroundStyle inStyle);

    VeskPalette::PaletteRole backgroundButtonRole() const { return mBackgroundButtonRole; }
    void setBackgroundButtonRole(const VeskPalette::PaletteRole& inRole);

    VeskIconPalette::IconTintings iconTinting() const { return mIconTinting; }
    void setIconTinting(VeskIconPalette::IconTintings inTinting);

    /// Whether the icon is cut out of the background rather than painted on it.
    bool iconPunchout() const { return mIconPunchout; }
    void setIconPunchout(bool inPunchout);

    /// Whether the icon grows under the pointer.
    bool highlightedIconScaling() const { return mHighlightedIconScaling; }
    void setHighlightedIconScaling(bool inScaling);

    /// The room between icon and text; -1, which any negative value becomes, leaves it to the theme.
    int contentSpacing() const { return mContentSpacing; }
    void setContentSpacing(int inSpacing);

    /// Unlike QWidget's, these also make the size policy fixed.
    void setFixedSize(const QSize& inSize);
    void setFixedSize(int inWidth, int inHeight) { setFixedSize(QSize(inWidth, inHeight)); }

    QString toolName() const { return mToolName; }
    /// Set it before the shortcut, for that is when the two become the tool tip.
    void setToolName(const QString& inName) { mToolName = inName; }

    virtual void setShortcut(const QKeySequence& inSequence);
    /// While enabled, the shortcut emits shortcutActivated() and no longer clicks the button.
    void setShortcutActivatedEnabled(bool inEnabled);

    /// The animation of the large tool tip. Without one the button shows a plain tool tip.
    QString toolTipImage() const { return mToolTipImage; }
    void setToolTipImage(const QString& inPath) { mToolTipImage = inPath; }

    QString toolTipDetailed() const { return mToolTipDetailed; }
    void setToolTipDetailed(const QString& inDescription) { mToolTipDetailed = inDescription; }

    QString toolTipUrl() const { return mToolTipUrl; }
    void setToolTipUrl(const QString& inUrl) { mToolTipUrl = inUrl; }

    ToolTipDirection toolTipDirection() const { return mToolTipDirection; }
    void setToolTipDirection(ToolTipDirection inDirection) { mToolTipDirection = inDirection; }

    void configureLargeToolTip(const QString& inToolTip, const QString& inImage, const QString& inDetailed,
                               const QString& inUrl, ToolTipDirection inDirection);

    /// Large tool tips are shown only while a preference is set and answers true.
    static void setShowLargeToolTipPref(std::function<bool()> inPreference);

    /// A mark that the button's owner attaches to it; the button does not draw it.
    QString appendedText() const { return mAppendedText; }
    void setAppendedText(const QString& inText) { mAppendedText = inText; }

    /// Whether a click makes this the current tool of the nested tool button that holds it.
    virtual bool supportNestedSetCurrentToolButton() const { return true; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int inWidth) const override;

Q_SIGNALS:
    void buttonDoubleClicked();
    void shortcutActivated(VeskToolButton* inButton);
    void shortuctActivatedAmbiguously(VeskToolButton* inButton);
    void backgroundStyleChanged(VeskToolButtonKinds::BackgroundStyle inButtonStyle);
    void iconTintingChanged(VeskIconPalette::IconTintings inIconTinting);

protected:
    /// A button of fixed size that shows inIcon untinted.
    VeskToolButton(const QIcon& inIcon, QWidget* inParent);

    void setIconOnOffPixmap(const QImage& inOnImage, const QImage& inOffImage, VeskIconPalette::IconTintings inTinting);
    void setIconOnOffPixmap(const QImage& inImage, VeskIconPalette::IconTintings inTinting);
    QPixmap generateColorPixmap(const QImage& inImage, const QColor& inColor);

    void initStyleOption(QStyleOptionToolButton* outOption) const override;
    void changeEvent(QEvent* inEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* inEvent) override;
    void paintEvent(QPaintEvent* inEvent) override;

private:
    bool wrapsText() const;
    QSize wrappedSize(int inWidthLimit) const;

    ButtonImage mButtonImage = NoImage;
    ButtonStyle mButtonStyle = IconStyle;
    BackgroundStyle mBackgroundStyle = BackgroundStyleToolButton;
    VeskPalette::PaletteRole mBackgroundButtonRole = VeskPalette::DefaultRole;
    VeskIconPalette::IconTintings mIconTinting = VeskIconPalette::IconTintingNone;
    bool mIconPunchout = false;
    bool mHighlightedIconScaling = false;
    int mContentSpacing = -1;

    QString mToolName;
    QString mAppendedText;
    QShortcut* mWindowShortcut = nullptr;

    QString mToolTipImage;
    QString mToolTipDetailed;
    QString mToolTipUrl;
    ToolTipDirection mToolTipDirection = ToolTipDirectionAuto;
};
