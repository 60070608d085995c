#pragma once
// Rounding, tolerance comparisons and zero tests shared by every module.
// Each step is evaluated in double precision in the order written: stored
// quantities and report values are compared after rounding, so a changed
// order changes results.

#include <mfc/Afx.h>

class CDPoint;
class CVector;

// x rounded half up (toward +infinity) at the n-th decimal; n may be
// negative (tens, hundreds ...).  A decimal half rounds up also where its
// binary form lies a hair below it (1.005 -> 1.01).  Never returns a
// negative zero.
double Round(double x, int n);
// Toward +infinity / -infinity at the n-th decimal; a value already at n
// decimals (0.07 at 2) stays as it is.  Never a negative zero.
double RoundUp(double x, int n);
double RoundDown(double x, int n);
CDPoint RoundPoint(const CDPoint& p, int n);
CVector RoundVector(const CVector& v, int n);

// op holds any of "=", ">", "<": "=" is equality within tol, ">=" greater
// or equal within it, "<>" differing by more than it.
BOOL CompareDouble(double a, double b, const CString& op, double tol);
// x compared first, y only when x holds.
BOOL ComparePoint(const CDPoint& p, const CDPoint& q, const CString& op, double tol);
BOOL IsNotZero(double x);
BOOL IsTinyZero(double x);
// Insertion sort; equal values keep their order.
void SortDoublesAscending(double* values, int count);
