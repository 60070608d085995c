// Loads switched off stay in the model but are not solved nor written; the
// switch is kept by the archive and models saved before it open with every
// load on.  A load moved to another element is the same object there.
#include <Kelvo/FEMAnalysis.h>
#include <Kelvo/FEMManage.h>

#include <gtest/gtest.h>

#include "testsupport/ScratchDir.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A simple span of two 5 m elements on pinned and sliding bearings.  Case
// "SPAN": a uniform 2 kN/m on each element (two loads) and 10 kN at the
// middle of element 0; case "JOINT": 6 kN down on the middle joint.
struct SwitchSpan
{
	CFEMManage fem;
	SwitchSpan()
	{
		fem.m_szVersion = "4.3.0";
		for (int j = 0; j <= 2; ++j)
			fem.AddJoint((unsigned short)j, 5.0 * j, 0.0, 0.0);
		fem.GetJoint(0)->SetRestraint(1, 1, 1, 1, 0, 0);
		fem.GetJoint(2)->SetRestraint(0, 1, 1);
		fem.AddMaterial("STEEL", 2.1e8, 0.0, 'C', 0, 0, 0, 0);
		fem.AddFrameSection("1", "STEEL", 0.03, 0.01, 0.002, 0.001, 0.0, "거더 단면", 0);
		for (int e = 0; e < 2; ++e)
			fem.AddElement((unsigned short)e, (unsigned short)e, (unsigned short)(e + 1), 4)->m_szFrameSectionName = "1";
		fem.MakeElementLoadForce(2);
		fem.m_szLCName.Add("SPAN");
		fem.m_szLCName.Add("JOINT");
		fem.m_szLCComment.Add("SPAN");
		fem.m_szLCComment.Add("JOINT");
		for (int e = 0; e < 2; ++e)
		{
			CLoadForce* lf = fem.GetElement((WORD)e)->GetLoadForce(0);
			lf->SetEnableFlag(4);
			CString szGroup;
			szGroup.Format("GRPT%d", e);
			lf->SetLoadForce(0.0, 1.0, CVector(0, 0, -2), CVector(0, 0, -2), CVector(), CVector(), "DEAD", CVector(), 1, 0,
			                 szGroup, 1);
		}
		fem.GetElement(0)->GetLoadForce(0)->SetDistForce(0.5, CVector(0, 0, -10), "POINT", 1, "GRPP");
		fem.GetJoint(1)->GetLoadForce(1)->SetLoadForce("WIND", CVector(0, 0, -6), CVector());
		// Groups that name each record in the archive's bytes.
		for (int c = 0; c < 2; ++c)
			for (int j = 0; j <= 2; ++j)
				fem.GetJoint((WORD)j)->GetLoadForce(c)->m_szGroup.Format("GRPJ%d%d", c, j);
	}
	BOOL Solve()
	{
		CFEMAnalysis fa(nullptr, &fem);
		fa.SetWriteM3t(1);
		return fa.RunFemAnalysisOnASolver(0) == 1;
	}
	// Sum of the vertical reactions of case c.
	double Reaction(long c) const
	{
		double d = 0.0;
		for (int j = 0; j <= 2; ++j)
			if (const CResultForce* r = fem.GetJoint((WORD)j)->GetResultForce(c))
				d += r->m_vForce.z;
		return d;
	}
	void SetAll(BOOL bApply)
	{
		for (int e = 0; e < 2; ++e)
		{
			CLoadForce* lf = fem.GetElement((WORD)e)->GetLoadForce(0);
			for (int i = 0; i < lf->GetTrapForceSize(); ++i)
				lf->GetTrapForce(i)->m_bApply = bApply;
			for (int i = 0; i < lf->GetPointForceSize(); ++i)
				lf->GetPointForce(i)->m_bApply = bApply;
		}
		for (int j = 0; j <= 2; ++j)
			for (int c = 0; c < 2; ++c)
				fem.GetJoint((WORD)j)->GetLoadForce(c)->m_bApply = bApply;
	}
};

std::vector<BYTE> SwitchStore(CFEMManage& fem)
{
	CMemFile file;
	CArchive ar(&file, CArchive::store);
	fem.Serialize(ar);
	ar.Close();
	return file.GetBufferCopy();
}

void SwitchLoad(CFEMManage& fem, std::vector<BYTE>& bytes)
{
	CMemFile in(bytes.data(), (UINT)bytes.size());
	CArchive ar(&in, CArchive::load);
	fem.Serialize(ar);
}

// Removes the 4 bytes that follow the text marker and nSkip further bytes:
// the apply switch of the load whose group is the marker.
void DropSwitchAfter(std::vector<BYTE>& bytes, const std::string& marker, size_t nSkip)
{
	auto it = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
	ASSERT_NE(it, bytes.end()) << marker;
	const auto at = it + (std::ptrdiff_t)(marker.size() + nSkip);
	ASSERT_EQ(std::search(it + 1, bytes.end(), marker.begin(), marker.end()), bytes.end()) << marker << " twice";
	bytes.erase(at, at + 4);
}

std::string SwitchReadText(const std::string& path)
{
	std::ifstream in(path);
	std::stringstream s;
	s << in.rdbuf();
	return s.str();
}

size_t SwitchCount(const std::string& text, const std::string& what)
{
	size_t n = 0;
	for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
		++n;
	return n;
}

}  // namespace

TEST(LoadSwitch, SwitchedOffLoadsContributeNothing)
{
	SwitchSpan m;
	ASSERT_TRUE(m.Solve());
	EXPECT_NEAR(m.Reaction(0), 2.0 * 10.0 + 10.0, 1e-9);
	EXPECT_NEAR(m.Reaction(1), 6.0, 1e-9);

	// One distributed load and the point load off: only the other half of
	// the span load remains.
	m.fem.RemoveResultData();
	m.fem.GetElement(0)->GetLoadForce(0)->GetTrapForce(0)->m_bApply = FALSE;
	m.fem.GetElement(0)->GetLoadForce(0)->GetPointForce(0)->m_bApply = FALSE;
	ASSERT_TRUE(m.Solve());
	EXPECT_NEAR(m.Reaction(0), 10.0, 1e-9);
	EXPECT_NEAR(m.Reaction(1), 6.0, 1e-9);

	// Everything off: both cases solve to zero; the loads keep their values.
	m.fem.RemoveResultData();
	m.SetAll(FALSE);
	ASSERT_TRUE(m.Solve());
	for (long c = 0; c < 2; ++c)
		for (int j = 0; j <= 2; ++j)
		{
			const CResultForce* r = m.fem.GetJoint((WORD)j)->GetResultForce(c);
			ASSERT_NE(r, nullptr);
			EXPECT_EQ(r->m_vForce.z, 0.0);
			EXPECT_EQ(r->m_vDisp.z, 0.0);
		}
	EXPECT_EQ(m.fem.GetElement(0)->GetLoadForce(0)->GetPointForce(0)->m_vForce.z, -10.0);
	EXPECT_EQ(m.fem.GetJoint(1)->GetLoadForce(1)->m_vForce.z, -6.0);
}

TEST(LoadSwitch, ArchiveKeepsTheSwitchAndOlderModelsReadEveryLoadOn)
{
	SwitchSpan m;
	m.SetAll(FALSE);
	m.fem.GetElement(1)->GetLoadForce(0)->GetTrapForce(0)->m_bApply = TRUE;
	std::vector<BYTE> bytes = SwitchStore(m.fem);
	ASSERT_EQ(bytes[0], 3);

	CFEMManage back;
	SwitchLoad(back, bytes);
	EXPECT_FALSE(back.GetElement(0)->GetLoadForce(0)->GetTrapForce(0)->m_bApply);
	EXPECT_FALSE(back.GetElement(0)->GetLoadForce(0)->GetPointForce(0)->m_bApply);
	EXPECT_TRUE(back.GetElement(1)->GetLoadForce(0)->GetTrapForce(0)->m_bApply);
	EXPECT_FALSE(back.GetJoint(1)->GetLoadForce(1)->m_bApply);
	EXPECT_EQ(SwitchStore(back), bytes);

	// The same model as a version-2 archive: no switch after any load.  The
	// records end with: distributed load group, 4 int32; point load group,
	// 2 int32; joint load group.
	std::vector<BYTE> old = bytes;
	DropSwitchAfter(old, "GRPT0", 16);
	DropSwitchAfter(old, "GRPT1", 16);
	DropSwitchAfter(old, "GRPP", 8);
	for (int c = 0; c < 2; ++c)
		for (int j = 0; j <= 2; ++j)
			DropSwitchAfter(old, "GRPJ" + std::to_string(c) + std::to_string(j), 0);
	old[0] = 2;
	CFEMManage fromOld;
	SwitchLoad(fromOld, old);
	ASSERT_EQ(fromOld.GetElementSize(), 2);
	EXPECT_TRUE(fromOld.GetElement(0)->GetLoadForce(0)->GetTrapForce(0)->m_bApply);
	EXPECT_TRUE(fromOld.GetElement(0)->GetLoadForce(0)->GetPointForce(0)->m_bApply);
	EXPECT_TRUE(fromOld.GetElement(1)->GetLoadForce(0)->GetTrapForce(0)->m_bApply);
	EXPECT_EQ(fromOld.GetElement(0)->GetLoadForce(0)->GetPointForce(0)->m_vForce.z, -10.0);
	for (int j = 0; j <= 2; ++j)
		EXPECT_TRUE(fromOld.GetJoint((WORD)j)->GetLoadForce(1)->m_bApply);
	EXPECT_EQ(fromOld.GetJoint(1)->GetLoadForce(1)->m_vForce.z, -6.0);
}

TEST(LoadSwitch, MovedLoadIsTheSameObjectInItsNewList)
{
	CLoadForce from, to;
	from.SetLoadForce(0.0, 1.0, CVector(0, 0, -1), CVector(0, 0, -1), CVector(), CVector(), "A");
	from.SetLoadForce(0.0, 1.0, CVector(0, 0, -2), CVector(0, 0, -2), CVector(), CVector(), "B");
	from.SetDistForce(0.25, CVector(0, 0, -3), "C");
	to.SetDistForce(0.75, CVector(0, 0, -4), "D");
	CLoadForceTrap* pA = from.GetTrapForce(0);
	CLoadForcePoint* pC = from.GetPointForce(0);
	pA->m_bApply = FALSE;

	EXPECT_EQ(to.LinkTrapForce(from.UnlinkTrapForce(0)), pA);
	EXPECT_EQ(to.LinkPointForce(from.UnlinkPointForce(0)), pC);
	ASSERT_EQ(from.GetTrapForceSize(), 1);
	EXPECT_EQ(from.GetTrapForce(0)->m_szName, CString("B"));
	EXPECT_EQ(from.GetPointForceSize(), 0);
	ASSERT_EQ(to.GetTrapForceSize(), 1);
	EXPECT_EQ(to.GetTrapForce(0), pA);
	EXPECT_FALSE(to.GetTrapForce(0)->m_bApply);
	ASSERT_EQ(to.GetPointForceSize(), 2);
	EXPECT_EQ(to.GetPointForce(1), pC);

	// Outside the list: nothing taken, nothing linked.
	EXPECT_EQ(from.UnlinkTrapForce(5), nullptr);
	EXPECT_EQ(from.UnlinkPointForce(-1), nullptr);
	EXPECT_EQ(to.LinkTrapForce(nullptr), nullptr);
	EXPECT_EQ(from.GetTrapForceSize(), 1);
	EXPECT_EQ(to.GetTrapForceSize(), 1);

	to.RemovePointForce(0);
	ASSERT_EQ(to.GetPointForceSize(), 1);
	EXPECT_EQ(to.GetPointForce(0), pC);
}

TEST(LoadSwitch, SolverInputFilesLeaveSwitchedOffLoadsOut)
{
	velmo_test::ScratchDir dir("load-switch");
	SwitchSpan m;
	m.fem.GetElement(0)->GetLoadForce(0)->GetTrapForce(0)->m_bApply = FALSE;
	m.fem.GetElement(0)->GetLoadForce(0)->GetPointForce(0)->m_bApply = FALSE;
	m.fem.GetJoint(1)->GetLoadForce(1)->m_bApply = FALSE;
	const std::string s2k = dir.File("span.s2k"), mct = dir.File("span.mct");
	ASSERT_TRUE(m.fem.SaveAsSap2000(s2k.c_str()));
	ASSERT_TRUE(m.fem.SaveAsMidas(mct.c_str()));
	const std::string sap = SwitchReadText(s2k), midas = SwitchReadText(mct);
	EXPECT_EQ(SwitchCount(sap, "DISTRIBUTED SPAN"), 1u);
	EXPECT_EQ(SwitchCount(sap, "CONCENTRATED SPAN"), 0u);
	EXPECT_EQ(SwitchCount(sap, "TYPE=FORCE"), 0u);
	EXPECT_EQ(SwitchCount(midas, "UNILOAD"), 1u);
	EXPECT_EQ(SwitchCount(midas, "CONLOAD, G"), 0u);
}
