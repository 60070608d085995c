#pragma once
// Shared helpers of the workbook tests: a scratch folder (velmo_test::ScratchDir)
// and reading the parts of a written .xlsx file.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "testsupport/ScratchDir.h"
#include "testsupport/ShellQuote.h"

namespace tabwerk_test {

inline std::string SourceDir() {
  const char* s = std::getenv("VELMO_SOURCE_DIR");
  return s ? s : "";
}

inline std::string Run(const std::string& cmd, int* pStatus = nullptr) {
  std::string out;
  FILE* f = ::popen(cmd.c_str(), "r");
  if (!f) return out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  int st = ::pclose(f);
  if (pStatus) *pStatus = st;
  return out;
}

// One part of an .xlsx (a zip file), read with the system's Python.
inline std::string XlsxPart(const std::filesystem::path& file, const std::string& part) {
  return Run("/usr/bin/python3 -c 'import sys,zipfile; sys.stdout.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]).decode())' " +
             velmo_test::ShellQuote(file.string()) + " " + velmo_test::ShellQuote(part) + " 2>/dev/null");
}

inline std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace tabwerk_test
