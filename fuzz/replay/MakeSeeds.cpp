// velmo-seeds <folder>: writes the fuzz targets' seeds, <folder>/<loader>/*,
// from what the program itself writes (new and sample projects, their
// bodies, design settings, alignments, drawings, quantity and drawing
// options) plus a few cut-short copies.  The committed fuzz/corpus is
// what it writes (Seeds.TheCommittedSeedsAreWhatVelmoSeedsWrites checks it),
// byte for byte on every run and in any folder.
#include "fuzz/replay/Loaders.h"

#include "Velmo2010/shell/VelmoDoc.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/BMOption.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoUI/option/OptionStd.h"

#include <Davaro/Davaro.h>
#include <Trasso/LineInfoApp.h>
#include <mfc/Afx.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
using Bytes = std::string;

Bytes ReadFile(const fs::path& p)
{
	std::ifstream f(p, std::ios::binary);
	return Bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

void Write(const fs::path& dir, const std::string& kind, const std::string& name, const Bytes& bytes)
{
	fs::create_directories(dir / kind);
	std::ofstream f(dir / kind / name, std::ios::binary | std::ios::trunc);
	f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The seed, and copies cut after its first quarter and half.
void WriteWithCuts(const fs::path& dir, const std::string& kind, const std::string& name, const Bytes& bytes)
{
	Write(dir, kind, name, bytes);
	Write(dir, kind, name + ".quarter", bytes.substr(0, bytes.size() / 4));
	Write(dir, kind, name + ".half", bytes.substr(0, bytes.size() / 2));
}

Bytes Stored(const std::function<void(CArchive&)>& store)
{
	CMemFile file;
	{
		CArchive ar(&file, CArchive::store);
		store(ar);
		ar.Close();
	}
	const std::vector<BYTE> b = file.GetBufferCopy();
	return Bytes(b.begin(), b.end());
}

void SampleBridge(CVelmoDoc& doc)
{
	CDararIzidurApp* pBridge = doc.m_pDataManage->GetBridge();
	pBridge->m_sNameBridge = "시험교";
	pBridge->m_nQtyJigan = 2;
	pBridge->m_dLengthJigan[0] = 30000.0;
	pBridge->m_dLengthJigan[1] = 30000.0;
	pBridge->MakeGirder(2, TRUE);
}

// The path line 1 of the ".btx" seed names.
constexpr const char* kBtxSeedPath = "/velmo-seeds/sample.btx";

const char* const kDxfSeeds[][2] = {
	{"text-aligned.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  8\n0\n 10\n0\n 20\n0\n 40\n2.5\n  1\nA\n 72\n1\n 73\n2\n 11\n5\n 21\n5\n  0\nENDSEC\n  0\nEOF\n"},
	{"mtext.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nMTEXT\n  8\n0\n 10\n1\n 20\n2\n 40\n3\n 71\n1\n  1\nAB\\PCD\n  0\nENDSEC\n  0\nEOF\n"},
	{"polyline.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nLWPOLYLINE\n  8\nL1\n 62\n3\n 70\n1\n 10\n0\n 20\n0\n 10\n10\n 20\n0\n 10\n10\n 20\n10\n  0\nENDSEC\n  0\nEOF\n"},
	{"hatch.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nHATCH\n  8\n0\n  2\nSOLID\n 70\n1\n 91\n1\n 92\n1\n 93\n1\n 72\n1\n 10\n0\n 20\n0\n 11\n10\n 21\n0\n 75\n0\n  0\nENDSEC\n  0\nEOF\n"},
	{"spline.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nSPLINE\n  8\n0\n 71\n3\n 10\n0\n 20\n0\n 30\n0\n 10\n1\n 20\n1\n 30\n0\n 10\n2\n 20\n0\n 30\n0\n  0\nENDSEC\n  0\nEOF\n"},
	{"block-insert.dxf", "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\nA\n 62\n-5\n 70\n1\n370\n25\n  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nB1\n 10\n0\n 20\n0\n  0\nLINE\n  8\nA\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n  0\nATTDEF\n  8\nA\n 10\n0\n 20\n0\n 40\n1\n  1\nV\n  2\nTAG\n  3\nP\n  0\nENDBLK\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nINSERT\n  8\nA\n  2\nB1\n 10\n5\n 20\n5\n 66\n1\n  0\nATTRIB\n  8\nA\n 10\n5\n 20\n5\n 40\n1\n  1\nX\n  2\nTAG\n  0\nSEQEND\n  0\nENDSEC\n  0\nEOF\n"},
	{"arc-circle.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nARC\n  8\n0\n 10\n0\n 20\n0\n 40\n5\n 50\n0\n 51\n90\n  0\nCIRCLE\n  8\n0\n 10\n1\n 20\n1\n 40\n2\n  0\nELLIPSE\n  8\n0\n 10\n0\n 20\n0\n 11\n3\n 21\n0\n 40\n0.5\n  0\nENDSEC\n  0\nEOF\n"},
};
} // namespace

int main(int argc, char** argv)
{
	if (argc != 2)
	{
		std::fprintf(stderr, "usage: velmo-seeds <folder>\n");
		return 1;
	}
	const fs::path out = argv[1];
	velmo_fuzz::SetUp();
	const fs::path work = fs::temp_directory_path() / ("velmo-seeds-" + std::to_string(::getpid()));
	fs::create_directories(work);
	// The working folder goes on every way out, a failed save included.
	struct RemoveOnExit
	{
		fs::path path;
		~RemoveOnExit()
		{
			std::error_code ec;
			fs::remove_all(path, ec);
		}
	} removeWork{work};

	for (int sample = 0; sample < 2; ++sample)
	{
		const std::string name = sample == 0 ? "new" : "sample";
		CVelmoDoc doc;
		if (!doc.OnNewDocument())
			return 2;
		if (sample == 1)
			SampleBridge(doc);
		const fs::path brp = work / (name + ".brp");
		if (!doc.DoSave(brp.c_str()))
			return 3;
		WriteWithCuts(out, "project", name + ".brp", ReadFile(brp));
		WriteWithCuts(out, "body", name + ".body", Stored([&](CArchive& ar) { doc.SerializeBody(ar); }));
		CString sMsg;
		const fs::path pdt = work / (name + ".pdt");
		if (!doc.m_pDataManage->ExportDesignSettings(pdt.c_str(), sMsg))
			return 4;
		WriteWithCuts(out, "pdt", name + ".pdt", ReadFile(pdt));
		CLineInfoApp* pLines = doc.m_pDataManage->GetLineInfoApp();
		if (sample == 1)
			pLines->MakeLineInfo(0, 1);
		const fs::path lin = work / (name + ".lin");
		if (pLines->WriteLineFile(lin.c_str(), sMsg))
			WriteWithCuts(out, "lin", name + ".lin", ReadFile(lin));
		if (sample == 1)
		{
			// The exchange files of the sample bridge, on an alignment that
			// lays out (the imports refuse one that does not).
			pLines->SetXyBp(CDPoint(0.0, 0.0));
			pLines->SetXyEp(CDPoint(100000.0, 0.0));
			pLines->SetDataIp(sMsg);
			const fs::path brx = work / (name + ".brx");
			if (doc.ExportBrxFile(brx.c_str(), sMsg))
				WriteWithCuts(out, "brx", name + ".brx", ReadFile(brx));
			// Line 1 of a ".btx" names the path it was written to; the
			// seed names one fixed path instead of this run's own working
			// folder, so that every run writes the same bytes (the writer
			// itself depends on nothing else of the run).
			std::string btx;
			if (doc.WriteBtx(btx, kBtxSeedPath, sMsg))
				WriteWithCuts(out, "btx", name + ".btx", btx);
		}
	}

	{
		CDavaro d;
		d.SetLayer("OUTLINE", 1, "CONTINUOUS");
		d.LineTo(0, 0, 1000, 0);
		d.LineTo(1000, 0, 1000, 500);
		d.Arc(500, 500, 250, 0, 180);
		d.SetLayer("TEXT", 3);
		d.TextOutA(100, 100, "교량 상부");
		const fs::path dxf = work / "drawing.dxf";
		if (d.DxfOut(dxf.c_str()))
			WriteWithCuts(out, "dxf", "drawing.dxf", ReadFile(dxf));
		for (const auto& seed : kDxfSeeds)
			Write(out, "dxf", seed[0], seed[1]);
	}
	{
		CBMOption options;
		CString sMsg;
		const fs::path qmf = work / "options.qmf";
		if (options.SaveQmf(qmf.c_str(), sMsg))
			WriteWithCuts(out, "qmf", "options.qmf", ReadFile(qmf));
	}
	{
		COptionStd options;
		WriteWithCuts(out, "vqx", "options.vqx", Stored([&](CArchive& ar) { options.Serialize(ar); }));
	}
	return 0;
}
