// velmo-load <loader> <file>: runs one loader on one file and says what
// became of it.  Exit 0: loaded or refused with a message; 2: refused
// without a message; 1: bad arguments.  The replay test runs it in a child
// process per file, to bound its time and memory.
#include "fuzz/replay/Loaders.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
	if (argc != 3)
	{
		std::fprintf(stderr, "usage: velmo-load <project|body|pdt|lin|dxf|qmf|vqx|brx|btx> <file>\n");
		return 1;
	}
	std::ifstream f(argv[2], std::ios::binary);
	if (!f)
	{
		std::fprintf(stderr, "velmo-load: %s cannot be read\n", argv[2]);
		return 1;
	}
	const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
	std::string message;
	const velmo_fuzz::Outcome outcome = velmo_fuzz::Load(
		argv[1], reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), message);
	switch (outcome)
	{
	case velmo_fuzz::Outcome::Loaded:
		std::printf("loaded\n");
		return 0;
	case velmo_fuzz::Outcome::Refused:
		std::printf("refused: %s\n", message.c_str());
		return 0;
	default:
		std::printf("refused without a message\n");
		return 2;
	}
}
