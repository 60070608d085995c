#pragma once
// One-dimensional root finders for calculation code.  They share the
// tolerance 1e-10 (between successive estimates or interval ends, and on
// |f|), the step limit 2000 and two process-wide status values that every
// solve resets: the step counter and the success flag.  Two solves on
// different threads at the same time disturb each other's status.

#include <mfc/Afx.h>

typedef double (*ROOT_FUNCTION)(double);

// The status of the last solve, kept once per process (every shared
// library of the program carries its own copy of this code).
struct RootFinderStatus
{
	int nStepCount;
	BOOL bSuccess;
};
RootFinderStatus& GetRootFinderStatus();

// Steps made by the last solve.
extern int& g_nRootStepCount;
// Whether the last solve converged.
extern BOOL& g_bRootSuccess;

const double kRootTolerance = 1e-10;
const int kRootStepLimit = 2000;

double SolveBisection(ROOT_FUNCTION f, double a, double b);
double SolveRegulaFalsi(ROOT_FUNCTION f, double a, double b);
// False position whose stale end is weighted down (Illinois variant).
double SolveIllinois(ROOT_FUNCTION f, double a, double b);
double SolveSecant(ROOT_FUNCTION f, double x0, double x1);
double SolveNewton(ROOT_FUNCTION f, ROOT_FUNCTION df, double x0);
