#pragma once
// Runs the independent DXF reader (python3-ezdxf under the system Python)
// over a file: reads it, audits it and prints "ERRORS <n>" followed by
// "ENTITIES <type> <count>" for every entity type of the model space.
// Tests of any library drawing with Davaro include this header.

#include "testsupport/ShellQuote.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

struct EzdxfAuditResult
{
	bool bAvailable = false; // false: no system Python or no ezdxf
	int nExit = -1;
	std::string sOutput;
	bool Clean() const { return nExit == 0 && sOutput.find("ERRORS 0\n") != std::string::npos; }
	// Count printed for the entity type, -1 when none was printed.
	long Count(const std::string& sType) const
	{
		const std::string key = "ENTITIES " + sType + " ";
		const size_t at = sOutput.find(key);
		return at == std::string::npos ? -1 : std::stol(sOutput.substr(at + key.size()));
	}
};

inline EzdxfAuditResult RunEzdxfAudit(const std::filesystem::path& dxf)
{
	EzdxfAuditResult r;
	const char* py = "/usr/bin/python3";
	if (!std::filesystem::exists(py))
		return r;
	const auto script = dxf.parent_path() / (dxf.stem().string() + "_audit.py");
	{
		std::ofstream s(script);
		s << "import sys, collections, ezdxf\n"
		     "doc = ezdxf.readfile(sys.argv[1])\n"
		     "a = doc.audit()\n"
		     "for e in a.errors: print('ERROR', e.message)\n"
		     "print('ERRORS', len(a.errors))\n"
		     "c = collections.Counter(e.dxftype() for e in doc.modelspace())\n"
		     "for k, v in sorted(c.items()): print('ENTITIES', k, v)\n";
	}
	const std::string cmd = std::string(py) + " " + velmo_test::ShellQuote(script) + " " + velmo_test::ShellQuote(dxf) + " 2>&1";
	FILE* p = popen(cmd.c_str(), "r");
	if (!p)
		return r;
	char buf[512];
	while (fgets(buf, sizeof buf, p))
		r.sOutput += buf;
	r.nExit = pclose(p);
	r.bAvailable = r.sOutput.find("No module named 'ezdxf'") == std::string::npos;
	return r;
}

// The texts of the file's model space as the independent reader gives them,
// one per TEXT, MTEXT and DIMENSION entity (a dimension's own text, "<>"
// when it shows its measurement); empty without Python or ezdxf.
inline std::vector<std::string> ReadEzdxfTexts(const std::filesystem::path& dxf)
{
	std::vector<std::string> texts;
	const char* py = "/usr/bin/python3";
	if (!std::filesystem::exists(py))
		return texts;
	const auto script = dxf.parent_path() / (dxf.stem().string() + "_texts.py");
	{
		std::ofstream s(script);
		s << "import sys, ezdxf\n"
		     "doc = ezdxf.readfile(sys.argv[1])\n"
		     "for e in doc.modelspace():\n"
		     "    if e.dxftype() in ('TEXT', 'MTEXT', 'DIMENSION'): print(e.dxf.text)\n";
	}
	const std::string cmd = std::string(py) + " " + velmo_test::ShellQuote(script) + " " + velmo_test::ShellQuote(dxf) + " 2>&1";
	FILE* p = popen(cmd.c_str(), "r");
	if (!p)
		return texts;
	char buf[1024];
	while (fgets(buf, sizeof buf, p))
	{
		std::string l(buf);
		while (!l.empty() && (l.back() == '\n' || l.back() == '\r'))
			l.pop_back();
		texts.push_back(l);
	}
	pclose(p);
	return texts;
}
