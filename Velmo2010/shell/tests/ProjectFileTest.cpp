// The project file: header bytes, byte-identical re-save, backups, refusal
// of newer and damaged files without touching them, Save As names.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Velmo2010/BrpCoder/BrpCoder.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/Steel.h"
#include "VelmoData/steeltable/SteelBolt.h"
#include "VelmoData/steeltable/SteelConc.h"
#include "VelmoData/steeltable/SteelDeduct.h"
#include "VelmoData/steeltable/SteelDefine.h"
#include "VelmoData/steeltable/SteelGrade.h"
#include "VelmoData/steeltable/SteelMaterial.h"
#include "VelmoData/steeltable/SteelPrestress.h"
#include "VelmoData/steeltable/SteelRange.h"
#include "VelmoData/steeltable/SteelScallop.h"
#include "VelmoData/steeltable/SteelSection.h"
#include "VelmoData/steeltable/SteelStud.h"
#include "VelmoData/steeltable/SteelUWeight.h"
#include "VelmoData/steeltable/SteelWeld.h"
#include "VelmoUI/option/OptionStd.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <Drovan/DrawStd.h>
#include <QzBaseDraw/QzBaseDrawStd.h>
#include <Trasso/LineInfoApp.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/UserFolder.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace
{
// The tests compare this text character by character, the space before the line break included. It
// is the whole message when the file's own version is too new, and the first part of the message
// when a single record in the body is.
const char kNewerMessage[] = "이 파일은 상위버전에서 작성되었습니다. \n업그레이드를 하신 후 다시 읽으시기 바랍니다.";

class ProjectFileTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The folder takes the running test's name, so tests that use the same file names do not
		// meet each other's projects or backups.
		ShellTestSetUp();
		m_dir = ShellTestDir() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
		QDir().mkpath(m_dir);
	}
	QString Path(const char* name) const { return m_dir + "/" + name; }
	// A saved project with a bridge in it.
	QString SaveSample(const char* name)
	{
		// The document is local, so it is gone before the caller reads or reopens the file. EXPECT
		// is used since gtest's ASSERT macros return without a value, which a function returning
		// QString cannot do.
		CVelmoDoc doc;
		EXPECT_TRUE(doc.OnNewDocument());
		MakeSampleBridge(&doc);
		EXPECT_TRUE(doc.DoSave(Path(name).toUtf8().constData()));
		return Path(name);
	}
	QString m_dir;
};

TEST_F(ProjectFileTest, HeaderBytesAreTheVersionAndTheHeaderText)
{
	QByteArray b = ReadBytes(SaveSample("Header.brp"));
	// The fixed part is 8 bytes of version, 512 bytes of header text and 4 bytes of body length: 8
	// + 512 = 520 and 520 + 4 = 524. Anything beyond 524 is packed body.
	ASSERT_GT(b.size(), 524);
	double dVersion = 0;
	std::memcpy(&dVersion, b.constData(), 8);
	// Comparing doubles for equality works here because the 8 bytes are copied from the file
	// without any arithmetic on them.
	EXPECT_EQ(dVersion, 2006.081006);
	// The text is padded with blanks to 37 characters. A zero follows at file offset 45, the
	// marker byte 1 at 46, and zeros fill the rest up to 520.
	EXPECT_EQ(QByteArray(b.constData() + 8, 37), QByteArray("Morvek IT BRP v2006.0810 Build v1    "));
	EXPECT_EQ(b[8 + 37], 0);
	EXPECT_EQ(b[8 + 38], 1);
	for (int i = 8 + 39; i < 520; ++i)
		ASSERT_EQ(b[i], 0) << "header byte " << i - 8;
	uint32_t nBody = 0;
	std::memcpy(&nBody, b.constData() + 520, 4);
	EXPECT_GT(nBody, 0u);
}

TEST_F(ProjectFileTest, ReopenedProjectSavesByteIdentical)
{
	// The empty project and the one with a bridge both go through save, open and save. A value
	// that is stored but not read back, or altered by reading, makes the two files differ.
	for (bool bBridge : {false, true})
	{
		QString first = Path(bBridge ? "Bridge1.brp" : "New1.brp");
		{
			CVelmoDoc doc;
			ASSERT_TRUE(doc.OnNewDocument());
			if (bBridge)
				MakeSampleBridge(&doc);
			ASSERT_TRUE(doc.DoSave(first.toUtf8().constData()));
		}
		QString second = Path(bBridge ? "Bridge2.brp" : "New2.brp");
		CVelmoDoc doc;
		ASSERT_TRUE(doc.OnOpenDocument(first.toUtf8().constData()));
		EXPECT_TRUE(doc.m_bStarted);
		ASSERT_TRUE(doc.DoSave(second.toUtf8().constData()));
		EXPECT_EQ(ReadBytes(first), ReadBytes(second)) << (bBridge ? "bridge" : "new project");
	}
}

TEST_F(ProjectFileTest, InputStepStateTravelsWithTheProject)
{
	QString path = Path("Steps.brp");
	{
		CVelmoDoc doc;
		doc.OnNewDocument();
		// Only 30004 is marked as used. 30005 stays untouched, so that the check below can tell
		// restored flags from a load that simply enables every dialog.
		doc.m_pGeneralBaseStd->GetDlgOfMenuID(30004)->SetUsedFlag(TRUE);
		doc.m_pGeneralBaseStd->SetSaveMenuIDD(88888);
		ASSERT_TRUE(doc.DoSave(path.toUtf8().constData()));
	}
	CVelmoDoc doc;
	ASSERT_TRUE(doc.OnOpenDocument(path.toUtf8().constData()));
	EXPECT_TRUE(doc.m_pGeneralBaseStd->IsEnableDialog(30004));
	EXPECT_FALSE(doc.m_pGeneralBaseStd->IsEnableDialog(30005));
	EXPECT_EQ(doc.m_pGeneralBaseStd->GetSaveMenuIDD(), 88888u);
}

TEST_F(ProjectFileTest, OpenLeavesBak1AndSaveOverLeavesBak2)
{
	QString path = SaveSample("Bridge.brp");
	QByteArray original = ReadBytes(path);
	EXPECT_FALSE(QFileInfo::exists(path + ".bak1"));
	EXPECT_FALSE(QFileInfo::exists(path + ".bak2"));  // nothing was there to save over

	CVelmoDoc doc;
	// Opening copies the file as it was found to .bak1. Saving over it later keeps the replaced
	// bytes in .bak2, so at that point both backups equal the first save.
	ASSERT_TRUE(doc.OnOpenDocument(path.toUtf8().constData()));
	EXPECT_EQ(ReadBytes(path + ".bak1"), original);

	doc.m_pDataManage->GetBridge();
	MakeSampleBridge(&doc);
	doc.m_nDocFlag = 7;  // a different body
	ASSERT_TRUE(doc.DoSave(path.toUtf8().constData()));
	EXPECT_EQ(ReadBytes(path + ".bak2"), original);
	EXPECT_NE(ReadBytes(path), original);
	// Only the project and its two backups: no temporary file is left.
	EXPECT_EQ(QDir(m_dir).entryList(QDir::Files).size(), 3);
}

TEST_F(ProjectFileTest, NewerVersionIsRefusedAndThePreviousProjectKept)
{
	QString path = SaveSample("Newer.brp");
	QByteArray bytes = ReadBytes(path);
	// 2010.0101 is greater than the 2006.081006 that this program writes. Only the first 8 bytes
	// change, so the body is still readable and the version alone causes the refusal.
	double dNewer = 2010.0101;
	std::memcpy(bytes.data(), &dNewer, 8);
	WriteBytes(path, bytes);

	CVelmoApp app;
	CVelmoDoc* pOld = app.OpenDocumentFile(nullptr);
	ASSERT_NE(pOld, nullptr);
	// The value 5 marks the open project, so the checks after the refusal can tell that its
	// contents were kept as well as its pointer.
	pOld->m_nDocFlag = 5;
	AfxClearRecordedMessages();
	CVelmoDoc* pNow = app.OpenDocumentFile(path.toUtf8().constData());
	EXPECT_FALSE(app.LastOpenSucceeded());
	EXPECT_EQ(pNow, pOld);
	EXPECT_EQ(pNow->m_nDocFlag, 5);
	// This pointer is static and so shared by all documents. After a refused open it has to lead
	// to the kept project's options, not to those of the document that failed to load.
	EXPECT_EQ(CQzBaseDrawStd::m_pDelvoOptionStd, pNow->m_pDataManage->GetOptionStd());
	auto msgs = AfxGetRecordedMessages();
	ASSERT_EQ(msgs.size(), 1u);
	EXPECT_STREQ((LPCTSTR)msgs[0].text, kNewerMessage);
	EXPECT_EQ(ReadBytes(path), bytes);
}

TEST_F(ProjectFileTest, OpenReadsOnlyTheMakerTagAndTheVersionOfTheHeader)
{
	// Another build's header text, without the marker byte after it, and an
	// older format version: only "Morvek IT" and the version decide.
	QString path = SaveSample("OtherBuild.brp");
	QByteArray bytes = ReadBytes(path);
	// The text is again 37 characters, so the copy ends just before the zero at offset 45. The
	// marker byte at 46 is cleared separately.
	const char kOther[] = "Morvek IT BRP v2005.1201 Build v37   ";
	std::memcpy(bytes.data() + 8, kOther, 37);
	bytes[8 + 38] = 0;
	const double dOlder = 2005.120101;
	std::memcpy(bytes.data(), &dOlder, 8);
	WriteBytes(path, bytes);
	AfxClearRecordedMessages();
	CVelmoDoc doc;
	EXPECT_TRUE(doc.OnOpenDocument(path.toUtf8().constData()));
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
	CDararIzidurApp* pBridge = doc.m_pDataManage->GetBridge();
	ASSERT_NE(pBridge, nullptr);
	// The name and the girder count come out of the body, so these checks show that the project
	// was really read and not only that its header was accepted.
	EXPECT_STREQ((LPCTSTR)pBridge->m_sNameBridge, "시험교");
	EXPECT_EQ(pBridge->GetGirdersu(), 4);
}

// Where each record's version sits in a project body: the parts stored one
// by one in the body's order.  A part without a version of its own (the
// prestressing table) only moves the offset on.
struct StoredRecord
{
	const char* name;  // nullptr: no version of its own
	// Writes this part alone to an archive. It is empty for the deck record, whose length
	// BodyRecords works out by subtraction.
	std::function<void(CArchive&)> store;
	size_t offset = 0;
};

// Finds the offsets by storing each part into memory and adding up the lengths, so the list must
// keep the order in which the project stores its parts. The store functions refer to doc and to
// its data, so doc must outlive the returned list.
std::vector<StoredRecord> BodyRecords(CVelmoDoc& doc)
{
	CDataManage* pData = doc.m_pDataManage;
	std::vector<StoredRecord> parts = {
	    {"CVelmoDoc", [&doc](CArchive& ar) { ar << (int)1 << doc.m_nDocFlag; }},
	    {"CDataManage", [](CArchive& ar) { ar << (int)CDataManage::kVersion; }},  // its parts follow
	    {"CLineInfoApp", [pData](CArchive& ar) { pData->GetLineInfoApp()->Serialize(ar); }},
	    {"CDararIzidur", [pData](CArchive& ar) { pData->GetBridge()->Serialize(ar); }},
	    {"CDelvoOptionStd", [pData](CArchive& ar) { pData->GetOptionStd()->Serialize(ar); }},
	    {"CGlobarOption", [pData](CArchive& ar) { pData->GetOwnGlobalOption()->Serialize(ar); }},
	    {"CSteel", [pData](CArchive& ar) { pData->GetSteel()->Serialize(ar); }},
	    {"CSteelMaterial", [pData](CArchive& ar) { pData->GetSteelMaterial()->Serialize(ar); }},
	    {"CSteelSection", [pData](CArchive& ar) { pData->GetSteelSection()->Serialize(ar); }},
	    {"CSteelDefine", [pData](CArchive& ar) { pData->GetSteelDefine()->Serialize(ar); }},
	    {"CSteelRange", [pData](CArchive& ar) { pData->GetSteelRange()->Serialize(ar); }},
	    {"CSteelGrade", [pData](CArchive& ar) { pData->GetSteelGrade()->Serialize(ar); }},
	    {"CSteelWeld", [pData](CArchive& ar) { pData->GetSteelWeld()->Serialize(ar); }},
	    {"CSteelDeduct", [pData](CArchive& ar) { pData->GetSteelDeduct()->Serialize(ar); }},
	    {"CSteelBolt", [pData](CArchive& ar) { pData->GetSteelBolt()->Serialize(ar); }},
	    {"CSteelStud", [pData](CArchive& ar) { pData->GetSteelStud()->Serialize(ar); }},
	    {"CSteelScallop", [pData](CArchive& ar) { pData->GetSteelScallop()->Serialize(ar); }},
	    {"CSteelUWeight", [pData](CArchive& ar) { pData->GetSteelUWeight()->Serialize(ar); }},
	    {"CSteelConc", [pData](CArchive& ar) { pData->GetSteelConc()->Serialize(ar); }},
	    {"CCalcData", [pData](CArchive& ar) { pData->GetCalcData()->Serialize(ar); }},
	    {"CBasicConcInfo", [pData](CArchive& ar) { pData->GetDeckData()->CBasicConcInfo::Serialize(ar); }},
	    {"CRimvoData", nullptr},  // filled below: the deck record after its concrete part
	    {nullptr, [pData](CArchive& ar) { pData->GetSteelPrestress()->Serialize(ar); }},
	    {"CRimvoDataTU", [pData](CArchive& ar) { pData->GetDeckDataTU()->Serialize(ar); }},
	    {"CGeneralBaseStd", [&doc](CArchive& ar) { doc.m_pGeneralBaseStd->Serialize(ar); }},
	    {"CDrawStd", [&doc](CArchive& ar) { doc.m_pDrawStd->CDrawStd::Serialize(ar); }},
	    {"COptionStd", [&doc](CArchive& ar) { doc.m_pOptionStd->Serialize(ar); }},
	    {"CVelmoCalcStd", [&doc](CArchive& ar) { doc.m_pCalcStd->Serialize(ar); }},
	};
	// The deck record minus its concrete part, so that the next offset is right.
	auto length = [](const std::function<void(CArchive&)>& f) {
		// The archive buffers what it is given. Close flushes it into the memory file, and without
		// that the length read afterwards could be too short.
		CMemFile mem;
		CArchive ar(&mem, CArchive::store);
		f(ar);
		ar.Close();
		return (size_t)mem.GetLength();
	};
	// The deck record begins with its concrete part, which has a version of its own and is listed
	// separately. If, say, the concrete part took 100 bytes and the whole deck record 260,
	// CRimvoData would start 100 bytes after CBasicConcInfo and the next part 160 bytes after
	// that.
	const size_t nConc = length([pData](CArchive& ar) { pData->GetDeckData()->CBasicConcInfo::Serialize(ar); });
	const size_t nDeck = length([pData](CArchive& ar) { pData->GetDeckData()->Serialize(ar); });
	size_t at = 0;
	for (StoredRecord& r : parts)
	{
		// The offset is noted before the part's own length is added, so it points at the part's
		// first byte, where its version stands. CDataManage contributes only its 4-byte version,
		// which puts CLineInfoApp 4 bytes behind it.
		r.offset = at;
		if (r.store)
			at += length(r.store);
		else
			at += nDeck - nConc;
	}
	return parts;
}

TEST_F(ProjectFileTest, RecordOfALaterProgramIsRefusedAndThePreviousProjectKept)
{
	QString path = SaveSample("Records.brp");
	QByteArray file = ReadBytes(path);
	BrpCoder coder;
	// The packed data is handed over from offset 520, with the 4 length bytes at its head.
	// Compress returns data of the same form, which is why its result can later be put straight
	// behind the first 520 bytes.
	std::vector<unsigned char> body =
	    coder.Expand(reinterpret_cast<const unsigned char*>(file.constData()) + 520, file.size() - 520);

	CVelmoDoc saved;
	ASSERT_TRUE(saved.OnOpenDocument(path.toUtf8().constData()));
	std::vector<StoredRecord> records = BodyRecords(saved);
	{
		// The parts stored one by one make up the body byte for byte.
		const StoredRecord& last = records.back();
		// The last offset plus the last part's length must give the size of the whole body. A part
		// that the project stores but BodyRecords does not list breaks this sum, before a wrong
		// offset could make the loop below raise some unrelated byte.
		CMemFile mem;
		CArchive ar(&mem, CArchive::store);
		last.store(ar);
		ar.Close();
		ASSERT_EQ(last.offset + mem.GetLength(), body.size());
	}

	CVelmoApp app;
	// One application and one open project serve the whole loop, so the project has to survive
	// every refusal in turn, not just a single one.
	CVelmoDoc* pOld = app.OpenDocumentFile(nullptr);
	ASSERT_NE(pOld, nullptr);
	pOld->m_nDocFlag = 5;
	for (const StoredRecord& r : records)
	{
		if (r.name == nullptr)
			continue;
		SCOPED_TRACE(r.name);
		std::vector<unsigned char> newer = body;
		// The version is an int stored with its low byte first, so raising that one byte raises
		// the version: 03 00 00 00 becomes 04 00 00 00. Below 255 nothing carries into the next
		// byte.
		int nVersion = newer[r.offset];
		newer[r.offset] = (unsigned char)(nVersion + 1);  // every version is below 255
		std::vector<unsigned char> packed = coder.Compress(newer.data(), newer.size(), CVelmoDoc::kCompressCandidates);
		QByteArray bytes = file.left(520);
		bytes.append(reinterpret_cast<const char*>(packed.data()), (int)packed.size());
		QString newerPath = Path("Newer record.brp");
		WriteBytes(newerPath, bytes);

		AfxClearRecordedMessages();
		CVelmoDoc* pNow = app.OpenDocumentFile(newerPath.toUtf8().constData());
		EXPECT_FALSE(app.LastOpenSucceeded());
		EXPECT_EQ(pNow, pOld);
		EXPECT_EQ(pNow->m_nDocFlag, 5);
		EXPECT_EQ(CQzBaseDrawStd::m_pDelvoOptionStd, pNow->m_pDataManage->GetOptionStd());
		auto msgs = AfxGetRecordedMessages();
		ASSERT_EQ(msgs.size(), 1u);
		CString expected;
		// The message has to name the very record that was raised and the version found in it. For
		// a CSteel record going from 3 to 4 the last line would be "CSteel : 버전 4".
		expected.Format("%s\n\n%s : 버전 %d", kNewerMessage, r.name, nVersion + 1);
		EXPECT_STREQ((LPCTSTR)msgs[0].text, (LPCTSTR)expected);
		EXPECT_EQ(ReadBytes(newerPath), bytes);
	}
	// The unchanged body still opens.
	EXPECT_NE(app.OpenDocumentFile(path.toUtf8().constData()), pOld);
	EXPECT_TRUE(app.LastOpenSucceeded());
}

namespace
{
// Every vertical stiffener of the bridge, girder by girder along the girder.
std::vector<CVStiff*> VerticalStiffeners(CVelmoDoc& doc)
{
	// The order matters to the callers: the stiffener test saves heights by position in this list
	// and looks them up by the same position after reopening. Index entries without a section or
	// without a stiffener are skipped. The stiffeners still belong to the document, so the
	// pointers must not be used after it is gone.
	std::vector<CVStiff*> out;
	CDararIzidurApp* pBridge = doc.m_pDataManage->GetBridge();
	for (long nG = 0; nG < pBridge->GetGirdersu(); ++nG)
	{
		CPlateBxFinder finder(pBridge->GetGirder(nG));
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_VSTIFF); pBx; pBx = finder.GetBxNext())
			if (CSection* pSec = pBx->GetSection())
				if (CVStiff* p = pSec->GetVStiff())
					out.push_back(p);
	}
	return out;
}

// Appends the value's bytes as they lie in memory. The size follows from T, so callers name
// int32_t where the file holds 4 bytes; a long passed as it is would add 8 on 64-bit Linux.
template <class T>
void Put(QByteArray& b, T v)
{
	b.append(reinterpret_cast<const char*>(&v), sizeof v);
}
}

TEST_F(ProjectFileTest, StiffenerHeightsOfAnOlderProjectSurviveOpenAndSave)
{
	// An older program stored each vertical stiffener's two heights where
	// the cut-backs from the flanges stand now (record version 0, same size).
	const QString path = Path("오래된 교량.v0.brp");
	std::vector<double> heights;
	{
		const char* szSource = std::getenv("VELMO_SOURCE_DIR");
		const QString sample = QString::fromUtf8(szSource != nullptr ? szSource : ".") + "/data/samples/sample-plate.brp";
		// The sample is copied first because opening leaves a .bak1 beside the file and the test
		// then saves over it. Neither should happen in the source folder.
		WriteBytes(path, ReadBytes(sample));
		CVelmoDoc doc;
		ASSERT_TRUE(doc.OnOpenDocument(path.toUtf8().constData()));
		std::vector<CVStiff*> stiffs = VerticalStiffeners(doc);
		ASSERT_FALSE(stiffs.empty());
		// Each record made findable in the body by its reserved numbers,
		// stopping short of the lower flange by its cut-backs.
		for (size_t i = 0; i < stiffs.size(); ++i)
		{
			// The numbers 7000, 7001 and so on differ for each stiffener, so records with equal
			// dimensions can still be told apart in the body. The gaps of 35, 36 or 37 and 50 make
			// the height differ from the full distance between the flanges.
			stiffs[i]->m_nReserved[0] = 7000 + (long)i;
			stiffs[i]->m_dGap[1] = 35.0 + (double)(i % 3);
			stiffs[i]->m_dGap[3] = 50.0;
		}
		ASSERT_TRUE(doc.DoSave(path.toUtf8().constData()));
		QByteArray file = ReadBytes(path);
		BrpCoder coder;
		std::vector<unsigned char> body =
		    coder.Expand(reinterpret_cast<const unsigned char*>(file.constData()) + 520, file.size() - 520);
		QByteArray b(reinterpret_cast<const char*>(body.data()), (qsizetype)body.size());
		bool bCutBack = false;
		for (size_t i = 0; i < stiffs.size(); ++i)
		{
			const CVStiff& v = *stiffs[i];
			// Two forms of the record's start are built: "now" as the save has just written it,
			// "old" as version 0 had it. The old one takes 4 + 4 + 4 x 8 = 40 bytes, with two
			// heights and two zeros in the place of the four gaps. Equal length keeps everything
			// behind the record where it was.
			QByteArray now, old;
			Put<int32_t>(now, CVStiff::kVersion);
			Put<int32_t>(old, 0);
			Put<int32_t>(now, 2);
			Put<int32_t>(old, 2);
			for (double d : v.m_dGap)
				Put(now, d);
			const double hLeft = v.GetVStiffHeight(TRUE, -1.0), hRight = v.GetVStiffHeight(FALSE, -1.0);
			// Each stiffener adds two entries, so stiffener i has its left height at 2 * i and its
			// right height at 2 * i + 1.
			heights.push_back(hLeft);
			heights.push_back(hRight);
			bCutBack = bCutBack || v.m_dGap[0] + v.m_dGap[1] > 0.0 || v.m_dGap[2] + v.m_dGap[3] > 0.0;
			Put(old, hLeft);
			Put(old, hRight);
			Put(old, 0.0);
			Put(old, 0.0);
			// These fields follow the gaps and are alike in both forms. They serve only the
			// search, since they end in the reserved numbers that make the record unique, and they
			// are not replaced.
			QByteArray tail;
			for (int f = 0; f < 2; ++f)
			{
				Put(tail, v.m_dThick[f]);
				Put(tail, v.m_dWidth[f]);
				Put(tail, v.m_dCut[f]);
			}
			Put<int32_t>(tail, (int32_t)v.m_nReserved[0]);
			Put<int32_t>(tail, (int32_t)v.m_nReserved[1]);
			// The record must turn up exactly once. A second match would leave it open which one
			// belongs to this stiffener, and the wrong bytes might be rewritten.
			const qsizetype at = b.indexOf(now + tail);
			ASSERT_GE(at, 0) << "stiffener " << i;
			ASSERT_EQ(b.indexOf(now + tail, at + 1), -1) << "stiffener " << i;
			b.replace(at, now.size(), old);
		}
		// The fixture only shows the fault when some stiffener stops short
		// of a flange.
		ASSERT_TRUE(bCutBack);
		std::vector<unsigned char> packed =
		    coder.Compress(reinterpret_cast<const unsigned char*>(b.constData()), (size_t)b.size(), 1024);
		WriteBytes(path, file.left(520) + QByteArray(reinterpret_cast<const char*>(packed.data()), (qsizetype)packed.size()));
	}
	const QString again = Path("오래된 교량.v1.brp");
	// The first round opens the version 0 records and, once the heights have been checked, saves
	// the project under the second name. The second round opens that file, which shows that the
	// converted values were also stored correctly.
	for (const QString& p : {path, again})
	{
		CVelmoDoc doc;
		ASSERT_TRUE(doc.OnOpenDocument(p.toUtf8().constData())) << p.toStdString();
		std::vector<CVStiff*> stiffs = VerticalStiffeners(doc);
		ASSERT_EQ(stiffs.size() * 2, heights.size());
		for (size_t i = 0; i < stiffs.size(); ++i)
		{
			// The heights are worked out again from converted values, so they may differ from the
			// noted ones by rounding; hence the small tolerance.
			EXPECT_NEAR(stiffs[i]->GetVStiffHeight(TRUE, -1.0), heights[2 * i], 1e-6) << p.toStdString() << " " << i;
			EXPECT_NEAR(stiffs[i]->GetVStiffHeight(FALSE, -1.0), heights[2 * i + 1], 1e-6) << p.toStdString() << " " << i;
		}
		if (p == path)
		{
			ASSERT_TRUE(doc.DoSave(again.toUtf8().constData()));
		}
	}
}

TEST_F(ProjectFileTest, FatigueTypesSlabEndCAndCantileverHaunchSurviveReopening)
{
	QString path = Path("Kept values.brp");
	{
		CVelmoDoc doc;
		ASSERT_TRUE(doc.OnNewDocument());
		MakeSampleBridge(&doc);
		CCalcData* pCalc = doc.m_pDataManage->GetCalcData();
		pCalc->m_nFatigueRoad = 1;
		pCalc->m_nFatigueStructure = 1;
		CDararIzidurApp* pBridge = doc.m_pDataManage->GetBridge();
		pBridge->m_dSlabEndCStt = 275.0;
		pBridge->m_nCantileverHunch = 1;
		ASSERT_TRUE(doc.DoSave(path.toUtf8().constData()));
	}
	// A second document reads the file, so the checks see stored values and not those still set in
	// the first one.
	CVelmoDoc doc;
	ASSERT_TRUE(doc.OnOpenDocument(path.toUtf8().constData()));
	EXPECT_EQ(doc.m_pDataManage->GetCalcData()->m_nFatigueRoad, 1);
	EXPECT_EQ(doc.m_pDataManage->GetCalcData()->m_nFatigueStructure, 1);
	EXPECT_EQ(doc.m_pDataManage->GetBridge()->m_dSlabEndCStt, 275.0);
	EXPECT_EQ(doc.m_pDataManage->GetBridge()->m_nCantileverHunch, 1);
}

TEST_F(ProjectFileTest, DamagedFilesAreRefusedWithoutTouchingThem)
{
	QByteArray good = ReadBytes(SaveSample("Good.brp"));
	struct Case
	{
		const char* name;
		QByteArray bytes;
	};
	QByteArray badTag = good;
	// Offset 8 is the first letter of the maker tag, so "Morvek IT" no longer matches.
	badTag[8] = 'X';
	QByteArray badBody = good;
	// Starting at 530 leaves the length at 520 to 523 intact, so the damage lies in the packed
	// data alone. XOR with a value other than zero changes every byte it touches.
	for (int i = 530; i < badBody.size(); i += 7)
		badBody[i] = char(badBody[i] ^ 0x5A);
	QByteArray badLength = good;
	// Byte 523 is the highest byte of the body length. With 0x7F there the file claims at least
	// 0x7F000000 bytes, over two billion, which must end in a refusal and not in an attempt to
	// read that much.
	badLength[523] = char(0x7F);
	QByteArray nanVersion = good;
	// Eight bytes of 0xFF make a NaN. Every ordered comparison with NaN is false, so a plain test
	// for a greater version would not catch it.
	std::memset(nanVersion.data(), 0xFF, 8);
	const Case cases[] = {{"empty", QByteArray()},           {"header only", good.left(300)},
	                      {"no body", good.left(524)},       {"truncated body", good.left(good.size() - 40)},
	                      {"header text", badTag},           {"corrupted body", badBody},
	                      {"body length", badLength},        {"version", nanVersion}};
	for (const Case& c : cases)
	{
		QString path = Path("Damaged.brp");
		WriteBytes(path, c.bytes);
		AfxClearRecordedMessages();
		CVelmoDoc doc;
		EXPECT_FALSE(doc.OnOpenDocument(path.toUtf8().constData())) << c.name;
		EXPECT_EQ(AfxGetRecordedMessages().size(), 1u) << c.name;
		EXPECT_EQ(ReadBytes(path), c.bytes) << c.name;
	}
}

TEST_F(ProjectFileTest, SaveAsProposesTheTitleCutAtTheFirstSeparator)
{
	// The title is cut at the first blank, #, %, ;, slash or backslash and then gets .brp.
	// "dir/name" therefore gives dir.brp: the part before the slash is kept, not the last part as
	// with a path.
	const std::pair<const char*, const char*> cases[] = {
	    {"Untitled1", "Untitled1.brp"}, {"My Bridge", "My.brp"},   {"A#1", "A.brp"},      {"50%", "50.brp"},
	    {"x;y", "x.brp"},               {"dir/name", "dir.brp"},   {"c\\d", "c.brp"},     {"교량 1", "교량.brp"}};
	for (const auto& [title, name] : cases)
		EXPECT_STREQ((LPCTSTR)CVelmoDoc::ProposedFileName(title), name) << title;

	CVelmoApp app;
	CVelmoDoc* pDoc = app.OpenDocumentFile(nullptr);
	ASSERT_NE(pDoc, nullptr);
	EXPECT_STREQ((LPCTSTR)pDoc->GetTitle(), "Untitled1");
	CString proposed;
	QString target = Path("Chosen.brp");
	// The handler stands in for the file dialog that DoSave(NULL) opens. It refers to local
	// variables of this test, so the former handler has to be put back before they go out of
	// scope.
	auto old = AfxSetFileDialogHandler([&](const CFileDialogRequest& req) {
		proposed = req.strInitialName;
		EXPECT_STREQ((LPCTSTR)req.strTitle, "파일 저장");
		return CString(target.toUtf8().constData());
	});
	EXPECT_TRUE(pDoc->DoSave(NULL));
	AfxSetFileDialogHandler(old);
	EXPECT_STREQ((LPCTSTR)proposed, "Untitled1.brp");
	EXPECT_STREQ((LPCTSTR)pDoc->GetPathName(), target.toUtf8().constData());
	EXPECT_TRUE(QFileInfo::exists(target));
}

TEST_F(ProjectFileTest, FailedSaveReportsAndLeavesNoFile)
{
	CVelmoDoc doc;
	doc.OnNewDocument();
	// The folder in this path is never created, so the file cannot be written. The user gets one
	// message.
	QString path = Path("missing-folder/Bridge.brp");
	AfxClearRecordedMessages();
	EXPECT_FALSE(doc.DoSave(path.toUtf8().constData()));
	EXPECT_EQ(AfxGetRecordedMessages().size(), 1u);
	EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(ProjectFileTest, ReadOnlyProjectIsNotReplacedAndSaveAsIsOffered)
{
	QString path = SaveSample("Read only.brp");
	QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
	const QByteArray original = ReadBytes(path);
	QString other = Path("다른 이름.brp");
	// The order counts: the "no" round expects that the other file does not exist, and the "yes"
	// round creates it.
	for (int nAnswer : {IDNO, IDYES})
	{
		SCOPED_TRACE(nAnswer == IDYES ? "Save As" : "no");
		CVelmoDoc doc;
		ASSERT_TRUE(doc.OnOpenDocument(path.toUtf8().constData()));
		// The document is opened directly here and not through the application, so the test sets
		// the path that DoFileSave is to work with. FALSE keeps it out of the list of recent
		// files.
		doc.SetPathName(path.toUtf8().constData(), FALSE);
		doc.m_nDocFlag = 9;  // a different body
		std::vector<CString> asked;
		auto oldBox = AfxSetMessageBoxHandler([&](const CString& text, const CString&, UINT nType) {
			asked.push_back(text);
			EXPECT_EQ(nType & MB_YESNO, (UINT)MB_YESNO);
			return nAnswer;
		});
		CString proposed;
		auto oldDialog = AfxSetFileDialogHandler([&](const CFileDialogRequest& req) {
			proposed = req.strInitialName;
			return CString(other.toUtf8().constData());
		});
		BOOL bSaved = doc.DoFileSave();
		AfxSetFileDialogHandler(oldDialog);
		AfxSetMessageBoxHandler(oldBox);
		ASSERT_EQ(asked.size(), 1u);
		EXPECT_NE(asked[0].Find(path.toUtf8().constData()), -1) << (LPCTSTR)asked[0];
		EXPECT_NE(asked[0].Find("읽기 전용"), -1);
		EXPECT_EQ(ReadBytes(path), original);
		// The project must still be read-only afterwards: saving may not get round the protection
		// by changing the permissions.
		EXPECT_EQ(QFileInfo(path).permissions() & QFileDevice::WriteOwner, 0);
		if (nAnswer == IDNO)
		{
			EXPECT_FALSE(bSaved);
			EXPECT_FALSE(QFileInfo::exists(other));
			EXPECT_STREQ((LPCTSTR)doc.GetPathName(), path.toUtf8().constData());
		}
		else
		{
			EXPECT_TRUE(bSaved);
			// Save As starts from the project's full present path here, unlike the name made from
			// the title of a project that has never been saved.
			EXPECT_STREQ((LPCTSTR)proposed, path.toUtf8().constData());
			EXPECT_STREQ((LPCTSTR)doc.GetPathName(), other.toUtf8().constData());
			CVelmoDoc back;
			ASSERT_TRUE(back.OnOpenDocument(other.toUtf8().constData()));
			// The value 9 was set after opening, so finding it in the new file shows that the
			// changed document was written and not a copy of the read-only one.
			EXPECT_EQ(back.m_nDocFlag, 9);
		}
	}
}

TEST_F(ProjectFileTest, FullDiskMessageNamesTheProjectFile)
{
	// A file-size limit makes the write fail as a full disk does.
	CVelmoDoc doc;
	ASSERT_TRUE(doc.OnNewDocument());
	MakeSampleBridge(&doc);
	QString path = Path("Full disk.brp");
	struct rlimit old;
	ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
	// Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
	// ignored the write just fails and DoSave can report it.
	auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
	struct rlimit small = old;
	// Only the soft limit is lowered. The hard limit stays, so the old value can be set again
	// without special rights.
	small.rlim_cur = 2000;
	ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
	AfxClearRecordedMessages();
	BOOL bSaved = doc.DoSave(path.toUtf8().constData());
	// Limit and signal are restored before the first check, so a failing check cannot leave them
	// in force for the tests that follow.
	setrlimit(RLIMIT_FSIZE, &old);
	std::signal(SIGXFSZ, oldSignal);
	EXPECT_FALSE(bSaved);
	auto msgs = AfxGetRecordedMessages();
	ASSERT_EQ(msgs.size(), 1u);
	CString text = msgs[0].text;
	// The detail line names the project too, never the hidden file beside it.
	int nLine = text.Find('\n');
	// Find gives -1 when there is no line break, so this also demands a second line. The check
	// after it looks for the path from that line on.
	ASSERT_GT(nLine, 0) << (LPCTSTR)text;
	EXPECT_NE(text.Mid(nLine).Find(path.toUtf8().constData()), -1) << (LPCTSTR)text;
	EXPECT_EQ(text.Find("/.Full disk.brp."), -1) << (LPCTSTR)text;
	EXPECT_FALSE(QFileInfo::exists(path));
	// Hidden files are listed too, so a partly written temporary file left beside the project
	// would be counted.
	EXPECT_EQ(QDir(m_dir).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

TEST_F(ProjectFileTest, AutoSaveWritesToTheUserFolderAndKeepsTheDocument)
{
	CVelmoDoc doc;
	doc.OnNewDocument();
	doc.SetTitle("Untitled1");
	doc.SetModifiedFlag(TRUE);
	ASSERT_TRUE(doc.AutoSave());
	QString autosave = QString::fromUtf8((LPCTSTR)AfxGetUserDataFile("AutoSave.brp"));
	EXPECT_TRUE(QFileInfo::exists(autosave));
	// An automatic save is only a copy on the side. The document stays modified and without a
	// path, so the user's own save is still due and still has to ask for a name.
	EXPECT_TRUE(doc.IsModified());
	EXPECT_TRUE(doc.GetPathName().IsEmpty());
	CVelmoDoc back;
	EXPECT_TRUE(back.OnOpenDocument(autosave.toUtf8().constData()));
}

TEST_F(ProjectFileTest, CancelAtTheSavePromptKeepsTheProject)
{
	CVelmoApp app;
	CVelmoDoc* pDoc = app.OpenDocumentFile(nullptr);
	pDoc->SetModifiedFlag(TRUE);
	// Every message box is answered with Cancel, the question whether to save the changed project
	// included. Both opening a new project and closing this one must then stop and leave it in
	// place.
	AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDCANCEL; });
	EXPECT_EQ(app.OpenDocumentFile(nullptr), pDoc);
	EXPECT_FALSE(app.CloseCurrentDocument());
	// The handler is removed before the application goes out of scope, so that it does not answer
	// boxes in later tests.
	AfxSetMessageBoxHandler(nullptr);
	EXPECT_EQ(app.GetDocument(), pDoc);
}
}
