/*
 * Writes drawings to DXF files, reads them back and compares the two, for both file versions the
 * writer offers. BuildSample supplies one drawing with many kinds of entity, which the round trip,
 * the Python reader and the cut-file test share. Other tests write small DXF texts by hand to see
 * what the reader refuses or survives. Many of the files lie in the one folder from TempDir, so
 * their names must differ between tests. Several checks pick entities by index and so depend on
 * the order in which BuildSample draws.
 */
#include <Davaro/Davaro.h>

#include <mfc/DDWordArray.h>

#include <gtest/gtest.h>

#include "testsupport/ScratchDir.h"
#include "testsupport/ShellQuote.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace
{
const char* const kKorean = "교량 상부 2,000";

// The files of this test program go to one scratch folder, removed when it ends.
const std::filesystem::path& TempDir()
{
	// The static is made on the first call and lives until the program ends, so a path handed out
	// earlier stays valid across tests.
	static const velmo_test::ScratchDir dir("davaro-dxf");
	return dir.Path();
}

// Lines, an arc, texts, a hatch, a block with an attribute definition, an
// insert with an attribute and a dimension chain.
void BuildSample(CDavaro& d)
{
	// The order of the calls below is part of the checks: the tests expect the Korean text as
	// first text, the half disc as second hatch and the CENTER line as third line.
	d.SetScaleDim(10.0);
	d.SetLayer("OUTLINE", 1, "CONTINUOUS");
	d.LineTo(0, 0, 1000, 0);
	d.LineTo(1000, 0, 1000, 500);
	d.Arc(500, 500, 250, 0, 180);
	d.SetLayer("TEXT", 3);
	d.TextOutA(100, 100, kKorean);
	d.SetTextAlignHorz(6);
	d.TextOutA(500, 100, "45%%d");
	// Text alignment, text angle and line type stay set for later entities, so each is put back
	// after its use. Otherwise the dimension texts and lines further down would take them over.
	d.SetTextAlignHorz(0);
	d.HatchRect(CDRect(0, 0, 200, 100), "ANSI31", 10.0);
	// Half a disc: a line edge and a clockwise arc edge.
	CDDWordArray edges;
	// The first value of each edge is its kind. 0 is a line from (600, 100) to (800, 100); 1 is an
	// arc about (700, 100) of radius 100 from 360 to 180 degrees, with the last 0 for clockwise.
	// The arc starts where the line ends and returns to its start, which closes the boundary.
	for (double v : {0.0, 600.0, 100.0, 800.0, 100.0, 1.0, 700.0, 100.0, 100.0, 360.0, 180.0, 0.0})
		edges.Add(v);
	d.Hatch(edges, "ANSI31", 5.0);
	d.SetTextAngle(30.0);
	d.MTextOut(300, 300, "첫줄\n둘째 줄");
	d.SetTextAngle(0.0);
	d.SetLayer("CENTER", 2, "CENTER");
	d.SetLineType("CENTER");
	d.LineTo(0, 250, 1000, 250);
	d.SetLineType("");

	auto* blk = new CDavaro(&d);
	blk->SetBlockName("GIRDER_NO");
	blk->SetLayer("블록", 5);  // a layer only the block knows
	blk->Circle(0, 0, 40);
	TEXTSTYLE ts = blk->GetTextOut();
	ts.m_sStyle = "NOSUCH";  // a style missing from every table
	blk->SetTextOut(ts);
	blk->TextOutA(0, -60, "G");
	blk->InsertAttDef(0, 0, "NO", "G1");
	// The insert below finds its block by name, so the block is named and added first.
	d.AddBlockArr(blk);
	CObInsert* in = d.Insert("GIRDER_NO", CDPoint(800, 800), 1.0, 0.0);
	// The tag matches the block's attribute definition, while the value differs from its default
	// G1. A reader that fell back on the default would be noticed.
	in->AddAttribute("NO", "거더2");

	d.SetLayer("DIM", 4);
	d.SetDirection("BOTTOM");
	d.DimMoveTo(0, 0, 0);
	// An empty text is replaced by the measured length, so this segment reads 400; the next one
	// carries its own text.
	d.DimLineTo(400, 0, "");
	d.DimLineTo(600, 0, "측경간");
}

std::string Slurp(const std::filesystem::path& p)
{
	// Binary mode keeps the bytes as they are, which the search for code page 949 bytes and line
	// ends needs.
	std::ifstream f(p, std::ios::binary);
	std::stringstream s;
	s << f.rdbuf();
	return s.str();
}
}

TEST(DavaroDxf, RoundTripThroughOurReader)
{
	// Version 1 writes the format marked AC1021 with texts in UTF-8, version 0 the older AC1015
	// with a code page. Both must give the same drawing when read.
	for (long ver : {1L, 0L})
	{
		CDavaro d;
		BuildSample(d);
		d.SetDxfVer(ver);
		const auto path = TempDir() / ("sample" + std::to_string(ver) + ".dxf");
		ASSERT_TRUE(d.DxfOut(path.c_str())) << static_cast<LPCTSTR>(d.GetLastError());
		const std::string raw = Slurp(path);
		if (ver == 0)
		{
			EXPECT_NE(raw.find("AC1015"), std::string::npos);
			EXPECT_NE(raw.find("ANSI_949"), std::string::npos);
			EXPECT_NE(raw.find("\\U+AD50\\U+B7C9"), std::string::npos);  // 교량
			// Texts are escaped; the layer name 블록 is in code page 949.
			EXPECT_EQ(raw.find("교량"), std::string::npos);
			// The line ends on both sides make this match a whole group value, not a part of a
			// longer one.
			EXPECT_NE(raw.find("\n\xBA\xED\xB7\xCF\n"), std::string::npos);
		}
		else
		{
			EXPECT_NE(raw.find("AC1021"), std::string::npos);
			EXPECT_NE(raw.find(kKorean), std::string::npos);
		}

		CDavaro back;
		CStringArray names;
		// DxfIn returns 1 on success and puts the names of the blocks it read into the array.
		ASSERT_EQ(back.DxfIn(path.c_str(), &names), 1) << static_cast<LPCTSTR>(back.GetLastError());
		ASSERT_EQ(names.GetSize(), 1);
		EXPECT_EQ(names[0], CString("GIRDER_NO"));
		EXPECT_TRUE(back.IsExistBlock("GIRDER_NO"));
		for (long kind : {ETT_LINE, ETT_ARC, ETT_TEXT, ETT_HATCH, ETT_INSERT, ETT_SOLID})
			EXPECT_EQ(back.GetObjectList(kind).size(), d.GetObjectList(kind).size()) << "kind " << kind;
		EXPECT_EQ(back.GetEttCount(), d.GetEttCount());
		for (size_t i = 0; i < d.GetEttList().size(); ++i)
		{
			const CDrawObject* a = d.GetEttList()[i].get();
			const CDrawObject* b = back.GetEttList()[i].get();
			// The casts below trust the kind of a for both entities, so a difference in kind has
			// to stop the test here.
			ASSERT_EQ(a->GetEttKind(), b->GetEttKind()) << i;
			EXPECT_EQ(a->GetsLayer(), b->GetsLayer()) << i;
			if (a->GetEttKind() == ETT_LINE)
			{
				EXPECT_EQ(static_cast<const CObLine*>(a)->m_SttPoint, static_cast<const CObLine*>(b)->m_SttPoint);
				EXPECT_EQ(static_cast<const CObLine*>(a)->m_EndPoint, static_cast<const CObLine*>(b)->m_EndPoint);
			}
			if (a->GetEttKind() == ETT_TEXT)
			{
				EXPECT_EQ(static_cast<const CObText*>(a)->m_sText, static_cast<const CObText*>(b)->m_sText);
				EXPECT_EQ(static_cast<const CObText*>(a)->m_Pos, static_cast<const CObText*>(b)->m_Pos);
			}
		}
		// Hatch 0 is the rectangle and hatch 1 the half disc. In its loop, edge 0 is the line and
		// edge 1 the arc, whose direction and angles must both survive.
		auto* hb = static_cast<CObHatch*>(back.GetObjectList(ETT_HATCH).at(1));
		auto* ha = static_cast<CObHatch*>(d.GetObjectList(ETT_HATCH).at(1));
		ASSERT_EQ(hb->m_Loops.at(0).size(), 2u);
		EXPECT_EQ(hb->m_Loops[0][1].bCCW, FALSE);
		EXPECT_NEAR(hb->m_Loops[0][1].a1, ha->m_Loops[0][1].a1, 1e-9);
		EXPECT_NEAR(hb->m_Loops[0][1].a2, ha->m_Loops[0][1].a2, 1e-9);
		auto* mt = static_cast<CObMText*>(back.GetObjectList(ETT_MTEXT).at(0));
		EXPECT_EQ(mt->m_sText, CString("첫줄\n둘째 줄"));
		EXPECT_NEAR(mt->m_Pos.x, 300.0, 1e-9);
		EXPECT_NEAR(mt->m_Pos.y, 300.0, 1e-9);
		EXPECT_NEAR(mt->m_Style.m_dAngle, 30.0, 1e-12);
		auto* in = static_cast<CObInsert*>(back.GetObjectList(ETT_INSERT)[0]);
		EXPECT_EQ(in->m_Pos, CVector(800, 800, 0));
		ASSERT_NE(in->FindAttribute("NO"), nullptr);
		EXPECT_EQ(in->FindAttribute("NO")->m_sValue, CString("거더2"));
		EXPECT_EQ(back.GetBlock("GIRDER_NO")->GetObjectList(ETT_ATTDEF).size(), 1u);
		// The block's circle is listed under ETT_ARC.
		EXPECT_EQ(back.GetBlock("GIRDER_NO")->GetObjectList(ETT_ARC).size(), 1u);
		// Only the block used this layer, yet after reading it must stand in the drawing's own
		// layer table with its colour.
		ASSERT_NE(back.GetLayer("블록"), nullptr);
		EXPECT_EQ(back.GetLayer("블록")->m_nColor, 5);
		// The text was written with the unknown style NOSUCH, so the file must name a style that
		// exists, and STANDARD comes back.
		EXPECT_EQ(static_cast<CObText*>(back.GetBlock("GIRDER_NO")->GetObjectList(ETT_TEXT).at(0))->m_Style.m_sStyle, CString("STANDARD"));
		auto* line = static_cast<CObLine*>(back.GetObjectList(ETT_LINE)[2]);
		EXPECT_EQ(line->GetsLineType(), CString("CENTER"));
	}
}

TEST(DavaroDxf, IndependentReaderAuditsCleanAndReadsKorean)
{
	const char* py = "/usr/bin/python3";
	if (!std::filesystem::exists(py))
		GTEST_SKIP() << "no system Python";
	// The 2000 format carries Korean as \U+XXXX escapes, which the reader
	// decodes as CAD programs do (a UTF-8 text passes through unchanged).
	for (long ver : {1L, 0L})
	{
		CDavaro d;
		BuildSample(d);
		d.SetDxfVer(ver);
		const auto path = TempDir() / ("ez" + std::to_string(ver) + ".dxf");
		ASSERT_TRUE(d.DxfOut(path.c_str()));
		const auto script = TempDir() / "audit.py";
		{
			std::ofstream s(script);
			// Each printed line starts with a tag that the checks below search for. Korean goes
			// out as UTF-8 bytes through the buffer, so the console's encoding plays no part.
			// These bytes can overtake the printed lines, which is harmless because no check
			// depends on the order of the lines.
			s << "import sys, ezdxf\n"
			     "doc = ezdxf.readfile(sys.argv[1])\n"
			     "a = doc.audit()\n"
			     "for e in a.errors: print('ERROR', e.message)\n"
			     "msp = doc.modelspace()\n"
			     "dec = ezdxf.decode_dxf_unicode\n"
			     "texts = [dec(t.dxf.text) for t in msp.query('TEXT')]\n"
			     "ins = msp.query('INSERT')[0]\n"
			     "print('COUNTS', len(msp.query('LINE')), len(msp.query('ARC')), len(texts), len(msp.query('HATCH')), len(ins.attribs))\n"
			     "print('ERRORS', len(a.errors))\n"
			     "sys.stdout.buffer.write(('TEXT0 ' + texts[0] + '\\n').encode('utf-8'))\n"
			     "sys.stdout.buffer.write(('ATTRIB ' + dec(ins.attribs[0].dxf.text) + '\\n').encode('utf-8'))\n"
			     "print('BLOCK', 'GIRDER_NO' in doc.blocks)\n";
		}
		// Error output is joined to the normal output, because the message about a missing module
		// arrives there.
		const std::string cmd = std::string(py) + " " + velmo_test::ShellQuote(script) + " " + velmo_test::ShellQuote(path) + " 2>&1";
		FILE* p = popen(cmd.c_str(), "r");
		ASSERT_NE(p, nullptr);
		std::string out;
		char buf[512];
		// Reading to the end first lets the script finish before pclose collects its exit status.
		while (fgets(buf, sizeof buf, p))
			out += buf;
		const int rc = pclose(p);
		// This comes before the exit status check: a missing module also ends the script with an
		// error, but should skip the test and not fail it.
		if (out.find("No module named 'ezdxf'") != std::string::npos)
			GTEST_SKIP() << "python3-ezdxf is not installed";
		ASSERT_EQ(rc, 0) << out;
		EXPECT_NE(out.find("ERRORS 0"), std::string::npos) << out;
		EXPECT_NE(out.find(std::string("TEXT0 ") + kKorean + "\n"), std::string::npos) << out;
		EXPECT_NE(out.find("ATTRIB 거더2\n"), std::string::npos) << out;
		EXPECT_NE(out.find("BLOCK True"), std::string::npos) << out;
		const size_t nLines = d.GetObjectList(ETT_LINE).size();
		// The line count is taken from the drawing because the dimension chain adds lines of its
		// own. The single arc is the one drawn directly; the block's circle is outside the model
		// space. The blank after the 1 keeps a count such as 10 from matching.
		EXPECT_NE(out.find("COUNTS " + std::to_string(nLines) + " 1 "), std::string::npos) << out;
	}
}

TEST(DavaroDxf, DamagedOrMissingFilesAreRefused)
{
	CDavaro d;
	// This one line is the content that must still be there after the failed reads.
	d.LineTo(0, 0, 1, 1);
	EXPECT_EQ(d.DxfIn((TempDir() / "missing.dxf").c_str()), 0);
	EXPECT_FALSE(d.GetLastError().IsEmpty());

	// A file cut short leaves the drawing untouched.
	CDavaro src;
	BuildSample(src);
	const auto good = TempDir() / "good.dxf";
	ASSERT_TRUE(src.DxfOut(good.c_str()));
	const std::string raw = Slurp(good);
	const auto cut = TempDir() / "cut.dxf";
	{
		std::ofstream f(cut, std::ios::binary);
		f << raw.substr(0, raw.size() / 2);
	}
	EXPECT_EQ(d.DxfIn(cut.c_str()), 0);
	EXPECT_EQ(d.GetEttCount(), 1);
	const auto bad = TempDir() / "bad.dxf";
	{
		std::ofstream f(bad, std::ios::binary);
		// The third line should hold a group code, and xyz is no number.
		f << "  0\nSECTION\nxyz\nHEADER\n";
	}
	EXPECT_EQ(d.DxfIn(bad.c_str()), 0);

	// Writing into a missing directory fails and says so; an existing good
	// file is never replaced by a partial one.
	EXPECT_FALSE(src.DxfOut((TempDir() / "no" / "such" / "dir.dxf").c_str()));
	EXPECT_FALSE(src.GetLastError().IsEmpty());
	// No name and no file-name hook: nothing is written.
	EXPECT_FALSE(src.DxfOut(""));
}

TEST(DavaroDxf, BlocksInsideBlocksAreWrittenOnce)
{
	CDavaro d;
	auto* inner = new CDavaro;
	inner->SetBlockName("볼트");
	inner->Circle(0, 0, 1);
	auto* outer = new CDavaro;
	outer->SetBlockName("SPLICE");
	// The inner block is added to the outer one and not to the drawing, so writer and reader must
	// reach it through SPLICE.
	outer->AddBlockArr(inner);
	outer->Insert("볼트", CDPoint(5, 0));
	outer->Insert("볼트", CDPoint(10, 0));
	d.AddBlockArr(outer);
	// Scale and turn apply to the inner inserts too: (5, 0) doubles to (10, 0), turns by 90
	// degrees to (0, 10) and moves to (100, 10).
	d.Insert("SPLICE", CDPoint(100, 0), 2.0, 90.0);
	d.SetCalcExtRect();
	const CDRect r = d.GetExtRect();
	EXPECT_NEAR(r.left, 98.0, 1e-9);   // bolt circles of radius 2 at (100, 10) and (100, 20)
	// The bottom of the rectangle holds the largest y: the upper circle's centre at 20 plus its
	// radius of 2.
	EXPECT_NEAR(r.bottom, 22.0, 1e-9);
	const auto path = TempDir() / "nested.dxf";
	ASSERT_TRUE(d.DxfOut(path.c_str()));
	CDavaro back;
	CStringArray names;
	ASSERT_EQ(back.DxfIn(path.c_str(), &names), 1);
	// The bolt block is inserted twice but listed once, next to SPLICE.
	EXPECT_EQ(names.GetSize(), 2);
	ASSERT_NE(back.GetBlock("SPLICE"), nullptr);
	EXPECT_EQ(back.GetBlock("SPLICE")->GetObjectList(ETT_INSERT).size(), 2u);
	back.SetCalcExtRect();
	EXPECT_NEAR(back.GetExtRect().bottom, 22.0, 1e-9);
}

TEST(DavaroDxf, ReadSymbolsScaleWithTheirTexts)
{
	CDavaro sym;
	sym.SetTextHeight(2.5);
	sym.Circle(0, 0, 5);
	sym.TextOutA(0, 0, "A");
	const auto path = TempDir() / "symbol.dxf";
	ASSERT_TRUE(sym.DxfOut(path.c_str()));
	CDavaro d;
	ASSERT_EQ(d.DxfIn(path.c_str()), 1);
	d.RedrawByScale(50.0, FALSE);  // read entities are not paper-size: they scale anyway
	auto* t = static_cast<CObText*>(d.GetObjectList(ETT_TEXT).at(0));
	// The height of 2.5 grows 50 times to 125, and the circle's radius of 5 to 250, so the symbol
	// keeps its proportions.
	EXPECT_DOUBLE_EQ(t->m_Style.m_dHeight, 125.0);
	EXPECT_DOUBLE_EQ(static_cast<CObArc*>(d.GetObjectList(ETT_ARC).at(0))->GetRadius(), 250.0);
}

TEST(DavaroDxf, BlockThatInsertsItselfDoesNotHang)
{
	// A damaged file: block LOOP holds an insert of LOOP.
	const auto path = TempDir() / "loop.dxf";
	{
		std::ofstream f(path, std::ios::binary);
		f << "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nLOOP\n 10\n0\n 20\n0\n"
		     "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n"
		     "  0\nINSERT\n  8\n0\n  2\nLOOP\n 10\n1\n 20\n1\n"
		     "  0\nENDBLK\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
		     "  0\nINSERT\n  8\n0\n  2\nLOOP\n 10\n0\n 20\n0\n  0\nENDSEC\n  0\nEOF\n";
	}
	CDavaro d;
	ASSERT_EQ(d.DxfIn(path.c_str()), 1);
	d.SetCalcExtRect();
	// The block's line alone ends at x = 1. The insert inside it shifts a further copy by 1, so a
	// value above 1 shows that at least one nested level was counted before the recursion stopped.
	EXPECT_GT(d.GetExtRect().right, 1.0);
	EXPECT_TRUE(d.DxfOut((TempDir() / "loop_out.dxf").c_str()));
}

TEST(DavaroDxf, IntegerGroupsThatAreNoIntegersAreRefused)
{
	// Integer groups (alignment, flags, colour) read from the text: a value
	// that is no long of its range makes the file damaged, the drawing stays.
	const auto dir = std::filesystem::temp_directory_path() / ("davaro_dxf_int_" + std::to_string(::getpid()));
	// The process number in the name keeps test programs running at the same time out of each
	// other's files.
	std::filesystem::create_directories(dir);
	// Each entity has one broken group and is otherwise plain, so the refusal can be traced to
	// that group. 4294967296 is 2 to the power of 32: it fits a 64-bit long and must be refused
	// all the same.
	struct Case
	{
		const char* name;
		const char* entity;
	} cases[] = {
		{"text vertical alignment 1e30", "  0\nTEXT\n  8\n0\n 10\n0\n 20\n0\n 40\n1\n  1\nA\n 73\n1e30\n"},
		{"text horizontal alignment NaN", "  0\nTEXT\n  8\n0\n 10\n0\n 20\n0\n 40\n1\n  1\nA\n 72\nnan\n"},
		{"mtext attachment -1e20", "  0\nMTEXT\n  8\n0\n 10\n0\n 20\n0\n 40\n1\n  1\nA\n 71\n-1e20\n"},
		{"polyline flags 4294967296", "  0\nLWPOLYLINE\n  8\n0\n 70\n4294967296\n 10\n0\n 20\n0\n 10\n1\n 20\n1\n"},
		{"colour that is no number", "  0\nLINE\n  8\n0\n 62\nred\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		const auto path = dir / "damaged.dxf";
		{
			std::ofstream f(path, std::ios::binary);
			f << "  0\nSECTION\n  2\nENTITIES\n" << c.entity << "  0\nENDSEC\n  0\nEOF\n";
		}
		CDavaro d;
		d.LineTo(0, 0, 1, 1);
		EXPECT_EQ(d.DxfIn(path.c_str()), 0);
		// The message is checked as well, since a return of 0 alone could come from some other
		// failure, such as a file that cannot be opened.
		EXPECT_NE(d.GetLastError().Find("not a number of its range"), -1) << d.GetLastError().GetString();
		EXPECT_EQ(d.GetEttCount(), 1);
	}
	// The same groups with ordinary values load.
	{
		const auto path = dir / "good.dxf";
		{
			std::ofstream f(path, std::ios::binary);
			// The value of group 72 is padded with blanks on purpose: padding must not count as
			// damage.
			f << "  0\nSECTION\n  2\nENTITIES\n"
			  << "  0\nTEXT\n  8\n0\n 10\n0\n 20\n0\n 40\n1\n  1\nA\n 72\n     1\n 73\n2\n 11\n5\n 21\n5\n"
			  << "  0\nENDSEC\n  0\nEOF\n";
		}
		CDavaro d;
		EXPECT_EQ(d.DxfIn(path.c_str()), 1) << d.GetLastError().GetString();
		EXPECT_EQ(d.GetEttCount(), 1);
	}
	std::filesystem::remove_all(dir);
}

TEST(DavaroDxf, HatchScaleOfZeroIsThePatternsOwnSize)
{
	CDavaro d;
	const CObHatch* pZero = d.HatchRect(CDRect(0, 0, 100, 8), "ANSI31", 0.0);
	const CObHatch* pNeg = d.HatchRect(CDRect(0, 20, 100, 28), "ANSI31", -2.0);
	const CObHatch* pTwo = d.HatchRect(CDRect(0, 40, 100, 48), "ANSI31", 2.0);
	ASSERT_TRUE(pZero && pNeg && pTwo);
	// Zero and negative scales both become 1, while a positive one is kept as given.
	EXPECT_EQ(pZero->m_dScale, 1.0);
	EXPECT_EQ(pNeg->m_dScale, 1.0);
	EXPECT_EQ(pTwo->m_dScale, 2.0);
	// The file carries a drawable pattern scale (group 41) for every hatch.
	velmo_test::ScratchDir dir("hatch-scale");
	const std::string path = dir.File("h.dxf");
	ASSERT_TRUE(d.DxfOut(path.c_str()));
	std::ifstream f(path);
	std::string code, value;
	bool bInHatch = false;
	int nScales = 0;
	// A DXF file is a run of line pairs, a group code and then its value. Reading two lines at a
	// time keeps them in step.
	while (std::getline(f, code) && std::getline(f, value))
	{
		// With CR LF line ends the value would keep its carriage return and never equal HATCH.
		if (!value.empty() && value.back() == '\r')
			value.pop_back();
		const int c = std::atoi(code.c_str());
		// Group 0 starts the next entity, so the flag drops as soon as a hatch ends and a group 41
		// of another entity is not counted.
		if (c == 0)
			bInHatch = value == "HATCH";
		else if (bInHatch && c == 41)
		{
			EXPECT_GT(std::atof(value.c_str()), 0.0);
			++nScales;
		}
	}
	// One scale for each hatch. Without this count the loop would also pass on a file that has no
	// group 41 at all.
	EXPECT_EQ(nScales, 3);
}
