#include "StateProbe.h"

#include "common/math/RootFinder.h"
#include "common/ui/ErrorBox.h"

namespace
{
double SquareMinusTwo(double x)
{
	return x * x - 2.0;
}
} // namespace

void ProbeSetExceptionLogging(int bOn)
{
	SetExceptionLogging(bOn);
}

int ProbeIsExceptionLogging()
{
	return IsExceptionLogging();
}

void ProbeShowErrorBox(int nLine)
{
	CFileException e(CFileException::fileNotFound, -1, "probe.brp");
	ShowMfcErrorMessage(&e, "StateProbe.cpp", nLine);
}

int ProbeSolveAndReadSteps()
{
	SolveBisection(SquareMinusTwo, 0.0, 2.0);
	return g_nRootStepCount;
}
