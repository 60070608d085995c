// Solver input files, our driver and the result readers.
#include <Kelvo/FEMAnalysis.h>
#include <Kelvo/FEMLoadSAP2000Output.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/SolverDriver.h>

#include <gtest/gtest.h>

#include "testsupport/ScratchDir.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Two girders of 4 elements with cross beams, a turned bearing, a tapered
// element, every load kind, combinations of each member kind.
void Build(CFEMManage& fem)
{
	// Several tests call this twice or more and compare the models index by index, so it must give
	// the same joints, elements and cases on each call. The tests also rely on its sizes: ten
	// joints and three named load cases.
	fem.m_szVersion = "4.3.0";
	fem.m_szTitle = " MOVING LOAD ";
	fem.m_nAnalysisType = 3;
	// Joint numbers run along one girder and then the other: girder 0 has joints 0 to 4 at y = 0,
	// girder 1 has 5 to 9 at y = 3. Joint 7, for example, is g = 1, k = 2, at x = 10. The
	// restraints, elements and loads below use these numbers directly.
	for (int g = 0; g < 2; ++g)
		for (int k = 0; k <= 4; ++k)
			fem.AddJoint((unsigned short)(g * 5 + k), 5.0 * k, 3.0 * g, 0.0);
	fem.GetJoint(0)->SetRestraint(1, 1, 1);
	fem.GetJoint(4)->SetRestraint(0, 1, 1);
	fem.GetJoint(5)->SetRestraint(0, 0, 1);
	fem.GetJoint(9)->SetRestraint(0, 1, 1);
	fem.GetJoint(9)->m_dAngle = 30.0;
	fem.AddMaterial("STEEL", 2.1e8, 0.0, 'C', 0, 0, 0, 0, "STEEL");
	fem.AddFrameSection("1", "STEEL", 0.03, 0.02, 0.002, 0.001, 0.0, "거더 단면", 0);
	fem.AddFrameSection("2", "STEEL", 0.02, 0.01, 0.002, 0.001, 0.0, "거더 단면", 0);
	fem.AddFrameSection("3", "STEEL", 0.01, 0.001, 0.0005, 0.0001, 0.0, "가로보 단면", 1);
	fem.AddFrameSectionOfTaper("4", "1", "2", 2, 1, "변화 단면", 5);
	unsigned short e = 0;
	for (int g = 0; g < 2; ++g)
		for (int k = 0; k < 4; ++k)
		{
			CElement* p = fem.AddElement(e, (unsigned short)(g * 5 + k), (unsigned short)(g * 5 + k + 1), 4);
			// The second element of each girder, elements 1 and 5, gets the tapered section "4",
			// which is defined from sections "1" and "2"; the other girder elements are uniform.
			p->m_szFrameSectionName = k == 1 ? "4" : "1";
			// The lane is given the element number plus one: LANE1 receives 1 to 4 for elements 0
			// to 3, LANE2 receives 5 to 8 for elements 4 to 7.
			fem.AddLane(g == 0 ? "LANE1" : "LANE2", e + 1, 0.0);
			++e;
		}
	// e goes on from 8, so the cross beams are elements 8, 9 and 10, joining joints 0-5, 2-7 and
	// 4-9. The girders therefore keep the numbers 0 to 7 that the load loops count on.
	for (int k = 0; k <= 4; k += 2)
		fem.AddElement(e++, (unsigned short)k, (unsigned short)(5 + k), 4)->m_szFrameSectionName = "3";
	// Makes room for three load cases, matching the three names added next. It has to come after
	// the elements are added and before the GetLoadForce calls below, which use case indices 0 to
	// 2.
	fem.MakeElementLoadForce(3);
	fem.m_szLCName.Add("STEEL");
	fem.m_szLCName.Add("하중 2");
	fem.m_szLCName.Add("A1");
	for (int k = 0; k < 8; ++k)
		fem.GetElement((WORD)k)->GetLoadForce(0)->SetLoadForce(0.0, 1.0, CVector(0, 0, -12.0), CVector(0, 0, -12.0),
		                                                         CVector(), CVector(), "거더");
	fem.GetElement(2)->GetLoadForce(1)->SetLoadForce(1.0, 4.0, CVector(0.5, 0, -3.0), CVector(0, 0, -7.0), CVector(),
	                                                 CVector(), "", CVector(), 0, 0, "", 1);
	fem.GetElement(6)->GetLoadForce(1)->SetDistForce(0.3, CVector(0, 0, -50.0));
	fem.GetElement(6)->GetLoadForce(1)->SetDistMoment(0.3, CVector(0, 10.0, 0));
	fem.GetJoint(7)->GetLoadForce(1)->SetLoadForce("", CVector(5.0, 0, -20.0), CVector(0, 0, 3.0));
	// Case 2, "A1", moves the start of both girders down by 0.01. Position 0.0 on elements 0 and 4
	// is at joints 0 and 5, which are both restrained vertically, so the case acts as a support
	// settlement.
	fem.GetElement(0)->GetLoadForce(2)->SetDiplacementForce(0.0, CVector(0, 0, -0.01));
	fem.GetElement(4)->GetLoadForce(2)->SetDiplacementForce(0.0, CVector(0, 0, -0.01));
	fem.AddVehicleDB("DB24", 0, 48.0, 4.2, 0.0);
	fem.AddVehicleDB("DB24", 0, 192.0, 4.2, 0.0);
	fem.AddVehicleDB("DB24", 0, 192.0, 4.2, 9.0);
	fem.AddVehicleDL("DL24", 0, 12.7 / 3, 36.0, 49.0, 0.0);
	fem.AddVehicleClass("DB24", "DB24");
	fem.AddVehicleClass("DL24", "DL24");
	const double factor[6] = {0.9, 0, 0, 0, 0, 0};
	fem.AddMovingLoad("DBL-2", 1, factor, "DB24", "LANE1", 0.6, 1, 1);
	fem.AddMovingLoad("DBL-2", 1, factor, "DB24", "LANE2", 0.4, 1, 1);
	fem.AddMovingLoad("DLL-1", 1, factor, "DL24", "LANE1", 1.0, 1, 1);
	fem.AddCombo("DBL-2", "DBL-2", 1, 2, 1.25, 1);
	fem.AddCombo("DLL-1", "DLL-1", 1, 2, 1.25, 1);
	fem.AddCombo("CAR", "DBL-2", 1, 1, 1.0, 0);
	fem.AddCombo("CAR", "DLL-1", 1, 1, 1.0, 0);
	// DESIGN names CAR, which is itself a combination of DBL-2 and DLL-1, so solving it means
	// resolving a nested combination. It also adds two static cases, one of them with the negative
	// factor -0.5.
	fem.AddCombo("DESIGN", "CAR", 0, 1, 1.0, 0);
	fem.AddCombo("DESIGN", "STEEL", 0, 0, 1.0, 0);
	fem.AddCombo("DESIGN", "하중 2", 0, 0, -0.5, 0);
}

// Create this inside a running test: the folder name comes from current_test_info(), which is null
// outside one. The order of the members matters too, because dir is initialised from scratch and
// scratch must therefore be declared first.
struct TempDir
{
	const velmo_test::ScratchDir scratch{std::string("kelvo-") + ::testing::UnitTest::GetInstance()->current_test_info()->name()};
	const fs::path dir = scratch.Path();
	CString operator()(const char* name) const { return CString((dir / name).string()); }
};

void ExpectSameResults(const CFEMManage& a, const CFEMManage& b)
{
	// The sizes are asserted first because the loops below index both models with the counts of a.
	// A failed ASSERT leaves only this helper, and the calling test goes on.
	ASSERT_EQ(a.GetLoadCaseSize(), b.GetLoadCaseSize());
	ASSERT_EQ(a.m_nLoadCaseResult, b.m_nLoadCaseResult);
	for (long s = 0; s < a.GetLoadCaseSize(); ++s)
	{
		EXPECT_EQ(a.m_szLCName[s], b.m_szLCName[s]);
		for (long j = 0; j < a.GetJointSize(); ++j)
			for (int t = 0; t < 4; ++t)
			{
				const CVector& u = a.GetJoint((WORD)j)->GetResultForce(s)->GetVector(t);
				const CVector& v = b.GetJoint((WORD)j)->GetResultForce(s)->GetVector(t);
				// The tolerance is absolute near zero and relative for large values: 1e-9 at u =
				// 0, and about 1.01e-7 at u = 100. This allows for rounding between two routes to
				// the same result; ExpectSameBits is the exact comparison.
				EXPECT_NEAR(u.x, v.x, 1e-9 * (1 + std::fabs(u.x)));
				EXPECT_NEAR(u.z, v.z, 1e-9 * (1 + std::fabs(u.z)));
			}
		for (long e = 0; e < a.GetElementSize(); ++e)
			for (int p = 0; p < 5; ++p)
				for (int k = 0; k < 6; ++k)
				{
					const double u = a.GetElement((WORD)e)->GetResultForce(s)->GetForce(p, k);
					const double v = b.GetElement((WORD)e)->GetResultForce(s)->GetForce(p, k);
					EXPECT_NEAR(u, v, 1e-9 * (1 + std::fabs(u))) << "set " << s << " element " << e;
				}
	}
}

}  // namespace

TEST(SolverFiles, Sap2000InputDriverAndReaderGiveTheDirectResults)
{
	TempDir tmp;
	CFEMManage direct;
	Build(direct);
	CFEMAnalysis fa(nullptr, &direct);
	ASSERT_EQ(fa.RunFemAnalysisOnASolver(0), 1) << fa.GetErrorText();
	// Build names three cases and solving adds eight more names, so 11 is the count expected
	// wherever results have been loaded.
	ASSERT_EQ(direct.GetLoadCaseSize(), 3 + 8);

	CFEMManage model;
	Build(model);
	const CString input = tmp("Main_Bridge01.s2k"), output = tmp("Main_Bridge01.OUT");
	ASSERT_TRUE(model.SaveAsSap2000(input));
	CString err;
	ASSERT_TRUE(CSolverDriver::RunSap2000Input(input, output, err)) << err;
	CFEMLoadSAP2000Output reader(&model, 0, nullptr, nullptr);
	CString path = output;
	ASSERT_NE(reader.LoadData(path), 0) << reader.GetErrorText();
	EXPECT_GT(model.GetTotalResultSize(2), 0);
	ExpectSameResults(direct, model);

	// Reading again replaces the results and the names that came with them.
	ASSERT_NE(reader.LoadData(path), 0);
	// A reader that appended instead of replacing would leave 11 + 8 = 19 names here.
	EXPECT_EQ(model.GetLoadCaseSize(), 11);
}

TEST(SolverFiles, MidasInputAndResultFile)
{
	TempDir tmp;
	CFEMManage model;
	Build(model);
	ASSERT_TRUE(model.SaveAsMidas(tmp("Main_Bridge01.mct")));
	std::ifstream in((tmp("Main_Bridge01.mct")).GetString());
	std::stringstream text;
	text << in.rdbuf();
	// Each command stands for something Build puts into the model, such as the tapered section,
	// the turned bearing or the settlement. The Korean case name checks that its bytes reach the
	// file unchanged.
	for (const char* cmd : {"*NODE", "*ELEMENT", "*TAPER-SECTION", "*CONSTRAINT", "*SKEW", "*BEAMLOAD", "*CONLOAD",
	                        "*SPDISP", "*LOADCOMB", "*MVLDCASE", "*ENDDATA", "하중 2"})
		EXPECT_NE(text.str().find(cmd), std::string::npos) << cmd;

	CFEMManage direct;
	Build(direct);
	CString err;
	// RunModel leaves the results in direct as well as writing them to the file, so the same
	// object serves below as the reference for what the reader loads into model.
	ASSERT_TRUE(CSolverDriver::RunModel(direct, tmp("Main_Bridge01.ANL"), err)) << err;
	CLoadMidasOutput reader(&model);
	CString path = tmp("Main_Bridge01.ANL");
	ASSERT_NE(reader.LoadData(path), 0) << reader.GetErrorText();
	ExpectSameResults(direct, model);
}

TEST(SolverFiles, ReaderRefusesFilesThatDoNotMatch)
{
	TempDir tmp;
	CFEMManage model;
	Build(model);
	CString err;
	const CString out = tmp("m01.OUT");
	ASSERT_TRUE(CSolverDriver::RunModel(model, out, err)) << err;
	std::ifstream in(out.GetString());
	std::stringstream ss;
	ss << in.rdbuf();
	const std::string good = ss.str();

	struct Case
	{
		const char* what;
		std::string text;
	};
	const Case cases[] = {
	    {"cut short", good.substr(0, good.size() / 2)},
	    {"not ours", "* E R R O R *  unstable\n"},
	    {"bad number", std::string(good).replace(good.find("J 1 ") + 4, 1, "x")},
	};
	for (const Case& c : cases)
	{
		const CString path = tmp("bad01.OUT");
		// The stream is a temporary, destroyed at the end of this statement, so the text is
		// flushed and the file closed before the reader opens it.
		std::ofstream(path.GetString()) << c.text;
		// A new model for each case, so that nothing left by an earlier load can affect the
		// checks. A refused file must leave no result sets and just the three names from Build,
		// even when the fault comes late in the text.
		CFEMManage fresh;
		Build(fresh);
		CFEMLoadSAP2000Output reader(&fresh);
		CString p = path;
		EXPECT_EQ(reader.LoadData(p), 0) << c.what;
		EXPECT_EQ(fresh.GetTotalResultSize(2), 0) << c.what;
		EXPECT_EQ(fresh.GetLoadCaseSize(), 3) << c.what;
	}
	// A model of another size.
	CFEMManage other;
	Build(other);
	// Joint 10 makes eleven joints against the ten in the file, so an intact file is refused
	// because of the model's size.
	other.AddJoint(10, 30, 0, 0);
	CFEMLoadSAP2000Output reader(&other);
	CString p = out;
	EXPECT_EQ(reader.LoadData(p), 0);
	EXPECT_NE(CString(reader.GetErrorText()).Find("do not match"), -1);
	// A missing file.
	CString missing = tmp("none01.OUT");
	EXPECT_EQ(reader.LoadData(missing), 0);

	// A model the solver refuses leaves an error report, which no reader takes.
	CFEMManage broken;
	Build(broken);
	// No section "99" exists. Writing the input still succeeds; the error appears only when the
	// driver solves it, and its text must name the element.
	broken.GetElement(0)->m_szFrameSectionName = "99";
	ASSERT_TRUE(broken.SaveAsSap2000(tmp("b01.s2k")));
	EXPECT_FALSE(CSolverDriver::RunSap2000Input(tmp("b01.s2k"), tmp("b01.OUT"), err));
	EXPECT_NE(err.Find("Element 0"), -1) << err;
}

namespace {

std::string FileBytes(const CString& path)
{
	// Binary mode keeps line ends as they are stored, which a byte-for-byte comparison needs. A
	// file that cannot be opened gives an empty string.
	std::ifstream in(path.GetString(), std::ios::binary);
	std::stringstream ss;
	ss << in.rdbuf();
	return ss.str();
}

// Every stored byte of two models' result records and case names.
void ExpectSameBits(const CFEMManage& a, const CFEMManage& b)
{
	ASSERT_EQ(a.GetTotalResultSize(2), b.GetTotalResultSize(2));
	ASSERT_EQ(a.GetLoadCaseSize(), b.GetLoadCaseSize());
	EXPECT_EQ(a.m_nLoadCaseResult, b.m_nLoadCaseResult);
	for (long c = 0; c < a.GetLoadCaseSize(); ++c)
		EXPECT_EQ(a.m_szLCName[c], b.m_szLCName[c]) << c;
	for (long s = 0; s < a.GetTotalResultSize(2); ++s)
	{
		for (long j = 0; j < a.GetJointSize(); ++j)
		{
			const CResultForce* ra = a.GetJoint((WORD)j)->GetResultForce(s);
			const CResultForce* rb = b.GetJoint((WORD)j)->GetResultForce(s);
			// A record may be missing, but then it must be missing in both models. This check also
			// keeps memcmp from being given a null pointer.
			ASSERT_EQ(ra == nullptr, rb == nullptr);
			if (ra)
			{
				// Stricter than comparing with ==: 0.0 and -0.0 differ here, while two
				// not-a-numbers with equal bits match. It works only while the record holds its
				// values inline, since a pointer member would compare addresses.
				EXPECT_EQ(std::memcmp(ra, rb, sizeof(CResultForce)), 0) << "set " << s << " joint " << j;
			}
		}
		for (long e = 0; e < a.GetElementSize(); ++e)
		{
			const CResultForce* ra = a.GetElement((WORD)e)->GetResultForce(s);
			const CResultForce* rb = b.GetElement((WORD)e)->GetResultForce(s);
			ASSERT_EQ(ra == nullptr, rb == nullptr);
			if (ra)
			{
				EXPECT_EQ(std::memcmp(ra, rb, sizeof(CResultForce)), 0) << "set " << s << " element " << e;
			}
		}
	}
}

}  // namespace

TEST(SolverFiles, ResultsHandedOverInMemoryAreTheResultsOfTheFileBitForBit)
{
	TempDir tmp;
	CFEMManage model;
	Build(model);
	const CString input = tmp("Main_Bridge01.s2k"), output = tmp("Main_Bridge01.OUT");
	ASSERT_TRUE(model.SaveAsSap2000(input));
	CString err;
	// Today's way: solve, write the file, read it back.
	ASSERT_TRUE(CSolverDriver::RunSap2000Input(input, output, err)) << err;
	const std::string bytesToday = FileBytes(output);
	CFEMManage fromFile;
	Build(fromFile);
	CString path = output;
	ASSERT_NE(CFEMLoadSAP2000Output(&fromFile).LoadData(path), 0);

	// The solved model handed over in memory, its file written afterwards.
	auto pSolved = std::make_shared<CFEMManage>();
	ASSERT_TRUE(CSolverDriver::SolveSap2000Input(input, *pSolved, err)) << err;
	CFEMManage inMemory;
	Build(inMemory);
	CFEMLoadSAP2000Output reader(&inMemory);
	ASSERT_NE(reader.LoadSolved(*pSolved), 0) << reader.GetErrorText();
	// The earlier run left a file of this name. Removing it makes sure that the read below sees
	// what the writer produced.
	fs::remove(output.GetString());
	CResultFileWriter::Start({{pSolved, output}}, nullptr);
	// The file may be read only after Wait returns, since Start hands the job over to the writer.
	CResultFileWriter::Wait();
	EXPECT_FALSE(CResultFileWriter::IsBusy());
	// Read back from the file the writer left: the same records.
	CFEMManage readBack;
	Build(readBack);
	path = output;
	ASSERT_NE(CFEMLoadSAP2000Output(&readBack).LoadData(path), 0);
	ExpectSameBits(inMemory, readBack);
	ExpectSameBits(inMemory, fromFile);
	// The file holds what today's run wrote, byte for byte.
	EXPECT_EQ(FileBytes(output), bytesToday);

	// Taking the results again replaces them and the names that came with them.
	ASSERT_NE(reader.LoadSolved(*pSolved), 0);
	EXPECT_EQ(inMemory.GetLoadCaseSize(), 11);
	// A model of another size is refused as its file would be, and keeps nothing.
	CFEMManage other;
	Build(other);
	other.AddJoint(10, 30, 0, 0);
	CFEMLoadSAP2000Output otherReader(&other);
	EXPECT_EQ(otherReader.LoadSolved(*pSolved), 0);
	EXPECT_NE(CString(otherReader.GetErrorText()).Find("do not match"), -1);
	EXPECT_EQ(other.GetTotalResultSize(2), 0);
}

TEST(SolverFiles, AResultFileThatCannotBeWrittenIsReportedByTheWriter)
{
	TempDir tmp;
	CFEMManage model;
	Build(model);
	ASSERT_TRUE(model.SaveAsSap2000(tmp("w01.s2k")));
	auto pSolved = std::make_shared<CFEMManage>();
	CString err;
	ASSERT_TRUE(CSolverDriver::SolveSap2000Input(tmp("w01.s2k"), *pSolved, err)) << err;
	// A folder in the file's place: the rename over it fails.
	fs::create_directories((tmp("w01.OUT") + "/keep").GetString());
	CStringArray failed, errors;
	// The callback stores into local arrays by reference, so Wait must return before they are read
	// or go out of scope. One job can succeed and the other cannot, so exactly one failure is
	// expected.
	CResultFileWriter::Start({{pSolved, tmp("w02.OUT")}, {pSolved, tmp("w01.OUT")}},
	                         [&](const CStringArray& f, const CStringArray& e) {
		                         failed.Copy(f);
		                         errors.Copy(e);
	                         });
	CResultFileWriter::Wait();
	ASSERT_EQ(failed.GetSize(), 1);
	EXPECT_EQ(failed[0], tmp("w01.OUT"));
	EXPECT_NE(errors[0].Find("w01.OUT"), -1) << errors[0];
	EXPECT_TRUE(fs::is_regular_file(tmp("w02.OUT").GetString()));
	// A failed rename must not leave the temporary file behind.
	EXPECT_FALSE(fs::exists((tmp("w01.OUT") + ".tmp").GetString()));
}

// The step takes the solved model's own records when they are the records
// reading would make; its file is then written from the table of their
// values.  Both must equal the copy of the records and the file written
// from the solved model.  A model whose records are not those of a file (a
// value beyond the record's points, a record missing, a value that reads
// back as another) is copied as before
// and keeps its records.
TEST(SolverFiles, ResultsTakenFromTheSolvedModelEqualTheCopiedOnesAndTheirFileTheSameBytes)
{
	TempDir tmp;
	CFEMManage model;
	Build(model);
	const CString input = tmp("t01.s2k");
	ASSERT_TRUE(model.SaveAsSap2000(input));
	struct Case
	{
		const char* szWhat;
		// Applied to both solved models alike, so that any difference found later comes from
		// taking or copying and not from the input.
		std::function<void(CFEMManage&)> fnSpoil;
		enum { kTaken, kCopied } nOutcome;
	};
	const Case cases[] = {
	    {"as solved", [](CFEMManage&) {}, Case::kTaken},
	    {"a negative zero", [](CFEMManage& m) { m.GetElement(0)->GetResultForce(0)->m_dForce[2][2] = -0.0; },
	     Case::kTaken},
	    {"a value beyond the record's points",
	     [](CFEMManage& m) { m.GetElement(1)->GetResultForce(2)->m_dForce[7][1] = 2.5; }, Case::kCopied},
	    {"a point ratio on a joint record", [](CFEMManage& m) { m.GetJoint(0)->GetResultForce(1)->m_dRatio[0] = 0.5; },
	     Case::kCopied},
	    {"a record missing", [](CFEMManage& m) { m.GetJoint(4)->TrimResult(1); }, Case::kCopied},
	    {"a subnormal value, which reads back as itself",
	     [](CFEMManage& m) { m.GetElement(2)->GetResultForce(1)->m_dForce[3][4] = 1e-310; }, Case::kTaken},
	    {"an infinite joint value, which reads back as itself",
	     [](CFEMManage& m) { m.GetJoint(3)->GetResultForce(0)->m_vRot.y = -HUGE_VAL; }, Case::kTaken},
	    {"a not-a-number with a payload, which reads back as a plain one",
	     [](CFEMManage& m) { m.GetElement(3)->GetResultForce(1)->m_dForce[1][0] = std::nan("7"); }, Case::kCopied},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.szWhat);
		CString err;
		auto pCopied = std::make_shared<CFEMManage>();
		auto pTaken = std::make_shared<CFEMManage>();
		// The input is solved twice because taking can empty the solved model; the copied route
		// needs records of its own to compare with.
		ASSERT_TRUE(CSolverDriver::SolveSap2000Input(input, *pCopied, err)) << err;
		ASSERT_TRUE(CSolverDriver::SolveSap2000Input(input, *pTaken, err)) << err;
		c.fnSpoil(*pCopied);
		c.fnSpoil(*pTaken);
		const CString copiedOut = tmp("copied.OUT"), takenOut = tmp("taken.OUT");
		ASSERT_TRUE(CSolverDriver::WriteResultFile(*pCopied, copiedOut, err)) << err;
		// Counted before the take, because afterwards a taken model reports 0 sets while a copied
		// one must still report this number.
		const long nSets = pTaken->GetTotalResultSize(2);

		CFEMManage copied, taken;
		Build(copied);
		Build(taken);
		CFEMLoadSAP2000Output copyReader(&copied), takeReader(&taken);
		std::shared_ptr<const CResultTable> pTable;
		const long nCopied = copyReader.LoadSolved(*pCopied);
		EXPECT_EQ(takeReader.TakeSolved(*pTaken, pTable), nCopied);
		EXPECT_NE(nCopied, 0) << copyReader.GetErrorText();
		EXPECT_EQ(takeReader.GetErrorText(), copyReader.GetErrorText());
		ExpectSameBits(copied, taken);
		// The table is handed out only when the records were taken. A null table therefore marks
		// the copied outcome, in which pTaken still holds its records.
		EXPECT_EQ(pTable != nullptr, c.nOutcome == Case::kTaken);
		EXPECT_EQ(pTaken->GetTotalResultSize(2), c.nOutcome == Case::kTaken ? 0 : nSets);

		fs::remove(takenOut.GetString());
		// After a take pTaken has no records left, so the values have to come from pTable; with a
		// null table they come from pTaken itself. Both ways must give the bytes that
		// WriteResultFile produced above.
		CResultFileWriter::Start({{pTaken, takenOut, pTable}}, nullptr);
		CResultFileWriter::Wait();
		EXPECT_EQ(FileBytes(takenOut), FileBytes(copiedOut));
	}
}
