// One libFuzzer target per loader: VELMO_FUZZ_LOADER names it.  Every input
// must be loaded or refused with a message; the sanitizers catch the rest.
#include "fuzz/replay/Loaders.h"

#include <cstdio>
#include <cstdlib>
#include <string>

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
