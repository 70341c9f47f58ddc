#pragma once
// Rounding of floating-point values to integers.

// The largest integer not above X; raises EInvalidOp when no int holds it (NaN, infinities,
// values beyond the int range).
int Floor(long double X);
