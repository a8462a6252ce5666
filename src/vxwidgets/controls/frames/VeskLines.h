#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QFrame>

/// A horizontal separator. The two subclasses draw the same line and differ in the room they keep around it.
class VXWIDGETS_EXPORT VeskHLineBase : public QFrame
{
    Q_OBJECT

public:
    explicit VeskHLineBase(QWidget* inParent = nullptr);
};

/// Separates the sections of a form.
class VXWIDGETS_EXPORT VeskHThickLine : public VeskHLineBase
{
    Q_OBJECT

public:
    explicit VeskHThickLine(QWidget* inParent = nullptr);
};

/// Separates rows that belong together.
class VXWIDGETS_EXPORT VeskHThinLine : public VeskHLineBase
{
    Q_OBJECT

public:
    explicit VeskHThinLine(QWidget* inParent = nullptr);
};

/// A vertical separator.
class VXWIDGETS_EXPORT VeskVLineBase : public QFrame
{
    Q_OBJECT

public:
    explicit VeskVLineBase(QWidget* inParent = nullptr);
};

/// A vertical separator that starts hidden. A layout keeps its room, so nothing moves when it is shown.
class VXWIDGETS_EXPORT VeskVThinLine : public VeskVLineBase
{
    Q_OBJECT

public:
    explicit VeskVThinLine(QWidget* inParent = nullptr);
};
