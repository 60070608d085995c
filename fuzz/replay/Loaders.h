#pragma once
// The program's file loaders as one call each, for the fuzz targets and the
// replay test: a file is either loaded or refused with a message; anything
// else (a crash, a hang, gigabytes, a refusal without a message) is a fault.

#include <string>
#include <vector>

namespace velmo_fuzz
{
enum class Outcome
{
	Loaded,
	Refused,            // with a message
	RefusedSilently,    // no message: a fault of its own
};

// The loaders by name: "project" (a whole project file), "body" (a project
// body: fed to the body reader, and opened as a project file built around
// it), "pdt", "lin", "dxf", "qmf", "vqx", "brx" and "btx" (the exchange
// imports into a new project).
const std::vector<std::string>& LoaderNames();

// Sets up what the loaders need once per process (an offscreen application,
// a private user folder).  Idempotent.
void SetUp();

// Runs loader `kind` on the bytes.  The bytes go to a private temporary
// folder first (never where they came from: opening a project leaves a
// backup beside it).  `message` gets the refusal text.
Outcome Load(const std::string& kind, const unsigned char* data, size_t size, std::string& message);

// The loader a file is meant for, from its folder name or its own name
// ("grid-huge-body.bin" is a body, "x.dxf" a drawing); empty when unknown.
std::string KindOfPath(const std::string& path);
} // namespace velmo_fuzz
