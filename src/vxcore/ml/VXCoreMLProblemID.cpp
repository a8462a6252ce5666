/*
 * Matches model identifiers against a wanted problem and version, singly or as a set.
 */
#include <vxcore/ml/VXCoreMLProblemID.h>

#include <vxcore/base/VXQtStringUtils.h>

#include <algorithm>

VXCoreMLProblemID::VXCoreMLProblemID(CFStringRef inProblem, int inVersion)
    : problem(VXQtStringUtils::createQStringFromCFStringRef(inProblem))
    , version(inVersion)
{
}

VXCoreMLProblemIDSelector::VXCoreMLProblemIDSelector(const VXCoreMLProblemID& inID, Operator inOperator)
    : mID(inID)
    , mOperator(inOperator)
{
}

bool VXCoreMLProblemIDSelector::matches(const VXCoreMLProblemID& inID) const
{
    if (inID.problem != mID.problem)
        return false;
    // The same version satisfies all three operators.
    if (inID.version == mID.version)
        return true;
    // The versions differ here, so Equal fails. For a wanted version 3, an offered 5 needs AtLeast
    // and an offered 2 needs AtMost.
    return mOperator == (inID.version > mID.version ? Operator::AtLeast : Operator::AtMost);
}

VXCoreMLProblemIDSetSelector::VXCoreMLProblemIDSetSelector(const VXCoreMLProblemIDSelector& inSelector)
    : mSelector(inSelector)
{
}

bool VXCoreMLProblemIDSetSelector::matches(const std::vector<VXCoreMLProblemID>& inIDs) const
{
    // An empty set matches nothing.
    return std::ranges::any_of(inIDs, [this](const VXCoreMLProblemID& inID) { return mSelector.matches(inID); });
}
