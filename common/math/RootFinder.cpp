#include "common/math/RootFinder.h"

#include "common/text/Rounding.h"

#include <mfc/ProcessLocal.h>

#include <cmath>

RootFinderStatus& GetRootFinderStatus()
{
	return AfxProcessLocal<RootFinderStatus>("common.RootFinder");
}

int& g_nRootStepCount = GetRootFinderStatus().nStepCount;
BOOL& g_bRootSuccess = GetRootFinderStatus().bSuccess;

namespace
{
// Common start of the bracketing solvers: without a sign change between the
// ends there is nothing to bracket.
bool StartBracket(ROOT_FUNCTION f, double a, double b)
{
	g_nRootStepCount = 0;
	if (f(a) * f(b) > 0.0)
	{
		g_bRootSuccess = FALSE;
		return false;
	}
	return true;
}

// A function that leaves its domain (a root or logarithm of a negative
// value) gives NaN, and every test against the tolerance is then false: the
// loop ends as if it had converged.  An estimate that is not a finite
// number, or where the function has no finite value, is never a root.
BOOL Converged(bool bConverged, ROOT_FUNCTION f, double x)
{
	return (bConverged && std::isfinite(x) && std::isfinite(f(x))) ? TRUE : FALSE;
}
} // namespace

double SolveBisection(ROOT_FUNCTION f, double a, double b)
{
	if (!StartBracket(f, a, b))
		return a;
	while (std::fabs(a - b) > kRootTolerance)
	{
		const double m = (a + b) / 2.0;
		// Far from zero neighbouring doubles lie more than the tolerance
		// apart; the interval is then as narrow as it can get.
		if (m == a || m == b)
			break;
		if (f(m) * f(a) > 0.0)
			a = m;
		else
			b = m;
		++g_nRootStepCount;
	}
	const double x = (a + b) / 2.0;
	g_bRootSuccess = Converged(true, f, x);
	return x;
}

double SolveRegulaFalsi(ROOT_FUNCTION f, double a, double b)
{
	if (!StartBracket(f, a, b))
		return a;
	// Only an estimate from the bracket is tested: a function that happens
	// to vanish at some other point must not end the search before it starts.
	double x = a;
	double d = 0.0;
	while (g_nRootStepCount < kRootStepLimit)
	{
		d = f(b) - f(a);
		if (IsTinyZero(d))
			break;
		x = (f(b) * a - f(a) * b) / d;
		++g_nRootStepCount;
		if (f(x) * f(a) > 0.0)
			a = x;
		else
			b = x;
		if (!IsNotZero(f(x)))
			break;
	}
	g_bRootSuccess = Converged(g_nRootStepCount < kRootStepLimit && !IsTinyZero(d), f, x);
	return x;
}

double SolveIllinois(ROOT_FUNCTION f, double a, double b)
{
	if (!StartBracket(f, a, b))
		return a;
	double x = a;
	double d = 0.0;
	double wa = 1.0;
	double wb = 1.0;
	int run = 0;
	while (g_nRootStepCount < kRootStepLimit)
	{
		d = f(b) / wb - f(a) / wa;
		if (IsTinyZero(d))
			break;
		x = (f(b) * a / wb - f(a) * b / wa) / d;
		const double fx = f(x);
		if (fx * f(a) >= 0.0)
		{
			if (fx == 0.0)
				break;
			a = x;
			run = (run <= 0) ? run - 1 : 0;
		}
		else
		{
			b = x;
			run = (run >= 0) ? run + 1 : 0;
		}
		++g_nRootStepCount;
		if (run >= 2)
		{
			wb = 1.0;
			wa *= 2.0;
		}
		else
		{
			wa = 1.0;
			if (run <= -2)
				wb *= 2.0;
			else
				wb = 1.0;
		}
		if (!IsNotZero(fx))
			break;
	}
	g_bRootSuccess = Converged(g_nRootStepCount < kRootStepLimit && !IsTinyZero(d), f, x);
	return x;
}

double SolveSecant(ROOT_FUNCTION f, double x0, double x1)
{
	g_nRootStepCount = 0;
	double x2 = x0;
	double d = 0.0;
	while (std::fabs(x0 - x1) > kRootTolerance && g_nRootStepCount < kRootStepLimit)
	{
		d = f(x1) - f(x0);
		if (IsTinyZero(d))
			break;
		++g_nRootStepCount;
		x2 = x0 - f(x0) * (x1 - x0) / d;
		x0 = x1;
		x1 = x2;
	}
	g_bRootSuccess = Converged(g_nRootStepCount < kRootStepLimit && !IsTinyZero(d), f, x2);
	return x2;
}

double SolveNewton(ROOT_FUNCTION f, ROOT_FUNCTION df, double x0)
{
	g_nRootStepCount = 0;
	double p = x0;
	double c = x0 + 2e-10;
	// Beyond about 1e6 the nudge is lost in rounding and the loop would stop
	// before its first step; the next double above x0 starts it instead.
	if (c == x0)
		c = std::nextafter(x0, HUGE_VAL);
	double d = 0.0;
	double result = c;
	for (;;)
	{
		result = c;
		if (std::fabs(p - c) <= kRootTolerance || g_nRootStepCount >= kRootStepLimit)
			break;
		d = df(c);
		if (IsTinyZero(d))
			break;
		++g_nRootStepCount;
		p = c;
		c = c - f(c) / d;
	}
	g_bRootSuccess = Converged(g_nRootStepCount < kRootStepLimit && !IsTinyZero(d), f, result);
	return result;
}
