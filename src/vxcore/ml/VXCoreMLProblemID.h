#pragma once

#include <vxcore/base/VXFoundation.h>

#include <vector>

/// Names one machine-learning model: the problem that it solves, and its version.
struct VXCORE_EXPORT VXCoreMLProblemID
{
    VXCoreMLProblemID(CFStringRef inProblem, int inVersion);

    QString problem;
    int version;
};

/// Accepts the models of one problem whose version stands in some relation to a given one.
class VXCORE_EXPORT VXCoreMLProblemIDSelector
{
public:
    enum class Operator { Equal, AtLeast, AtMost };

    VXCoreMLProblemIDSelector(const VXCoreMLProblemID& inID, Operator inOperator);

    bool matches(const VXCoreMLProblemID& inID) const;

private:
    VXCoreMLProblemID mID;
    Operator mOperator;
};

/// Accepts a set of models when its selector accepts one of them.
class VXCORE_EXPORT VXCoreMLProblemIDSetSelector
{
public:
    explicit VXCoreMLProblemIDSetSelector(const VXCoreMLProblemIDSelector& inSelector);

    bool matches(const std::vector<VXCoreMLProblemID>& inIDs) const;

private:
    VXCoreMLProblemIDSelector mSelector;
};
