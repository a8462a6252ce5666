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
