#pragma once
// A shared library with its own copy of the helper library (see
// common/CMakeLists.txt); each call goes through that copy.

#define VELMO_PROBE_API extern "C" __attribute__((visibility("default")))

VELMO_PROBE_API void ProbeSetExceptionLogging(int bOn);
VELMO_PROBE_API int ProbeIsExceptionLogging();
// Shows an error box for a file exception raised at the given line.
VELMO_PROBE_API void ProbeShowErrorBox(int nLine);
// Solves x^2 = 2 by bisection on [0, 2]; returns the step count the
// probe's copy reads afterwards.
VELMO_PROBE_API int ProbeSolveAndReadSteps();
