// The horizontal bracing members of the sample projects keep their lengths
// over save and reopen: the steel list read before saving, with the bracing
// plan drawn as the sheets draw it, is the list read after reopening, and
// the lengths the records hold on opening are the ones the plan draws.
#include "SampleProjectFixture.h"

#include "Velmo2010/shell/VelmoDoc.h"
#include "VelmoDBDraw/crossmember/DrawHBracing.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Bracing.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/girder/MemberMark.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <Steelrol/BMCreator.h>
#include <Steelrol/BMRecord.h>
#include <Steelrol/QuantityRun.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
class BracingLengthKept : public SampleProjectFixture
{
protected:
	BracingLengthKept() : SampleProjectFixture("bracing-kept") {}

	static CDararIzidurApp* Bridge(CVelmoDoc& doc) { return doc.m_pDataManage->GetBridge(); }

	// Every braced panel: girder, station, the two lengths the records hold.
	static std::vector<std::string> Lengths(CVelmoDoc& doc)
	{
		std::vector<std::string> v;
		CDararIzidurApp* pBridge = Bridge(doc);
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		{
			CPlateBxFinder f(pBridge->GetGirder(g));
			for (CPlateBasicIndex* p = f.GetBxFirst(BX_CROSSBEAM_VBRACING); p; p = f.GetBxNext())
			{
				const CBracing* pBr = p->GetBracing();
				if (pBr == nullptr || pBr->GetType() == CBracing::TYPE_NONE)
					continue;
				char sz[160];
				std::snprintf(sz, sizeof sz, "G%ld %.3f: %.9f %.9f", g + 1, p->GetStation(), pBr->GetBeamJewon(0, 0, 6),
				              pBr->GetBeamJewon(1, 0, 6));
				v.push_back(sz);
			}
		}
		return v;
	}
	// The bracing-member rows of the steel list, as the material table
	// shows them.
	static std::vector<std::string> SteelRows(CVelmoDoc& doc)
	{
		CBMCreator bm(doc.m_pDataManage);
		bm.SetWorkValue(QUANTITY_WORK_STEEL_ONLY, "", 0, 0);
		bm.DoWork();
		std::vector<std::string> v;
		const CBMRecordList* p = bm.GetList(BM_LIST_DETAIL);
		if (p == nullptr)
			return v;
		POSITION pos = p->GetHeadPosition();
		while (pos)
		{
			const CBMRecord* r = p->GetNext(pos);
			if (r->m_nMarkBuje != member_mark::kHBracingMember)
				continue;
			char sz[160];
			std::snprintf(sz, sizeof sz, "G%ld %.3f: %s x %s x %s, %s", r->m_nGirder + 1, r->m_dStationRec,
			              (LPCTSTR)r->GetStrThick(0), (LPCTSTR)r->GetStrWidth(0), (LPCTSTR)r->GetStrLength(0),
			              (LPCTSTR)r->GetStrQty());
			v.push_back(sz);
		}
		return v;
	}
	// The bracing plan of every panel, as the bracing sheets draw it.
	static void DrawPlans(CVelmoDoc& doc)
	{
		CVelmoDrawHBracing draw(doc.m_pDataManage);
		CDararIzidurApp* pBridge = Bridge(doc);
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		{
			CPlateBxFinder f(pBridge->GetGirder(g));
			for (CPlateBasicIndex* p = f.GetBxFirst(BX_CROSSBEAM_VBRACING); p; p = f.GetBxNext())
			{
				CDavaro dom;
				draw.DrawBeamOnBracingPos(&dom, p, 1);
			}
		}
	}
};

TEST_P(BracingLengthKept, SteelListIsTheSameAfterSaveAndReopen)
{
	const QString saved = m_dir + "/saved.brp";
	std::vector<std::string> rows, lengths;
	{
		CVelmoDoc doc;
		ASSERT_NO_FATAL_FAILURE(OpenSample(doc));
		rows = SteelRows(doc);
		DrawPlans(doc);
		lengths = Lengths(doc);
		ASSERT_TRUE(doc.DoSave(saved.toUtf8().constData()));
	}
	CVelmoDoc doc;
	ASSERT_TRUE(doc.OnOpenDocument(saved.toUtf8().constData()));
	// Opened, the records hold what the plan draws.
	EXPECT_EQ(Lengths(doc), lengths);
	EXPECT_EQ(SteelRows(doc), rows);
}

// A project whose stored lengths are not those of its panels (saved before
// the last change of the gussets): opening gives the lengths of the panels.
TEST_P(BracingLengthKept, OpeningGivesTheLengthsThePlanDraws)
{
	CVelmoDoc doc;
	ASSERT_NO_FATAL_FAILURE(OpenSample(doc));
	const std::vector<std::string> opened = Lengths(doc);
	DrawPlans(doc);
	EXPECT_EQ(Lengths(doc), opened);
}

// A gusset changed after opening, the plan not drawn again: the steel list
// gives the members of the panel as it now stands.
TEST_P(BracingLengthKept, SteelListFollowsAGussetChangedSinceOpening)
{
	CVelmoDoc doc;
	ASSERT_NO_FATAL_FAILURE(OpenSample(doc));
	CDararIzidurApp* pBridge = Bridge(doc);
	CPlateBasicIndex* pPanel = nullptr;
	CPlateBxFinder f(pBridge->GetGirder(0));
	for (CPlateBasicIndex* p = f.GetBxFirst(BX_CROSSBEAM_VBRACING); p != nullptr && pPanel == nullptr; p = f.GetBxNext())
	{
		double d[2];
		if (p->GetBracing() != nullptr && p->GetBracing()->CalcMemberLengths(p, d) > 0)
			pPanel = p;
	}
	if (pPanel == nullptr)
		GTEST_SKIP() << "no braced panel on the first girder";
	CBracing* pBr = pPanel->GetBracing();
	CBracingMember m[2];
	ASSERT_GT(CBracing::CalcMembers(pPanel, pBr->GetType(), m), 0);
	// The member's start gusset, its beam-end distance 40 mm longer.
	CHBracingGusset* pGu = nullptr;
	long nSlot = -1;
	for (long g = 0; g < pBridge->GetGirdersu() && pGu == nullptr; ++g)
	{
		CPlateBxFinder fg(pBridge->GetGirder(g));
		for (CPlateBasicIndex* p = fg.GetBxFirst(BX_HBRACINGGUSSET); p != nullptr && pGu == nullptr; p = fg.GetBxNext())
		{
			CHBracingGusset* q = p->GetHBracingGusset();
			const CDPoint G = pBridge->GetGirder(g)->GetXyGirderDis(p->GetStation(), 0.0, CDPoint(0.0, 1.0));
			if (q == nullptr)
				continue;
			for (long k = 0; k < 4 && pGu == nullptr; ++k)
				if (q->m_dis[k] > 0.0 && (G + (m[0].E - m[0].S).Unit() * q->m_dis[k] - m[0].S).GetLength() < 1e-6)
					pGu = q, nSlot = k;
		}
	}
	ASSERT_NE(pGu, nullptr);
	const double dBefore = pBr->GetBeamJewon(0, 0, 6);
	const std::vector<std::string> before = SteelRows(doc);
	pGu->m_dis[nSlot] += 40.0;
	double d[2];
	pBr->CalcMemberLengths(pPanel, d);
	ASSERT_NEAR(d[0], dBefore - 40.0, 1e-6);
	const std::vector<std::string> after = SteelRows(doc);
	char sz[32];
	std::snprintf(sz, sizeof sz, " x %.0f,", d[0]);
	long nNew = 0;
	for (const std::string& r : after)
		if (std::find(before.begin(), before.end(), r) == before.end())
		{
			++nNew;
			EXPECT_NE(r.find(sz), std::string::npos) << r;
		}
	EXPECT_GT(nNew, 0);
}

INSTANTIATE_TEST_SUITE_P(Samples, BracingLengthKept, ::SampleProjects(), SampleProjectName);
}  // namespace
