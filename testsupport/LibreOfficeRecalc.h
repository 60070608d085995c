#pragma once
// A saved .xlsx book recalculated by LibreOffice (headless), as a second
// opinion on the values our workbook computed.  Plain C++ (no GoogleTest, no
// Qt), like the rest of this folder, so the tests of every library may use it.
//
//   ASSERT_TRUE(velmo_test::RecalculateWithLibreOffice(dir, dir / "book.xlsx"));
//   // dir / "out" / "book.xlsx" now holds LibreOffice's values.

#include "testsupport/ShellQuote.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace velmo_test
{
// LibreOffice opens the book with a private profile under dir that
// recalculates every .xlsx on load, and saves it again into dir/out; false
// where soffice did not run to the end (ten minutes at the most).
inline bool RecalculateWithLibreOffice(const std::filesystem::path& dir, const std::filesystem::path& file)
{
	const std::filesystem::path profile = dir / "profile";
	std::filesystem::create_directories(profile / "user");
	std::ofstream(profile / "user" / "registrymodifications.xcu")
	    << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
	       "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
	       "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
	       "<item oor:path=\"/org.openoffice.Office.Calc/Formula/Load\"><prop oor:name=\"OOXMLRecalcMode\" "
	       "oor:op=\"fuse\"><value>0</value></prop></item>\n</oor:items>\n";
	const std::string cmd = "cd " + ShellQuote(dir) + " && timeout 600 soffice " + UserInstallationArg(profile) +
	                        " --headless --norestore --nolockcheck --convert-to xlsx --outdir out " + ShellQuote(file) +
	                        " >/dev/null 2>&1";
	return std::system(cmd.c_str()) == 0;
}
}  // namespace velmo_test
