#pragma once

/// Lets the panel around a curve editor hold back histogram requests, for instance while the user types a value.
class IVXCurvePaneTools
{
public:
    virtual ~IVXCurvePaneTools() = default;

    virtual bool canUpdateHistograms() = 0;
};
