#pragma once
// A folder of its own for one test or benchmark, under the temporary folder
// ($TMPDIR, which CTest points at the build tree's own folder), removed with
// everything in it when the object goes out of scope: also when an assertion
// ends the test early or an exception leaves it.  The name is made unique by
// mkdtemp, so the tests of one executable run side by side by `ctest -j`
// never share a folder.  Plain C++ (no GoogleTest, no Qt), so benchmarks and
// the tests of the data libraries use it too.
//
//   velmo_test::ScratchDir dir("davaro-dxf");
//   d.DxfOut(dir.File("sample.dxf").c_str());
//
// A folder that lives as long as the process is a function-local static
// ScratchDir; it goes when the executable returns from main.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace velmo_test
{

class ScratchDir
{
public:
	explicit ScratchDir(const std::string& prefix = "velmo")
	{
		std::error_code ec;
		std::filesystem::path base = std::filesystem::temp_directory_path(ec);
		if (ec)
			base = "/tmp";
		std::string pattern = (base / (prefix + "-XXXXXX")).string();
		if (::mkdtemp(pattern.data()) == nullptr)
			throw std::runtime_error("no scratch folder could be made under " + base.string());
		m_path = pattern;
	}
	~ScratchDir()
	{
		std::error_code ec;
		std::filesystem::remove_all(m_path, ec);
	}
	ScratchDir(const ScratchDir&) = delete;
	ScratchDir& operator=(const ScratchDir&) = delete;

	const std::filesystem::path& Path() const { return m_path; }
	// A file (or folder) of this name inside the scratch folder.
	std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
	std::filesystem::path m_path;
};

}  // namespace velmo_test
