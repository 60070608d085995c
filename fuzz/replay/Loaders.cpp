#include "fuzz/replay/Loaders.h"

#include "Velmo2010/BrpCoder/BrpCoder.h"
#include "Velmo2010/shell/VelmoDoc.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/BMOption.h"
#include "VelmoUI/option/OptionStd.h"

#include <Davaro/Davaro.h>
#include <Trasso/LineInfoApp.h>
#include <mfc/Afx.h>
#include <mfcwnd/UserFolder.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace velmo_fuzz
{
namespace
{
std::string g_root;         // private temporary folder of this process
std::string g_dir;          // where the inputs go, inside it
std::string g_lastMessage;  // what the last message box said

void RemoveDir()
{
	if (!g_root.empty())
	{
		std::error_code ec;
		std::filesystem::remove_all(g_root, ec);
	}
}

std::string WriteInput(const char* name, const unsigned char* data, size_t size)
{
	const std::string path = g_dir + "/" + name;
	std::ofstream f(path, std::ios::binary | std::ios::trunc);
	f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
	return path;
}

// Empties the private folder (an open leaves its ".bak1" there).
void Clean()
{
	std::error_code ec;
	for (const auto& e : std::filesystem::directory_iterator(g_dir, ec))
		std::filesystem::remove_all(e.path(), ec);
}

Outcome FromMessage(bool ok, const std::string& text, std::string& message)
{
	if (ok)
		return Outcome::Loaded;
	message = text;
	return text.empty() ? Outcome::RefusedSilently : Outcome::Refused;
}

Outcome OpenProject(const std::string& path, std::string& message)
{
	g_lastMessage.clear();
	CVelmoDoc doc;
	const bool ok = doc.OnOpenDocument(path.c_str()) != FALSE;
	return FromMessage(ok, g_lastMessage, message);
}

// The body reader alone, on the bytes in memory.
Outcome ReadBody(const unsigned char* data, size_t size, std::string& message)
{
	CVelmoDoc doc;
	if (!doc.OnNewDocument())
		return FromMessage(false, "A new document could not be made.", message);
	std::vector<BYTE> copy(data, data + size);
	CMemFile file(copy.empty() ? nullptr : copy.data(), static_cast<UINT>(copy.size()));
	try
	{
		CArchive ar(&file, CArchive::load);
		doc.SerializeBody(ar);
		ar.Close();
	}
	catch (CException* e)
	{
		AfxExceptionGuard guard(e);
		return FromMessage(false, e->GetErrorMessage().GetString(), message);
	}
	catch (const std::exception& se)
	{
		CException* e = AfxExceptionFromStd(se);
		AfxExceptionGuard guard(e);
		return FromMessage(false, e->GetErrorMessage().GetString(), message);
	}
	return Outcome::Loaded;
}

// A project file around the body: version, header block, compressed body.
std::vector<unsigned char> ProjectAround(const unsigned char* data, size_t size)
{
	std::vector<unsigned char> file(8 + CVelmoDoc::kHeaderBlockSize);
	const double dVersion = CVelmoDoc::kFormatVersion;
	std::memcpy(file.data(), &dVersion, 8);
	CVelmoDoc::BuildHeaderBlock(file.data() + 8);
	BrpCoder coder;
	const std::vector<unsigned char> stream = coder.Compress(data, size, CVelmoDoc::kCompressCandidates);
	file.insert(file.end(), stream.begin(), stream.end());
	return file;
}
} // namespace

const std::vector<std::string>& LoaderNames()
{
	static const std::vector<std::string> names = {"project", "body", "pdt", "lin", "dxf", "qmf", "vqx", "brx", "btx"};
	return names;
}

void SetUp()
{
	if (!g_root.empty())
		return;
	setenv("QT_QPA_PLATFORM", "offscreen", 0);
	std::string tmpl = (std::filesystem::temp_directory_path() / "velmo-load-XXXXXX").string();
	if (mkdtemp(tmpl.data()) == nullptr)
	{
		std::perror("mkdtemp");
		std::abort();
	}
	g_root = tmpl;
	std::atexit(RemoveDir);
	if (QApplication::instance() == nullptr)
	{
		static int argc = 1;
		static char arg0[] = "velmo-load";
		static char* argv[] = {arg0, nullptr};
		new QApplication(argc, argv);
	}
	std::filesystem::create_directories(g_root + "/user");
	AfxSetUserDataFolder((g_root + "/user").c_str());
	g_dir = g_root + "/in";
	std::filesystem::create_directories(g_dir);
	AfxSetMessageBoxHandler([](const CString& text, const CString&, UINT) {
		g_lastMessage = text.GetString();
		return IDOK;
	});
}

Outcome Load(const std::string& kind, const unsigned char* data, size_t size, std::string& message)
{
	SetUp();
	Clean();
	message.clear();
	CString sMsg;
	if (kind == "project")
		return OpenProject(WriteInput("Input.brp", data, size), message);
	if (kind == "body")
	{
		const Outcome body = ReadBody(data, size, message);
		const std::vector<unsigned char> file = ProjectAround(data, size);
		std::string openMessage;
		const Outcome open = OpenProject(WriteInput("Input.brp", file.data(), file.size()), openMessage);
		if (open == Outcome::RefusedSilently || (open == Outcome::Refused && body != Outcome::RefusedSilently))
			message = openMessage;
		return body == Outcome::RefusedSilently ? body : open;
	}
	if (kind == "pdt")
	{
		CVelmoDoc doc;
		if (!doc.OnNewDocument())
			return FromMessage(false, "A new document could not be made.", message);
		const bool ok = doc.m_pDataManage->ImportDesignSettings(WriteInput("Input.pdt", data, size).c_str(), sMsg);
		return FromMessage(ok, sMsg.GetString(), message);
	}
	if (kind == "brx" || kind == "btx")
	{
		// The exchange imports: all or nothing, a refusal is said.
		CVelmoDoc doc;
		if (!doc.OnNewDocument())
			return FromMessage(false, "A new document could not be made.", message);
		g_lastMessage.clear();
		const std::string path = WriteInput(kind == "brx" ? "Input.brx" : "Input.btx", data, size);
		const UINT nStep = kind == "brx" ? doc.ImportBrxFile(path.c_str()) : doc.ImportBtxFile(path.c_str());
		return FromMessage(nStep != 0, g_lastMessage, message);
	}
	if (kind == "lin")
	{
		CLineInfoApp lines;
		const bool ok = lines.ReadLineFile(WriteInput("Input.lin", data, size).c_str(), sMsg);
		return FromMessage(ok, sMsg.GetString(), message);
	}
	if (kind == "dxf")
	{
		CDavaro drawing;
		const bool ok = drawing.DxfIn(WriteInput("Input.dxf", data, size).c_str()) != 0;
		return FromMessage(ok, drawing.GetLastError().GetString(), message);
	}
	if (kind == "qmf")
	{
		CBMOption options;
		const bool ok = options.LoadQmf(WriteInput("Input.qmf", data, size).c_str(), sMsg);
		return FromMessage(ok, sMsg.GetString(), message);
	}
	if (kind == "vqx")
	{
		// The option file is the drawing options' archive alone.
		COptionStd options;
		std::vector<BYTE> copy(data, data + size);
		CMemFile file(copy.empty() ? nullptr : copy.data(), static_cast<UINT>(copy.size()));
		try
		{
			CArchive ar(&file, CArchive::load);
			options.Serialize(ar);
			ar.Close();
		}
		catch (CException* e)
		{
			AfxExceptionGuard guard(e);
			return FromMessage(false, e->GetErrorMessage().GetString(), message);
		}
		catch (const std::exception& se)
		{
			CException* e = AfxExceptionFromStd(se);
			AfxExceptionGuard guard(e);
			return FromMessage(false, e->GetErrorMessage().GetString(), message);
		}
		return Outcome::Loaded;
	}
	message = "No loader is named " + kind + ".";
	return Outcome::RefusedSilently;
}

std::string KindOfPath(const std::string& path)
{
	const std::filesystem::path p(path);
	const std::string folder = p.parent_path().filename().string();
	for (const std::string& k : LoaderNames())
		if (folder == k)
			return k;
	const std::string name = p.filename().string();
	for (const std::string& k : LoaderNames())
		if (name.rfind(k + "-", 0) == 0)
			return k;
	if (name.size() > 9 && name.compare(name.size() - 9, 9, "-body.bin") == 0)
		return "body";
	std::string ext = p.extension().string();
	for (char& c : ext)
		c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
	if (ext == ".brp")
		return "project";
	for (const std::string& k : LoaderNames())
		if (ext == "." + k)
			return k;
	return std::string();
}
} // namespace velmo_fuzz
