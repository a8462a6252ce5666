#pragma once

/// The outcome of an operation: kVXSuccess, or one of the codes below. Hosts know the numbers, so they never change.
using VXErrorStatus = int;

inline constexpr VXErrorStatus kVXSuccess = 0;
/// Data that does not parse or decode.
inline constexpr VXErrorStatus kVXErrorBadData = 1001;
/// An object that the operation cannot do without is missing.
inline constexpr VXErrorStatus kVXErrorMissingObject = 1002;
/// A null or empty argument.
inline constexpr VXErrorStatus kVXErrorBadArgument = 1005;
/// Stored state that does not fit what it is restored into.
inline constexpr VXErrorStatus kVXErrorBadState = 1006;
/// Cancelled, or quietly absent. Never logged; a progress callback returns it to stop the work.
inline constexpr VXErrorStatus kVXErrorCancelled = 1007;
inline constexpr VXErrorStatus kVXErrorReadFailed = 1010;
inline constexpr VXErrorStatus kVXErrorWriteFailed = 1011;
inline constexpr VXErrorStatus kVXErrorNotFound = 1016;
/// An operation that a base class leaves to its subclasses.
inline constexpr VXErrorStatus kVXErrorNotSupported = 1025;
/// A collaborator has not been set.
inline constexpr VXErrorStatus kVXErrorNotInitialized = 1026;
/// A session or a copy of a cache could not be made.
inline constexpr VXErrorStatus kVXErrorCreateFailed = 1031;
/// A path with the wrong number of parts.
inline constexpr VXErrorStatus kVXErrorBadPath = 1034;
inline constexpr VXErrorStatus kVXErrorNoAccess = 1055;
/// The explore service is not there, or has shut down.
inline constexpr VXErrorStatus kVXErrorServiceUnavailable = 1063;
