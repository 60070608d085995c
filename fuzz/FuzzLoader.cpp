// One libFuzzer target per loader: VELMO_FUZZ_LOADER names it.  Every input
// must be loaded or refused with a message; the sanitizers catch the rest.
#include "fuzz/replay/Loaders.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// Every shared library of the program keeps its own copy of the static
// `common` library, so its globals stand in several of them with one size:
// the address sanitizer reports only a duplicate whose sizes differ.  An
// ASAN_OPTIONS of the environment still has the last word.
extern "C" const char* __asan_default_options() { return "detect_odr_violation=1"; }

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
	std::string message;
	if (velmo_fuzz::Load(VELMO_FUZZ_LOADER, data, size, message) == velmo_fuzz::Outcome::RefusedSilently)
	{
		std::fprintf(stderr, "%s: refused without a message\n", VELMO_FUZZ_LOADER);
		std::abort();
	}
	return 0;
}
