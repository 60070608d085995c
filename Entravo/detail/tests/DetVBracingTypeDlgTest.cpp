// Step 30022 on walked bridges with cross beams and vertical bracings:
// labels and navigation, the grid's blocks and locks, the gusset outlines,
// defaults, copies, chord arrangement and the girder stiffeners.
#include "Entravo/detail/tests/VBracingStepFixture.h"

#include "Entravo/bridge/CrossSectionDlg.h"
#include "Entravo/bridge/JijumAngleDlg.h"
#include "Entravo/detail/DetCrossBeamTypeDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/layout/HBracingPositionDlg.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateOutline.h"
#include "VelmoData/steeltable/SteelBolt.h"
#include "VelmoData/steeltable/SteelMaterial.h"
#include "VelmoData/steeltable/SteelMaterialData.h"
#include "common/text/Rounding.h"

#include "Entravo/detail/tests/OverviewCheck.h"
#include "Entravo/framework/GeneralBaseStd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace vbracing_step_test;

namespace vbracing_step_cases
{
CString VBFormatForTest(double d)
{
	CString s;
	s.Format("%.0f", d);
	return s;
}

// The catalogue entry of group nType whose first dimension is dH.
bool VBSetMemberSection(VBracingStep& f, CVBracing* v, long k, long nType, double dH)
{
	CSteelMaterial* pSteel = f.w.m_pData->GetSteelMaterial();
	for (long i = 0; i < pSteel->GetSizeJewon(nType); ++i)
		if (const CSteelMaterialData* p = pSteel->GetMatData(nType, i); p != nullptr && p->m_dH == dH)
		{
			CSteelMaterialData row;
			row <<= *p;
			row.m_nType = nType;
			row.m_nJewon = i;
			v->SetSteelMaterialData(&row, k);
			return true;
		}
	return false;
}

// Bracings only at end supports and at the third cross member of each girder.
bool VBThirdAndEnds(long, long n, long nSupport)
{
	return nSupport == 0 || n == 3;
}

bool VBNoBracing(long, long, long)
{
	return false;
}

bool VBFiniteOutline(const CVBracing& v)
{
	for (double d : {v.m_uL1, v.m_uL2, v.m_uL4, v.m_uR2, v.m_uR4, v.m_dL1, v.m_dL4, v.m_dR1, v.m_dR4, v.m_C1,
	                 v.m_C2, v.m_C3, v.m_C4, v.m_S})
		if (!std::isfinite(d))
			return false;
	return true;
}
}  // namespace vbracing_step_cases
using namespace vbracing_step_cases;

TEST(DetVBracingTypeDlg, LabelsCountCrossBeamsAndNextPreviousStayInTheGirderPair)
{
	// Three panels a span: members 1 (end support), 2, 3, 4 (support) ...;
	// 2 is a cross beam.
	VBracingStep f(0, 3, 3, [](long, long n, long) { return n != 2; });
	ASSERT_TRUE(f.pStep->IsValid());
	const std::vector<CString> labels = f.Labels();
	ASSERT_GE(labels.size(), 6u);
	EXPECT_EQ(labels[0], "G1-G2-B1");
	EXPECT_EQ(labels[1], "G1-G2-B3");
	EXPECT_EQ(labels[2], "G1-G2-B4");
	const long nPerPair = f.Bridge()->GetGirder(0)->GetQtyVBracingOnly();
	ASSERT_GT(nPerPair, 2);
	EXPECT_EQ(labels[nPerPair], "G2-G3-B1");
	ASSERT_TRUE(f.Select("G1-G2-B3"));
	EXPECT_EQ(f.pStep->m_nGirder, 0);
	EXPECT_EQ(f.pStep->m_nVBracing, 1);
	EXPECT_EQ(f.pStep->m_nBxNumber, 3);
	CString sTitle;
	f.pStep->GetWindowText(sTitle);
	EXPECT_EQ(sTitle, "[Step 22] 시험교 - 수직브레이싱 상세입력 [G1-G2-3]");
	// A bridge without a name leaves the title as it is.
	f.Bridge()->m_sNameBridge = "";
	ASSERT_TRUE(f.Select("G1-G2-B4"));
	f.pStep->GetWindowText(sTitle);
	EXPECT_EQ(sTitle, "[Step 22] 시험교 - 수직브레이싱 상세입력 [G1-G2-3]");
	f.Bridge()->m_sNameBridge = "시험교";
	ASSERT_TRUE(f.Select("G1-G2-B3"));

	// Next moves along the pair, then leaves the step past its last bracing
	// although G2-G3 has bracings.
	f.pStep->OnButtonNext();
	EXPECT_EQ(f.pStep->m_nBxNumber, 4);
	EXPECT_EQ(f.w.m_pStd->GetCurMenuID(), 30022u);
	ASSERT_TRUE(f.Select(labels[nPerPair - 1]));
	f.pStep->OnButtonNext();
	EXPECT_NE(f.w.m_pStd->GetCurMenuID(), 30022u);

	// Previous on the pair's first bracing leaves backwards and opens the
	// cross-beam step on its first beam.
	f.w.m_pFrame->Show(30022);
	ASSERT_TRUE(f.Select("G2-G3-B1"));
	f.w.m_pStd->GetDetCrossBeamTypeDlg()->m_nCrossBeam = 5;
	f.pStep->OnButtonPrev();
	EXPECT_NE(f.w.m_pStd->GetCurMenuID(), 30022u);
	EXPECT_EQ(f.w.m_pStd->GetDetCrossBeamTypeDlg()->m_nCrossBeam, 0);
}

TEST(DetVBracingTypeDlg, APickInTheTotalViewSelectsTheBracingOnAnyGirderPair)
{
	VBracingStep f(0, 3, 3, [](long, long n, long) { return n != 2; });
	CPlateBasicIndex* pBx = f.Bridge()->GetGirder(1)->GetBxVBracingOnly(2);
	ASSERT_NE(pBx, nullptr);
	// The overview picks cross members whichever kind the step before asked for.
	ASSERT_EQ(detail_step_test::PickInOverview(*f.pStep, f.w.m_pStd.get(), pBx, BX_CROSSBEAM_VBRACING), pBx);
	EXPECT_EQ(f.pStep->SendMessage(CDetVBracingTypeDlg::kMsgPick, (WPARAM)pBx, 0), 0);
	EXPECT_EQ(f.pStep->m_nGirder, 1);
	EXPECT_EQ(f.pStep->m_nVBracing, 2);
	EXPECT_EQ(f.pStep->m_cbPosition.GetCurSel(), (int)f.Bridge()->GetGirder(0)->GetQtyVBracingOnly() + 2);
	EXPECT_EQ(f.Current(), f.Bracing(1, 2));
	// A cross beam's Bx is not a bracing: nothing changes.
	CPlateBasicIndex* pBeam = f.Bridge()->GetGirder(0)->GetBxCrossBeamOnly(0);
	ASSERT_NE(pBeam, nullptr);
	f.pStep->SendMessage(CDetVBracingTypeDlg::kMsgPick, (WPARAM)pBeam, 0);
	EXPECT_EQ(f.pStep->m_nGirder, 1);
}

TEST(DetVBracingTypeDlg, WithoutBracingsTheStepIsSkippedAndEveryHandlerDoesNothing)
{
	VBracingStep f(0, 3, 3, VBNoBracing, false);
	CDetVBracingTypeDlg* p = f.pStep;
	EXPECT_FALSE(p->IsValid());
	// The window is made even so; no handler may reach a bracing.
	p->SetParentStd(f.w.m_pStd.get());
	p->SetDataDefault();
	p->SetDataInit();
	p->SetDataSave();
	p->OnButtonRecommend();
	p->OnButtonSpliceShape();
	p->OnRadioHorizontal();
	p->OnRadioInclined();
	p->OnButtonBoltLength();
	p->OnSelchangeSlabAnchor();
	p->OnCheckSymmetric();
	p->OnButtonSameSegment();
	p->CopyToSameCrossSection();
	p->OnSelchangeSectionType(0);
	p->DrawInputDavaroView(FALSE);
	EXPECT_EQ(p->GetCurrentVBracing(), nullptr);
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
}

TEST(DetVBracingTypeDlg, SymmetricLocksTheRightHandCellsAndCopiesTheLeftOnSave)
{
	VBracingStep f;
	CVBracing* v = f.Current();
	ASSERT_NE(v, nullptr);
	f.pStep->m_bSymmetric = 1;
	f.pStep->UpdateData(FALSE);
	f.pStep->OnCheckSymmetric();
	EXPECT_TRUE(f.Grid().GetItemState(3, 10) & GVIS_READONLY);
	EXPECT_EQ(f.Grid().GetItemBkColour(3, 10), CDetVBracingTypeDlg::kReadOnly);
	EXPECT_EQ(f.Grid().GetItemBkColour(3, 2), CDetVBracingTypeDlg::kEditable);
	// Each block locks just the values a symmetric bracing takes from the
	// left: the chords' right-hand ones, the centre's C4, the second
	// diagonal's welds.
	struct Block
	{
		int nRow, nCells, nFirstLocked, nLastLocked;
	};
	for (const Block& b : {Block{3, 13, 9, 13}, Block{5, 13, 9, 13}, Block{7, 4, 4, 4}, Block{9, 4, 3, 4}})
		for (int c = 1; c <= b.nCells; ++c)
		{
			const bool bLocked = c >= b.nFirstLocked && c <= b.nLastLocked;
			EXPECT_EQ((f.Grid().GetItemState(b.nRow, c) & GVIS_READONLY) != 0, bLocked) << b.nRow << "," << c;
			EXPECT_EQ(f.Grid().GetItemBkColour(b.nRow, c),
			          bLocked ? CDetVBracingTypeDlg::kReadOnly : CDetVBracingTypeDlg::kEditable)
			    << b.nRow << "," << c;
		}
	EXPECT_EQ(f.Grid().GetTextMatrix(2, 10), "uR2");
	// A locked cell takes no edit; the save mirrors uL2 into it.
	EXPECT_FALSE(f.Grid().EditCell(3, 10, "999", true));
	f.EditCell(3, 2, "133");
	EXPECT_EQ(v->m_uL2, 133.0);
	EXPECT_EQ(v->m_uR2, 133.0);
	EXPECT_EQ(f.Grid().GetTextMatrix(3, 10), "133");
	EXPECT_EQ(v->m_C4, v->m_C3);
	EXPECT_EQ(v->m_c2LG, v->m_c1RG);

	// Off: the right-hand cells are the user's again.
	f.pStep->m_bSymmetric = 0;
	f.pStep->UpdateData(FALSE);
	f.pStep->OnCheckSymmetric();
	EXPECT_FALSE(f.Grid().GetItemState(3, 10) & GVIS_READONLY);
	f.EditCell(3, 10, "140");
	EXPECT_EQ(v->m_uR2, 140.0);
	EXPECT_EQ(v->m_uL2, 133.0);
}

// Both chord blocks read back alike: on a symmetric bracing each right-hand
// value (columns 9-13) takes its left-hand one, whatever the grid shows;
// otherwise the grid's own.
TEST(DetVBracingTypeDlg, BothChordsMirrorTheirLeftValuesOnASymmetricSave)
{
	using VB = CVBracing;
	struct Chord
	{
		int nRow;
		double VB::*left[5];
		double VB::*right[5];
	} chords[] = {
	    {3, {&VB::m_uL1, &VB::m_uL2, &VB::m_uL3, &VB::m_uL4, &VB::m_uLG}, {&VB::m_uR1, &VB::m_uR2, &VB::m_uR3, &VB::m_uR4, &VB::m_uRG}},
	    {5, {&VB::m_dL1, &VB::m_dL2, &VB::m_dL3, &VB::m_dL4, &VB::m_dLG}, {&VB::m_dR1, &VB::m_dR2, &VB::m_dR3, &VB::m_dR4, &VB::m_dRG}},
	};
	auto text = [](double d) {
		CString s;
		s.Format("%.0f", d);
		return s;
	};
	for (int bSymmetric : {1, 0})
	{
		VBracingStep f;
		CVBracing* v = f.Current();
		ASSERT_NE(v, nullptr);
		f.pStep->m_bSymmetric = bSymmetric;
		f.pStep->UpdateData(FALSE);
		f.pStep->OnCheckSymmetric();
		for (const Chord& ch : chords)
			for (int i = 0; i < 5; ++i)
			{
				f.Grid().SetTextMatrix(ch.nRow, i + 1, text(101.0 + ch.nRow * 10 + i));
				f.Grid().SetTextMatrix(ch.nRow, i + 9, text(501.0 + ch.nRow * 10 + i));
			}
		f.pStep->SetDataSave();
		for (const Chord& ch : chords)
			for (int i = 0; i < 5; ++i)
			{
				EXPECT_EQ(v->*ch.left[i], 101.0 + ch.nRow * 10 + i) << "row " << ch.nRow << " value " << i;
				EXPECT_EQ(v->*ch.right[i], bSymmetric ? v->*ch.left[i] : 501.0 + ch.nRow * 10 + i)
				    << "row " << ch.nRow << " value " << i << (bSymmetric ? " symmetric" : "");
			}
	}
}

TEST(DetVBracingTypeDlg, GridBlocksFollowTheAnchorCountTheTypeAndTheGussets)
{
	VBracingStep f(0, 3, 3, VBThirdAndEnds);
	ASSERT_TRUE(f.Select("G1-G2-B1"));
	CVBracing* v = f.Current();
	ASSERT_NE(v, nullptr);
	EXPECT_EQ(v->GetType(), 1);
	EXPECT_EQ(f.Grid().GetRowCount(), 10);
	EXPECT_EQ(f.Grid().GetColumnCount(), 15);
	EXPECT_EQ(f.Grid().GetTextMatrix(6, 0), "상현재중앙");
	EXPECT_EQ(f.Grid().GetTextMatrix(0, 0), "공통");
	// No horizontal bracing in this bridge: the gusset cells stay empty and
	// S, T, gW and sL keep their columns.
	EXPECT_EQ(f.Grid().GetTextMatrix(1, 8), "");
	EXPECT_EQ(f.Grid().GetTextMatrix(1, 9), "");
	EXPECT_EQ(f.Grid().GetTextMatrix(0, 11), "S");
	EXPECT_EQ(f.Grid().GetTextMatrix(0, 14), "sL");
	// At a support vW1G is locked; sL is locked while bolt lengths are computed.
	EXPECT_TRUE(f.Grid().GetItemState(1, 6) & GVIS_READONLY);
	CDataManage::GetGlobalOption()->SetBoltLengthAuto(FALSE);
	f.pStep->SetDataInit();
	EXPECT_FALSE(f.Grid().GetItemState(1, 14) & GVIS_READONLY);
	CDataManage::GetGlobalOption()->SetBoltLengthAuto(TRUE);
	f.pStep->SetDataInit();
	EXPECT_TRUE(f.Grid().GetItemState(1, 14) & GVIS_READONLY);

	f.pStep->m_nSlabAnchor = 2;
	f.pStep->UpdateData(FALSE);
	f.pStep->OnSelchangeSlabAnchor();
	ASSERT_EQ(f.Grid().GetRowCount(), 12);
	EXPECT_EQ(f.Grid().GetTextMatrix(10, 0), "슬래브앵커");
	EXPECT_EQ(f.Grid().GetTextMatrix(10, 1), "A1");
	EXPECT_EQ(f.Grid().GetTextMatrix(10, 2), "A2");
	EXPECT_EQ(f.Grid().GetTextMatrix(10, 3), "");
	f.pStep->m_nSlabAnchor = 0;
	f.pStep->UpdateData(FALSE);
	f.pStep->OnSelchangeSlabAnchor();
	EXPECT_EQ(f.Grid().GetRowCount(), 10);

	ASSERT_TRUE(f.Select("G1-G2-B3"));
	EXPECT_EQ(f.Current()->GetType(), 0);
	EXPECT_EQ(f.Grid().GetTextMatrix(6, 0), "하현재중앙");
	EXPECT_FALSE(f.Grid().GetItemState(1, 6) & GVIS_READONLY);
}

// With computed bolt lengths the sL cell shows the catalogue's length, and
// a save keeps what the cell shows: the steel lists read the bracing's own
// bolt length.
TEST(DetVBracingTypeDlg, AComputedBoltLengthIsStoredAsTheGridShowsIt)
{
	VBracingStep f;
	CVBracing* v = f.Current();
	ASSERT_NE(v, nullptr);
	CGlobarOption* pOpt = CDataManage::GetGlobalOption();
	const BOOL bWasAuto = pOpt->GetBoltLengthAuto();
	pOpt->SetBoltLengthAuto(TRUE);
	v->m_sL = 55.0;
	f.pStep->SetDataInit();
	// The first bracing stands at a support: the grip is the step's own,
	// with the support stiffener its gussets lap.
	const double sL = f.w.m_pData->GetSteelBolt()->GetBoltLength(v->GetBx(), 11, v->m_ZzsBoltSize,
	                                                             f.pStep->GetBoltGrip(v->GetBx(), *v));
	ASSERT_NE(sL, 55.0);
	EXPECT_EQ(f.Grid().GetTextMatrix(1, 14), VBFormatForTest(sL));
	f.EditCell(1, 1, VBFormatForTest(v->m_LH1 + 1.0));
	EXPECT_EQ(v->m_sL, std::stod((LPCTSTR)VBFormatForTest(sL)));
	// A thicker gusset plate lengthens the bolt at once, in the grid and
	// in the bracing alike.
	f.EditCell(1, 12, VBFormatForTest(v->m_T + 20.0));
	const double sLThick = f.w.m_pData->GetSteelBolt()->GetBoltLength(v->GetBx(), 11, v->m_ZzsBoltSize,
	                                                                  f.pStep->GetBoltGrip(v->GetBx(), *v));
	ASSERT_NE(sLThick, sL);
	EXPECT_EQ(f.Grid().GetTextMatrix(1, 14), VBFormatForTest(sLThick));
	EXPECT_EQ(v->m_sL, sLThick);
	pOpt->SetBoltLengthAuto(bWasAuto);
}

TEST(DetVBracingTypeDlg, BadCellTextsAreRefusedOrReadAsZero)
{
	VBracingStep f;
	CVBracing* v = f.Current();
	ASSERT_NE(v, nullptr);
	const double dLH1 = v->m_LH1;
	f.Grid().SetTextMatrix(3, 1, "77");
	f.EditCell(1, 1, "-5");
	ASSERT_EQ(AfxGetRecordedMessages().size(), 1u);
	EXPECT_EQ(v->m_LH1, dLH1);
	EXPECT_EQ(f.Grid().GetTextMatrix(1, 1), VBFormatForTest(dLH1));
	// The other cell keeps what was typed into it.
	EXPECT_EQ(f.Grid().GetTextMatrix(3, 1), "77");
	// A weld length may be negative: it asks for the computed length.
	AfxClearRecordedMessages();
	f.pStep->m_bSymmetric = 0;
	f.pStep->UpdateData(FALSE);
	f.pStep->OnCheckSymmetric();
	f.EditCell(9, 3, "-1");
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
	f.EditCell(1, 12, "abc");
	EXPECT_EQ(v->m_T, 0.0);
}

TEST(DetVBracingTypeDlg, GussetOutlinesOfAngleAndChannelChords)
{
	VBracingStep f(0, 3, 3, VBThirdAndEnds);
	ASSERT_TRUE(f.Select("G1-G2-B1"));
	CVBracing* v = f.Current();
	ASSERT_EQ(v->GetType(), 1);
	ASSERT_TRUE(VBSetMemberSection(f, v, 0, CSteelMaterialData::STEELTYPE_LSAME, 100.0));
	ASSERT_TRUE(VBSetMemberSection(f, v, 1, CSteelMaterialData::STEELTYPE_LSAME, 100.0));
	v->m_c1LG = v->m_c1RG = -1.0;
	f.pStep->CalcSpliceShape(0, 0);
	EXPECT_DOUBLE_EQ(v->m_C1, 80.0);
	EXPECT_DOUBLE_EQ(v->m_uL1, 80.0);
	EXPECT_DOUBLE_EQ(v->m_uL2, 120.0);
	EXPECT_EQ(v->m_uB, 1);
	EXPECT_EQ(v->m_uC, 80);
	EXPECT_EQ(v->m_dB, 3);
	EXPECT_DOUBLE_EQ(v->m_dL2, 80.0);
	EXPECT_DOUBLE_EQ(v->m_dLG, v->m_dL4 - 15.0);
	EXPECT_FALSE(v->m_bBoltIntervalApply);
	EXPECT_TRUE(VBFiniteOutline(*v));
	// Weld lengths asked to be computed (-1) are taken as 150.
	const double C3 = v->m_C3, dL4 = v->m_dL4, dR1 = v->m_dR1;
	v->m_c1LG = v->m_c1RG = 150.0;
	f.pStep->CalcSpliceShape(0, 0);
	EXPECT_DOUBLE_EQ(v->m_C3, C3);
	EXPECT_DOUBLE_EQ(v->m_dL4, dL4);
	EXPECT_DOUBLE_EQ(v->m_dR1, dR1);

	// A small angle chord still gets a bolt line of two bolts (one pitch),
	// never one bolt or none.
	ASSERT_TRUE(VBSetMemberSection(f, v, 0, CSteelMaterialData::STEELTYPE_LSAME, 65.0));
	f.pStep->CalcSpliceShape(0, 0);
	EXPECT_LT((std::min(v->m_uL1, v->m_uR1) + std::min(v->m_uL2, v->m_uR2)) / 80.0 - 1.0, 1.0);
	EXPECT_EQ(v->m_uB, 1);

	// A channel upper chord of height 150 sets the upper gussets from it.
	ASSERT_TRUE(VBSetMemberSection(f, v, 0, CSteelMaterialData::STEELTYPE_C, 150.0));
	f.pStep->CalcSpliceShape(0, 0);
	EXPECT_DOUBLE_EQ(v->m_uL1, 130.0);
	EXPECT_DOUBLE_EQ(v->m_uR1, 130.0);
	EXPECT_DOUBLE_EQ(v->m_uL2, 120.0);
	EXPECT_DOUBLE_EQ(v->m_uR2, 120.0);
	EXPECT_DOUBLE_EQ(v->m_C1, 150.0);

	// A general bracing: fixed bolt rows whatever the dimensions.
	ASSERT_TRUE(f.Select("G1-G2-B3"));
	CVBracing* w = f.Current();
	ASSERT_EQ(w->GetType(), 0);
	w->m_uB = 7;
	w->m_dC = 55;
	f.pStep->CalcSpliceShape(0, f.pStep->m_nVBracing);
	EXPECT_EQ(w->m_uB, 3);
	EXPECT_EQ(w->m_uC, 80);
	EXPECT_EQ(w->m_dB, 2);
	EXPECT_EQ(w->m_dC, 80);
	EXPECT_DOUBLE_EQ(w->m_uLG, w->m_uL4 - 20.0);
	EXPECT_DOUBLE_EQ(w->m_dL4, w->m_dLG + 20.0);
	EXPECT_TRUE(VBFiniteOutline(*w));
}

TEST(DetVBracingTypeDlg, ParallelConstructionLinesLeaveFiniteValuesAndNoMessage)
{
	VBracingStep f(0, 3, 3, VBThirdAndEnds);
	ASSERT_TRUE(f.Select("G1-G2-B3"));
	CVBracing* v = f.Current();
	// The lower chord's work line on the upper one: the diagonals lie
	// along the chords and every construction with them is parallel.
	const double H = f.Bridge()->GetGirder(0)->GetHeightGirderByStaAng(v->GetBx()->GetStation());
	v->m_LH2 = H - v->m_LH1;
	v->m_RH2 = H - v->m_RH1;
	f.pStep->CalcSpliceShape(0, f.pStep->m_nVBracing);
	EXPECT_TRUE(VBFiniteOutline(*v));
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
}

TEST(DetVBracingTypeDlg, DefaultsPlaceTheFrameTwiceAndImposeTheBasicSpacing)
{
	VBracingStep f(0, 3, 3, VBThirdAndEnds, false);
	CDararIzidurApp* b = f.Bridge();
	CVBracing* v = f.pStep->GetVBracingOf(0, 1);
	ASSERT_NE(v, nullptr);
	f.pStep->SetParentStd(f.w.m_pStd.get());
	ASSERT_EQ(v->m_uL3, 100.0);
	CPlateBasicIndex* pBx = v->GetBx();
	const double tw = b->GetGirder(0)->GetThickFactByStation(pBx->GetStation(), 2, 0);
	const double w1 = v->GetVStiff()->m_dWidth[1];
	CDataManage::GetGlobalOption()->SetBoltLengthAuto(FALSE);
	f.pStep->SetDataDefaultVBracing(0, 1);
	EXPECT_DOUBLE_EQ(v->m_uL3, 80.0);
	EXPECT_DOUBLE_EQ(v->m_S, tw / 2.0 + w1 - 40.0);
	EXPECT_EQ(v->m_sL, 80.0);
	EXPECT_EQ(v->m_nLevelType, 1);
	EXPECT_EQ(v->m_ZzsBoltSize, "M22");
	EXPECT_EQ(v->m_vWG, 150.0);
	EXPECT_EQ(v->m_vTG, 12.0);
	// The girder stiffeners at the bracing took the gusset-stiffener sizes.
	EXPECT_EQ(v->GetVStiff()->m_dWidth[1], 150.0);
	// Away from supports the upper chord's work line is 150 deep; at an end
	// support it is the chord's centroid (half its depth here).
	EXPECT_EQ(v->m_LH1, 150.0);
	CVBracing* pEnd = f.pStep->GetVBracingOf(0, 0);
	ASSERT_TRUE(pEnd->GetBx()->IsJijum());
	CDataManage::GetGlobalOption()->SetInstallBeamAtCenter(FALSE);
	f.pStep->SetDataDefaultVBracing(0, 0);
	const double hU = pEnd->GetBx()->GetSection()->GetBeamBaseHeight(0, 1, 1);
	EXPECT_DOUBLE_EQ(pEnd->m_LH1, hU / 2.0);
	EXPECT_DOUBLE_EQ(pEnd->m_RH1, hU / 2.0);

	// Bolt length automatic: the catalogue's length for the grip T + vTG.
	CDataManage::GetGlobalOption()->SetBoltLengthAuto(TRUE);
	f.pStep->SetDataDefaultVBracing(0, 1);
	const double sL = f.w.m_pData->GetSteelBolt()->GetBoltLength(pBx, 11, "M22", v->m_T + v->m_vTG);
	EXPECT_EQ(v->m_sL, sL);
	CDataManage::GetGlobalOption()->SetBoltLengthAuto(FALSE);

	// "기본간격" 90 on every bracing of the bridge.
	f.w.m_pFrame->Show(30022);
	f.pStep->CheckDlgButton(CDetVBracingTypeDlg::IDC_CHECK_BASIC_SPACING, 1);
	f.pStep->SetDlgItemText(CDetVBracingTypeDlg::IDC_EDIT_BASIC_SPACING, "90");
	f.pStep->OnCheckBasicSpacing();
	for (CVBracing* p : f.All())
	{
		EXPECT_EQ(p->m_uC, 90);
		EXPECT_EQ(p->m_dC, 90);
		EXPECT_EQ(p->m_uB, 3);
		EXPECT_EQ(p->m_dB, 2);
		EXPECT_TRUE(p->m_bBoltIntervalApply);
	}
	// Every later save repeats it while the box stays on.
	f.EditCell(3, 7, "70");
	EXPECT_EQ(f.Current()->m_uC, 90);
}

namespace vbracing_default_gusset_cases
{
// Everything a bracing's gussets are made of: the outline values of the
// grid, the weld lengths, the frame offset, the chord and diagonal end
// offsets, then the corners of the five plates as the drawings make them.
std::vector<double> VBGussets(CVBracing& v)
{
	std::vector<double> out = {v.m_uL1, v.m_uL2, v.m_uL3, v.m_uL4, v.m_uLG, v.m_uR1, v.m_uR2, v.m_uR3, v.m_uR4,
	                           v.m_uRG, v.m_dL1, v.m_dL2, v.m_dL3, v.m_dL4, v.m_dLG, v.m_dR1, v.m_dR2, v.m_dR3,
	                           v.m_dR4, v.m_dRG, v.m_C1,  v.m_C2,  v.m_C3,  v.m_C4,  v.m_c1LG, v.m_c1RG, v.m_c2LG,
	                           v.m_c2RG, v.m_S,  (double)v.m_uB, (double)v.m_dB};
	for (double d : v.m_dEndOffset)
		out.push_back(d);
	for (long k = CVBracing::SPLICE_LT; k <= CVBracing::SPLICE_CEN; ++k)
	{
		CPlatePieceObject piece(v.GetBx()->GetGirder(), -1, nullptr, 0, 0, 1);
		v.CreatePieceObj(&piece, FALSE, FALSE, k);
		for (long i = 0; i < piece.GetObjSize(); ++i)
		{
			out.push_back(piece.GetPoint(i).x);
			out.push_back(piece.GetPoint(i).y);
		}
	}
	return out;
}

// The values that moved by more than dTol, as "index: before -> after".
std::string VBMovedGussets(const std::vector<double>& a, const std::vector<double>& b, double dTol)
{
	if (a.size() != b.size())
		return "the plates have other corner counts";
	std::string s;
	for (size_t k = 0; k < a.size(); ++k)
		if (std::fabs(a[k] - b[k]) > dTol)
			s += " " + std::to_string(k) + ": " + std::to_string(a[k]) + " -> " + std::to_string(b[k]) + ";";
	return s;
}
}  // namespace vbracing_default_gusset_cases

TEST(DetVBracingTypeDlg, ABracingLeftAtItsDefaultsHasTheGussetsASaveOfItsGridGives)
{
	using namespace vbracing_default_gusset_cases;
	// The first visit gives every bracing its defaults.  A fresh bracing's
	// upper gusset edge (100) sets a first frame offset that the outline's
	// own edge (80) moves by 20, and the girder stiffeners take their
	// gusset-stiffener or support-stiffener width only after the first
	// outline: the gussets must still be those of the final frame.
	for (const bool bSave : {false, true})
	{
		VBracingStep f(0, 3, 3, VBThirdAndEnds);
		std::map<CVBracing*, std::vector<double>> defaults;
		for (CVBracing* v : f.All())
		{
			ASSERT_DOUBLE_EQ(v->m_uL3, 80.0);
			defaults[v] = VBGussets(*v);
		}
		long nType[2] = {0, 0};
		for (const CString& sLabel : f.Labels())
		{
			ASSERT_TRUE(f.Select(sLabel)) << (LPCTSTR)sLabel;
			CVBracing* v = f.Current();
			if (v == nullptr)
				continue;
			ASSERT_EQ(defaults.count(v), 1u) << (LPCTSTR)sLabel;
			++nType[v->GetType() != 0];
			if (bSave)
			{
				// A save of the grid as the step shows it (whole millimetres)
				// leaves the plates and the chord and diagonal ends as they were.
				f.pStep->SetDataSave();
				EXPECT_EQ(VBMovedGussets(defaults[v], VBGussets(*v), 0.5), "") << (LPCTSTR)sLabel << ", saved";
				continue;
			}
			// The outline worked out again from what the bracing holds, as
			// every save does first, is the one the defaults left.
			f.pStep->CalcSpliceShape(f.pStep->m_nGirder, f.pStep->m_nVBracing);
			f.pStep->SetGirderVStiffByBracing(v->GetBx());
			EXPECT_EQ(VBMovedGussets(defaults[v], VBGussets(*v), 1e-6), "") << (LPCTSTR)sLabel << ", worked out again";
		}
		// Bracings at the end supports (type 1) and between them (type 0).
		EXPECT_GT(nType[0], 0);
		EXPECT_GT(nType[1], 0);
	}
}

TEST(DetVBracingTypeDlg, GussetPlatesAreCutToWholeMillimetres)
{
	using namespace vbracing_default_gusset_cases;
	// The outline constructions give fractions of a millimetre; a plate is
	// cut, listed and weighed in whole millimetres, as the grid shows it.
	// Every bracing holds them so after its defaults, not only the bracings
	// whose grid was saved, and a save of the grid then moves no plate.
	VBracingStep f(0, 3, 3, VBThirdAndEnds);
	for (const CString& sLabel : f.Labels())
	{
		ASSERT_TRUE(f.Select(sLabel)) << (LPCTSTR)sLabel;
		CVBracing* v = f.Current();
		if (v == nullptr)
			continue;
		struct Plate
		{
			const char* name;
			double d;
		};
		const Plate plates[] = {{"uL1", v->m_uL1}, {"uL2", v->m_uL2}, {"uL3", v->m_uL3}, {"uL4", v->m_uL4},
		                        {"uLG", v->m_uLG}, {"uR1", v->m_uR1}, {"uR2", v->m_uR2}, {"uR3", v->m_uR3},
		                        {"uR4", v->m_uR4}, {"uRG", v->m_uRG}, {"dL1", v->m_dL1}, {"dL2", v->m_dL2},
		                        {"dL3", v->m_dL3}, {"dL4", v->m_dL4}, {"dLG", v->m_dLG}, {"dR1", v->m_dR1},
		                        {"dR2", v->m_dR2}, {"dR3", v->m_dR3}, {"dR4", v->m_dR4}, {"dRG", v->m_dRG},
		                        {"C1", v->m_C1},   {"C2", v->m_C2},   {"C3", v->m_C3},   {"C4", v->m_C4}};
		for (const Plate& p : plates)
			EXPECT_EQ(p.d, std::floor(p.d)) << (LPCTSTR)sLabel << " " << p.name << " = " << p.d;
		// The member list and the bills read the sums of two parts.
		CPlateGirderApp* pGir = v->GetBx()->GetGirder();
		for (long k = CVBracing::SPLICE_LT; k <= CVBracing::SPLICE_CEN; ++k)
			for (double d : {pGir->GetLengthVBracingGussetJewon(v->GetBx(), k),
			                 pGir->GetWidthVBracingGussetJewon(v->GetBx(), k)})
				EXPECT_EQ(d, std::floor(d)) << (LPCTSTR)sLabel << " gusset " << k;
		const std::vector<double> before = VBGussets(*v);
		f.pStep->SetDataSave();
		const std::vector<double> after = VBGussets(*v);
		// The outline values, the first 24 (the weld lengths after them are
		// not plates).
		EXPECT_EQ(VBMovedGussets(std::vector<double>(before.begin(), before.begin() + 24),
		                         std::vector<double>(after.begin(), after.begin() + 24), 0.0),
		          "")
		    << (LPCTSTR)sLabel;
	}
}

TEST(DetVBracingTypeDlg, ABasicSpacingOfZeroOrLessIsRefusedAndTheBoltsKept)
{
	VBracingStep f;
	ASSERT_NE(f.Current(), nullptr);
	f.pStep->CheckDlgButton(CDetVBracingTypeDlg::IDC_CHECK_BASIC_SPACING, 1);
	f.pStep->SetDlgItemText(CDetVBracingTypeDlg::IDC_EDIT_BASIC_SPACING, "90");
	f.pStep->OnCheckBasicSpacing();
	ASSERT_EQ(f.Current()->m_uC, 90);
	for (const char* sBad : {"0", "-75", "0.5"})
	{
		AfxClearRecordedMessages();
		f.pStep->SetDlgItemText(CDetVBracingTypeDlg::IDC_EDIT_BASIC_SPACING, sBad);
		f.pStep->OnCheckBasicSpacing();
		// A pitch of 0 would set every bolt of a chord on one spot (the
		// pitch is taken in whole millimetres: 0.5 is 0).
		ASSERT_EQ(AfxGetRecordedMessages().size(), 1u) << sBad;
		EXPECT_EQ(AfxGetRecordedMessages()[0].text, "볼트 기본간격은 0보다 커야 합니다.") << sBad;
		for (CVBracing* p : f.All())
		{
			EXPECT_EQ(p->m_uC, 90) << sBad;
			EXPECT_EQ(p->m_dC, 90) << sBad;
			EXPECT_EQ(p->m_dBoltInterval, 90.0) << sBad;
		}
		CString sShown;
		f.pStep->GetDlgItemText(CDetVBracingTypeDlg::IDC_EDIT_BASIC_SPACING, sShown);
		EXPECT_EQ(sShown, "90") << sBad;
	}
}

TEST(DetVBracingTypeDlg, SlabAnchorsShareTheUpperChordEqually)
{
	VBracingStep f;
	CVBracing* v = f.Current();
	ASSERT_NE(v, nullptr);
	f.pStep->m_nSlabAnchor = 3;
	f.pStep->UpdateData(FALSE);
	f.pStep->OnSelchangeSlabAnchor();
	const double L = v->GetLengthBeam(CVBracing::BEAM_UPPER);
	ASSERT_GT(L, 0.0);
	EXPECT_EQ(v->m_nAnchorsu, 3);
	for (int i = 0; i < 3; ++i)
		EXPECT_DOUBLE_EQ(v->m_dAnchorDis[i], L / 4.0) << i;
	EXPECT_EQ(f.Grid().GetTextMatrix(11, 3), VBFormatForTest(L / 4.0));
}

TEST(DetVBracingTypeDlg, DefaultsShareTheSlabAnchorsOverTheUpperChordTheyLeave)
{
	// The defaults move the frame (S) and the chord ends (the gusset
	// outline): the anchors are shared over the chord the bracing ends with,
	// a fresh bracing as much as one already at its defaults.
	VBracingStep f(0, 3, 3, VBThirdAndEnds, false);
	f.pStep->SetParentStd(f.w.m_pStd.get());
	CVBracing* v = f.pStep->GetVBracingOf(0, 1);
	ASSERT_NE(v, nullptr);
	ASSERT_EQ(v->m_uL3, 100.0);
	f.pStep->m_nSlabAnchor = 3;
	for (const char* sRun : {"fresh", "again"})
	{
		f.pStep->SetDataDefaultVBracing(0, 1);
		const double L = v->GetLengthBeam(CVBracing::BEAM_UPPER);
		ASSERT_GT(L, 0.0) << sRun;
		EXPECT_EQ(v->m_nAnchorsu, 3) << sRun;
		for (int i = 0; i < 3; ++i)
			EXPECT_NEAR(v->m_dAnchorDis[i], L / 4.0, 1e-9) << sRun << " " << i;
	}
}

TEST(DetVBracingTypeDlg, SlabAnchorSpacingsTypedByHandSurviveLeavingTheStep)
{
	VBracingStep f;
	CVBracing* v = f.Current();
	ASSERT_NE(v, nullptr);
	f.pStep->m_nSlabAnchor = 2;
	f.pStep->UpdateData(FALSE);
	f.pStep->OnSelchangeSlabAnchor();
	const double L = v->GetLengthBeam(CVBracing::BEAM_UPPER);
	ASSERT_GT(L, 300.0);
	f.EditCell(11, 1, "100");
	f.EditCell(11, 2, "150");
	ASSERT_EQ(v->m_dAnchorDis[0], 100.0);
	ASSERT_EQ(v->m_dAnchorDis[1], 150.0);
	// Another step and back: the typed spacings are the bracing's.
	f.w.m_pFrame->Show(30023);
	f.w.m_pFrame->Show(30022);
	ASSERT_EQ(f.Current(), v);
	EXPECT_EQ(v->m_nAnchorsu, 2);
	EXPECT_EQ(v->m_dAnchorDis[0], 100.0);
	EXPECT_EQ(v->m_dAnchorDis[1], 150.0);
	// Spacings that no longer fit the chord (longer in sum than it) are
	// shared out equally again.
	v->m_dAnchorDis[0] = v->m_dAnchorDis[1] = L;
	f.w.m_pFrame->Show(30023);
	f.w.m_pFrame->Show(30022);
	const double L2 = v->GetLengthBeam(CVBracing::BEAM_UPPER);
	EXPECT_DOUBLE_EQ(v->m_dAnchorDis[0], L2 / 3.0);
	EXPECT_DOUBLE_EQ(v->m_dAnchorDis[1], L2 / 3.0);
}

TEST(DetVBracingTypeDlg, AnchorsSharedOutAgainOnOpeningAreWhatTheGridShowsAndSaves)
{
	VBracingStep f;
	CVBracing* v = f.Current();
	ASSERT_NE(v, nullptr);
	f.pStep->m_nSlabAnchor = 2;
	f.pStep->UpdateData(FALSE);
	f.pStep->OnSelchangeSlabAnchor();
	const double L = v->GetLengthBeam(CVBracing::BEAM_UPPER);
	ASSERT_GT(L, 0.0);
	// Spacings longer in sum than the chord are shared out when the step
	// opens; the grid shows the new spacings, and the next edit of any cell
	// keeps them instead of saving the old ones back from the grid.
	v->m_dAnchorDis[0] = v->m_dAnchorDis[1] = L;
	f.w.m_pFrame->Show(30023);
	f.w.m_pFrame->Show(30022);
	ASSERT_EQ(f.Current(), v);
	const double dShared = v->GetLengthBeam(CVBracing::BEAM_UPPER) / 3.0;
	ASSERT_DOUBLE_EQ(v->m_dAnchorDis[0], dShared);
	EXPECT_EQ(f.Grid().GetTextMatrix(11, 1), VBFormatForTest(dShared));
	EXPECT_EQ(f.Grid().GetTextMatrix(11, 2), VBFormatForTest(dShared));
	f.EditCell(1, 1, VBFormatForTest(v->m_LH1));
	EXPECT_NEAR(v->m_dAnchorDis[0], dShared, 0.5);
	EXPECT_NEAR(v->m_dAnchorDis[1], dShared, 0.5);
}

TEST(DetVBracingTypeDlg, CopiesReachTheSameCrossSectionOrTheSameKind)
{
	VBracingStep f(0, 3, 3, VBThirdAndEnds);
	ASSERT_TRUE(f.Select("G1-G2-B3"));
	CVBracing* v = f.Current();
	CVBracing* target = f.Bracing(1, 1);
	ASSERT_NE(target, nullptr);
	f.EditCell(3, 4, "321");
	f.pStep->m_nSlabAnchor = 2;
	f.pStep->UpdateData(FALSE);
	f.pStep->OnSelchangeSlabAnchor();
	target->m_nAnchorsu = 4;
	for (double& d : target->m_dAnchorDis)
		d = 11.0;
	AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDYES; });
	f.Click(CDetVBracingTypeDlg::IDC_BUTTON_SAME_ALL_GIRDER);
	EXPECT_EQ(target->m_uL4, 321.0);
	EXPECT_EQ(target->m_nAnchorsu, 2);
	EXPECT_EQ(target->m_dAnchorDis[0], v->m_dAnchorDis[0]);
	// Values past the copied count stay the target's.
	EXPECT_EQ(target->m_dAnchorDis[3], 11.0);
	// The end-support bracings are untouched.
	EXPECT_NE(f.Bracing(0, 0)->m_uL4, 321.0);

	// The only general bracing of each pair is matched by the other pair's:
	// "동일구간" lists it and copies on Yes.
	CString sAsked;
	AfxSetMessageBoxHandler([&](const CString& s, const CString&, UINT) {
		sAsked = s;
		return IDYES;
	});
	f.EditCell(3, 4, "300");
	f.Click(CDetVBracingTypeDlg::IDC_BUTTON_SAME_SEGMENT);
	EXPECT_EQ(sAsked.Find("< 일반부 >\n"), 0) << (LPCTSTR)sAsked;
	EXPECT_GE(sAsked.Find("G2 - G3 : B3"), 0) << (LPCTSTR)sAsked;
	EXPECT_EQ(target->m_uL4, 300.0);
	AfxSetMessageBoxHandler(nullptr);
}

TEST(DetVBracingTypeDlg, AGirderPairWithoutAMemberOnTheCrossSectionGetsNoCopy)
{
	// The second pair has no member where the first pair's third member
	// stands: the copy to the same cross section passes it by and leaves
	// its other bracings, the end-support ones among them, as they were.
	VBracingStep f(0, 3, 3, VBThirdAndEnds);
	ASSERT_TRUE(f.Select("G1-G2-B3"));
	CPlateBasicIndex* pOther = f.pStep->GetBxOf(1, 1);
	ASSERT_NE(pOther, nullptr);
	pOther->SetMatchCol(pOther->GetMatchCol() + 100);
	std::vector<std::pair<double, long>> before;
	for (long i = 0; i < 3; ++i)
	{
		ASSERT_NE(f.Bracing(1, i), nullptr) << i;
		before.emplace_back(f.Bracing(1, i)->m_uL4, f.Bracing(1, i)->GetType());
	}
	f.EditCell(3, 4, "321");
	ASSERT_EQ(f.Current()->m_uL4, 321.0);
	AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDYES; });
	f.Click(CDetVBracingTypeDlg::IDC_BUTTON_SAME_ALL_GIRDER);
	AfxSetMessageBoxHandler(nullptr);
	for (long i = 0; i < 3; ++i)
	{
		EXPECT_EQ(f.Bracing(1, i)->m_uL4, before[(size_t)i].first) << i;
		EXPECT_EQ(f.Bracing(1, i)->GetType(), before[(size_t)i].second) << i;
	}
	EXPECT_EQ(f.Current()->m_uL4, 321.0);
}

TEST(DetVBracingTypeDlg, TheOnlyBracingOfItsKindHasNothingToCopyTo)
{
	VBracingStep f(0, 2, 3, VBThirdAndEnds);
	ASSERT_TRUE(f.Select("G1-G2-B3"));
	CString sText;
	AfxSetMessageBoxHandler([&](const CString& s, const CString&, UINT) {
		sText = s;
		return IDOK;
	});
	f.Click(CDetVBracingTypeDlg::IDC_BUTTON_SAME_SEGMENT);
	AfxSetMessageBoxHandler(nullptr);
	EXPECT_EQ(sText, "동일 구간의 같은 타입이 없읍니다.");
}

TEST(DetVBracingTypeDlg, ElevenBracingsOfAKindBreakTheListAfterTheTenth)
{
	// Three spans of four panels on three girders: 2 x 11 general bracings.
	VBracingStep f(0, 3, 4, [](long, long, long nSupport) { return nSupport != 0; });
	ASSERT_TRUE(f.Select("G1-G2-B2"));
	CString sText;
	AfxSetMessageBoxHandler([&](const CString& s, const CString&, UINT) {
		sText = s;
		return IDNO;
	});
	f.Click(CDetVBracingTypeDlg::IDC_BUTTON_SAME_SEGMENT);
	AfxSetMessageBoxHandler(nullptr);
	// The heading, then ten names before the first break of the list.
	const int nHeading = sText.Find('\n');
	const int nFirstBreak = sText.Find('\n', nHeading + 1);
	ASSERT_GT(nFirstBreak, nHeading) << (LPCTSTR)sText;
	const CString sLine = sText.Mid(nHeading + 1, nFirstBreak - nHeading - 1);
	int nNames = 0;
	for (int i = sLine.Find(':'); i >= 0; i = sLine.Find(':', i + 1))
		++nNames;
	EXPECT_EQ(nNames, 10) << (LPCTSTR)sText;
}

TEST(DetVBracingTypeDlg, LevelChordsAndTheGirderStiffenersAtTheBracing)
{
	VBracingStep f(0, 2, 3, VBThirdAndEnds);
	ASSERT_TRUE(f.Select("G1-G2-B3"));
	CVBracing* v = f.Current();
	// Girders of equal height, chord work lines deeper at the right end:
	// "수평" levels the upper chord and evens the chord distance.
	v->m_LH1 = 150.0;
	v->m_RH1 = 170.0;
	v->m_LH2 = 200.0;
	v->m_RH2 = 220.0;
	v->m_nLevelType = 1;
	f.pStep->ReadBracingOptions();
	f.pStep->SetDataInit();
	const double g0 = v->GetGiulFrameLine(TRUE);
	ASSERT_GT(std::fabs(g0), 1e-4);
	f.pStep->m_nArrange = 0;
	f.pStep->UpdateData(FALSE);
	f.pStep->OnRadioHorizontal();
	EXPECT_EQ(v->m_nLevelType, 0);
	EXPECT_NEAR(v->GetGiulFrameLine(TRUE), 0.0, 1e-9) << "slope before " << g0;
	const CDPoint P0 = v->GetPointFrame(0), P1 = v->GetPointFrame(1);
	const CDPoint P2 = v->GetPointFrame(2), P3 = v->GetPointFrame(3);
	EXPECT_NEAR(P0.y - P1.y, P2.y - P3.y, 1e-6);

	// "경사" gives the higher side the lower side's depths.
	v->m_LH1 = 120.0;
	v->m_RH1 = 180.0;
	v->m_LH2 = 210.0;
	v->m_RH2 = 230.0;
	f.pStep->m_nArrange = 1;
	f.pStep->UpdateData(FALSE);
	f.pStep->OnRadioInclined();
	EXPECT_EQ(v->m_nLevelType, 1);
	EXPECT_EQ(v->m_LH1, v->m_RH1);
	EXPECT_EQ(v->m_LH2, v->m_RH2);
	EXPECT_TRUE(v->m_LH1 == 120.0 || v->m_LH1 == 180.0);

	// Two girders: the one bracing sets both outer faces to vW1G.
	v->m_vW1G = 90.0;
	v->m_vWG = 140.0;
	f.pStep->SetGirderVStiffByBracing(v->GetBx());
	CVStiff* SL = v->GetBx()->GetSection()->GetVStiff();
	CVStiff* SR = f.pStep->GetMatchBx(v->GetBx())->GetSection()->GetVStiff();
	EXPECT_EQ(SL->m_dWidth[0], 90.0);
	EXPECT_EQ(SL->m_dWidth[1], 140.0);
	EXPECT_EQ(SR->m_dWidth[0], 140.0);
	EXPECT_EQ(SR->m_dWidth[1], 90.0);
}

TEST(DetVBracingTypeDlg, MiddlePairsSetOnlyTheFacesTowardTheBracing)
{
	VBracingStep f(0, 4, 3, VBThirdAndEnds);
	CVBracing* v = f.Bracing(1, 1);
	ASSERT_NE(v, nullptr);
	v->m_vW1G = 90.0;
	CVStiff* SL = v->GetBx()->GetSection()->GetVStiff();
	SL->m_dWidth[0] = 33.0;
	f.pStep->SetGirderVStiffByBracing(v->GetBx());
	EXPECT_EQ(SL->m_dWidth[0], 33.0);
	EXPECT_EQ(SL->m_dWidth[1], v->m_vWG);
}

TEST(DetVBracingTypeDlg, TUGirderGapsTowardABracingAwayFromSupportsAreAtLeastFifty)
{
	VBracingStep f(2, 3, 3, VBThirdAndEnds);
	ASSERT_TRUE(f.Bridge()->IsTUGir());
	CVBracing* v = f.Bracing(0, 1);
	ASSERT_NE(v, nullptr);
	ASSERT_FALSE(v->GetBx()->IsJijum());
	f.pStep->SetGirderVStiffByBracing(v->GetBx());
	CVStiff* SL = v->GetBx()->GetSection()->GetVStiff();
	CVStiff* SR = f.pStep->GetMatchBx(v->GetBx())->GetSection()->GetVStiff();
	EXPECT_GE(SL->m_dGap[2], 50.0);
	EXPECT_GE(SR->m_dGap[0], 50.0);
}

TEST(DetVBracingTypeDlg, TUGirderGapsAtASupportWithoutSupportStiffenerAreNotRaised)
{
	VBracingStep f(2, 3, 3, VBThirdAndEnds);
	ASSERT_TRUE(f.Bridge()->IsTUGir());
	CVBracing* v = f.Bracing(0, 0);
	ASSERT_NE(v, nullptr);
	CPlateBasicIndex* pBx = v->GetBx();
	ASSERT_TRUE(pBx->IsJijum());
	// The support holds no support stiffener record: the faces toward the
	// bracing take the gusset sizes, and a support keeps its gap of 0.
	pBx->SetObjLinkSeq(LK_JIJUM_STIFF, -1);
	ASSERT_EQ(pBx->GetJijumStiff(), nullptr);
	f.pStep->SetGirderVStiffByBracing(pBx);
	CVStiff* SL = pBx->GetSection()->GetVStiff();
	CVStiff* SR = f.pStep->GetMatchBx(pBx)->GetSection()->GetVStiff();
	EXPECT_EQ(SL->m_dWidth[1], v->m_vWG);
	EXPECT_EQ(SL->m_dGap[2], 0.0);
	EXPECT_EQ(SR->m_dGap[0], 0.0);
}

TEST(DetVBracingTypeDlg, DesignCheckWithoutResultsOnlyTellsSo)
{
	VBracingStep f;
	f.Click(CDetVBracingTypeDlg::IDC_BUTTON_DESIGN_CHECK);
	const auto msgs = AfxGetRecordedMessages();
	ASSERT_EQ(msgs.size(), 1u);
	EXPECT_EQ(msgs[0].text, "구조해석 Data가 없습니다.\n모델링 실행 또는 결과파일을 읽어주십시오.");
}

TEST(DetVBracingTypeDlg, ASectionGroupBeyondTheFourIsRefused)
{
	VBracingStep f;
	CVBracing* v = f.Current();
	ASSERT_NE(v, nullptr);
	const long nOld = v->GetSteelMaterialData(0)->m_nType;
	CComboBox& cb = f.pStep->m_cbSectionType[0];
	ASSERT_EQ(cb.GetCount(), 4);
	// A fifth entry would be a guard's case: the message names it.
	cb.AddString("H 형강");
	cb.SetCurSel(4);
	f.pStep->OnSelchangeSectionType(0);
	ASSERT_EQ(AfxGetRecordedMessages().size(), 1u);
	EXPECT_EQ(AfxGetRecordedMessages()[0].text, "수직브레이싱에서 사용할 수 없는 타입입니다.");
	EXPECT_EQ(v->GetSteelMaterialData(0)->m_nType, nOld);
	EXPECT_EQ(cb.GetCurSel(), (int)nOld);
	// A channel: the group default's size is listed and stored.
	cb.SetCurSel(2);
	f.pStep->OnSelchangeSectionType(0);
	EXPECT_EQ(v->GetSteelMaterialData(0)->m_nType, 2);
	EXPECT_GT(f.pStep->m_cbSectionSize[0].GetCount(), 0);
}

TEST(DetVBracingTypeDlg, ASizeChoiceBringsEveryValueOfTheCatalogueSection)
{
	VBracingStep f;
	CVBracing* v = f.Current();
	ASSERT_NE(v, nullptr);
	CSteelMaterial* pSteel = f.w.m_pStd->GetDataManage()->GetSteelMaterial();
	CComboBox& cbType = f.pStep->m_cbSectionType[2];
	cbType.SetCurSel(CSteelMaterialData::STEELTYPE_LSAME);
	f.pStep->OnSelchangeSectionType(2);
	CComboBox& cbSize = f.pStep->m_cbSectionSize[2];
	ASSERT_GT(cbSize.GetCount(), 2);
	// From the group's default to the smallest angle: the centroid and the
	// least radius of gyration (what the buckling check and the work lines
	// use) are the new section's, not the old one's.
	cbSize.SetCurSel(0);
	f.pStep->OnSelchangeSectionSize();
	const CSteelMaterialData* pEntry = pSteel->GetMatData(CSteelMaterialData::STEELTYPE_LSAME, 0);
	const CSteelMaterialData* p = v->GetSteelMaterialData(2);
	ASSERT_NE(pEntry, nullptr);
	EXPECT_EQ(p->m_nJewon, 0);
	EXPECT_EQ(p->m_dH, pEntry->m_dH);
	EXPECT_EQ(p->m_dR2, pEntry->m_dR2);
	EXPECT_EQ(p->m_dCx, pEntry->m_dCx);
	EXPECT_EQ(p->m_dCy, pEntry->m_dCy);
	EXPECT_EQ(p->m_dIu, pEntry->m_dIu);
	EXPECT_EQ(p->m_dIv, pEntry->m_dIv);
	EXPECT_EQ(p->m_dRu, pEntry->m_dRu);
	EXPECT_EQ(p->m_dRv, pEntry->m_dRv);
	EXPECT_EQ(p->m_dTanAlpha, pEntry->m_dTanAlpha);
}

TEST(DetVBracingTypeDlg, DrawingTextsFocusTheCellUnderTheirTitle)
{
	VBracingStep f;
	ASSERT_NE(f.Current(), nullptr);
	f.pStep->m_bSymmetric = 0;
	f.pStep->UpdateData(FALSE);
	f.pStep->OnCheckSymmetric();
	f.pStep->m_nSlabAnchor = 2;
	f.pStep->UpdateData(FALSE);
	f.pStep->OnSelchangeSlabAnchor();
	struct Case
	{
		const char* name;
		int row, col;
	};
	for (const Case& c : {Case{"uR3", 3, 11}, Case{"uB@uC", 3, 6}, Case{"dB@dC", 5, 6}, Case{"vHR", 1, 10},
	                      Case{"C4", 7, 4}, Case{"c2RG", 9, 4}, Case{"A2", 11, 2}, Case{"sL", 1, 14}})
	{
		EXPECT_TRUE(f.pStep->IsFocusItem(c.name)) << c.name;
		f.pStep->SetFocusItem(c.name);
		EXPECT_EQ(f.Grid().GetFocusCell(), CCellID(c.row, c.col)) << c.name;
		f.Grid().EndEdit(FALSE);
	}
	EXPECT_FALSE(f.pStep->IsFocusItem("xyz"));
}

TEST(DetVBracingTypeDlg, AllDefaultsResetEveryBracingAndInputDoneMovesOn)
{
	VBracingStep f;
	for (CVBracing* p : f.All())
		p->m_vWG = 99.0;
	f.Click(CDetVBracingTypeDlg::IDC_BUTTON_DEFAULT_ALL);
	for (CVBracing* p : f.All())
		EXPECT_EQ(p->m_vWG, 150.0);
	f.Click(CDetVBracingTypeDlg::IDC_BUTTON_INPUT_DONE);
	EXPECT_NE(f.w.m_pStd->GetCurMenuID(), 30022u);
}

namespace vbracing_gusset_cases
{
// Gussets of the horizontal bracing on every cross frame of the first span,
// laid by the layout step; every member set then turned into a bracing.
struct HBracedBridge
{
	HBracedBridge() : f(30012, {40000, 40000}, 3, 0, 2)
	{
		CGridCtrl& g = f.Grid();
		for (int r = 1; r < g.GetRowCount(); r += 2)
			for (int c = 1; c < g.GetColumnCount(); ++c)
			{
				g.SetUserImage(r, c, 1);
				g.SetTextMatrix(r + 1, c, "1");
			}
		f.pStep->OnButtonApply();
		CDararIzidurApp* b = f.Bridge();
		for (long gi = -1; gi < b->GetGirdersu(); ++gi)
		{
			CPlateBxFinder finder(b->GetGirder(gi));
			for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); p != nullptr; p = finder.GetBxNext())
				if (CSection* pSec = p->GetSection())
					pSec->SetenDetType(CSection::SECDET_VBRACING);
			b->GetGirder(gi)->SetPOSAndEachPointer();
		}
		pStep = f.w.m_pStd->GetDetVBracingTypeDlg();
		f.w.m_pFrame->Show(30022);
	}
	layout_test::StepFixture<CHBracingPositionDlg> f;
	CDetVBracingTypeDlg* pStep = nullptr;
};
}  // namespace vbracing_gusset_cases

TEST(DetVBracingTypeDlg, GussetColumnsEditTheHorizontalBracingGussetsOfBothGirders)
{
	vbracing_gusset_cases::HBracedBridge h;
	CDetVBracingTypeDlg* p = h.pStep;
	// The first bracing whose Bx has a gusset on both girders.
	bool bFound = false;
	for (int i = 0; i < p->m_cbPosition.GetCount() && !bFound; ++i)
	{
		p->m_cbPosition.SetCurSel(i);
		p->OnSelchangePosition();
		CPlateBasicIndex* pBx = p->GetCurrentBx();
		CPlateBasicIndex* pMatch = p->GetMatchBx(pBx);
		bFound = pBx != nullptr && pBx->GetHBracingGusset() != nullptr && pMatch != nullptr &&
		         pMatch->GetHBracingGusset() != nullptr;
	}
	if (!bFound)
		GTEST_SKIP() << "no cross frame with gussets on both girders";
	CHBracingGusset* pL = p->GetCurrentBx()->GetHBracingGusset();
	CHBracingGusset* pR = p->GetMatchBx(p->GetCurrentBx())->GetHBracingGusset();
	CGridCtrl& g = p->GetGrid();
	EXPECT_EQ(g.GetTextMatrix(0, 8), "vT");
	EXPECT_NE(g.GetTextMatrix(1, 8), "");
	EXPECT_FALSE(g.GetItemState(1, 8) & GVIS_READONLY);
	auto edit = [&](int c, const char* s) {
		g.SetFocusCell(1, c);
		ASSERT_TRUE(g.EditCell(1, c, s, true));
		g.EndEdit(TRUE);
	};
	edit(8, "14");
	edit(9, "333");
	edit(10, "344");
	// The thickness goes to both gussets, each height to its own.
	EXPECT_EQ(pL->m_dT, 14.0);
	EXPECT_EQ(pR->m_dT, 14.0);
	EXPECT_EQ(pL->m_dHeight, 333.0);
	EXPECT_EQ(pR->m_dHeight, 344.0);
}

TEST(DetVBracingTypeDlg, DefaultsGiveANewBracingTheDefaultSectionsAndKeepChosenOnes)
{
	VBracingStep f(0, 3, 3, VBThirdAndEnds, false);
	f.pStep->SetParentStd(f.w.m_pStd.get());
	CVBracing* v = f.pStep->GetVBracingOf(0, 1);
	ASSERT_NE(v, nullptr);
	for (long k = 0; k < 3; ++k)
		ASSERT_EQ(v->GetSteelMaterialData(k)->m_dArea, 0.0) << k;
	// A new bracing: every member the equal angle 130 x 130 x 10, the
	// default size of its section type.
	f.pStep->SetDataDefaultVBracing(0, 1);
	for (long k = 0; k < 3; ++k)
	{
		const CSteelMaterialData* p = v->GetSteelMaterialData(k);
		EXPECT_EQ(p->m_nType, CSteelMaterialData::STEELTYPE_LSAME) << k;
		EXPECT_EQ(p->m_nJewon, 32) << k;
		EXPECT_EQ(p->m_dH, 130.0) << k;
		EXPECT_EQ(p->m_dT1, 10.0) << k;
		EXPECT_GT(p->m_dArea, 0.0) << k;
	}
	EXPECT_TRUE(VBFiniteOutline(*v));
	// A chosen section is kept, and so is a member left without one.
	CVBracing* pEnd = f.pStep->GetVBracingOf(0, 0);
	ASSERT_TRUE(VBSetMemberSection(f, pEnd, 0, CSteelMaterialData::STEELTYPE_LSAME, 100.0));
	f.pStep->SetDataDefaultVBracing(0, 0);
	EXPECT_EQ(pEnd->GetSteelMaterialData(0)->m_dH, 100.0);
	EXPECT_EQ(pEnd->GetSteelMaterialData(1)->m_dArea, 0.0);
	EXPECT_EQ(pEnd->GetSteelMaterialData(2)->m_dArea, 0.0);
}

TEST(DetVBracingTypeDlg, TheOverviewShowsTheKeyPlanOnTheFirstPreview)
{
	VBracingStep f;
	detail_step_test::ExpectFirstPreviewShowsOverview(*f.pStep, f.w.m_pStd->GetTotalView());
}

// The centre gusset of a bracing whose diagonals meet on the upper chord,
// measured here from the frame: the diagonal's outer edge set 25 below the
// chord's depth, or, when its inner edge would come closer than 12.5 to the
// centre line, that inner edge held 12.5 off it.
struct VBCentreUpper
{
	double C2 = 0.0, C3 = 0.0;
	bool bAlongCentreLine = false;
};


// A direction turned a quarter clockwise and counter-clockwise, and where two
// lines (a point and a direction each) meet.
static CDPoint cw(CDPoint d) { return CDPoint(d.y, -d.x); }
static CDPoint ccw(CDPoint d) { return CDPoint(-d.y, d.x); }
static CDPoint meet(CDPoint p1, CDPoint d1, CDPoint p2, CDPoint d2)
{
	const double den = d1.x * d2.y - d1.y * d2.x;
	const double s = ((p2.x - p1.x) * d2.y - (p2.y - p1.y) * d2.x) / den;
	return p1 + d1 * s;
}

VBCentreUpper VBExpectedCentreUpper(const CVBracing& v, double hD, double cD, double hC)
{
	const double gW = v.m_dCutSize;
	const CDPoint X(1.0, 0.0), Y(0.0, 1.0), u = v.GetVectorFrame(0);
	const CDPoint J = (v.GetPointFrame(0) + v.GetPointFrame(2)) * 0.5;
	const CDPoint K = (v.GetPointFrame(1) - J).Unit();
	const CDPoint p = meet(J + cw(K) * cD, K, J + cw(u) * (hD - cD + 25.0), u);
	const CDPoint q = p + K * hC + cw(K) * gW;
	const CDPoint t = q + ccw(K) * (2.0 * gW + hD);
	const CDPoint r = meet(J, Y, t, u);
	VBCentreUpper out;
	out.C3 = std::fabs(J.x - q.x);
	out.C2 = std::fabs(J.y - (hD - cD) * u.x - r.y);
	const CDPoint inner = p + ccw(K) * hD;
	out.bAlongCentreLine = r.x - inner.x < 12.5;
	if (out.bAlongCentreLine)
	{
		const CDPoint p2 = meet(J - X * 12.5, Y, J + ccw(K) * cD, K);
		const CDPoint s1 = p2 + K * hC + cw(K) * (hD + gW);
		const CDPoint s2 = p2 + K * hC + ccw(K) * gW;
		out.C3 = std::fabs(J.x - s1.x);
		out.C2 = std::fabs(J.y - s2.y - (hD - cD));
	}
	return out;
}

TEST(DetVBracingTypeDlg, ASteepDiagonalHoldsTheCentreGussetOffTheCentreLine)
{
	VBracingStep f(0, 3, 3, VBThirdAndEnds);
	ASSERT_TRUE(f.Select("G1-G2-B1"));
	CVBracing* v = f.Current();
	ASSERT_EQ(v->GetType(), 1);
	const CSection* pSec = v->GetBx()->GetSection();
	CGlobarOption* pOpt = CDataManage::GetGlobalOption();
	const BOOL bAtCentroid = pOpt->GetInstallBeamAtCenter();
	// Diagonals on their half-depth meet the chord clear of the centre line;
	// on their centroid (an angle's lies near its back) the inner edge comes
	// too close and the gusset is built from the centre line instead.
	for (const BOOL bCentroid : {FALSE, TRUE})
	{
		pOpt->SetInstallBeamAtCenter(bCentroid);
		const double hD = pSec->GetBeamBaseHeight(2, 1, 1);
		const double cD = bCentroid ? pSec->GetBeamJewon(2, 7) : hD / 2.0;
		const double hC = v->m_c1RG >= 0.0 ? v->m_c1RG : 150.0;
		const VBCentreUpper want = VBExpectedCentreUpper(*v, hD, cD, hC);
		EXPECT_EQ(want.bAlongCentreLine, bCentroid == TRUE) << "centroid " << bCentroid;
		f.pStep->CalcSpliceShape(0, f.pStep->m_nVBracing);
		// The plate is cut to the whole millimetre nearest the construction.
		EXPECT_DOUBLE_EQ(v->m_C3, Round(want.C3, 0)) << "centroid " << bCentroid;
		EXPECT_DOUBLE_EQ(v->m_C4, v->m_C3);
		EXPECT_DOUBLE_EQ(v->m_C2, Round(want.C2, 0)) << "centroid " << bCentroid;
		// A bracing symmetric about its centre gets mirrored end gussets.
		EXPECT_NEAR(v->m_dL4, v->m_dR4, 1e-6);
		EXPECT_NEAR(v->m_dL1, v->m_dR1, 1e-6);
	}
	pOpt->SetInstallBeamAtCenter(bAtCentroid);
}

// A left end gusset measured from the frame: the diagonal's edge meets the
// vertical 25 beyond the girder stiffener, the plate runs hE along the
// diagonal with the margin gW either side; where the diagonal's other edge
// comes within 25 of the chord's line the plate is measured from there.
struct VBEndGusset
{
	double dAlong = 0.0, dAcross = 0.0;
	bool bFromChord = false;
};

VBEndGusset VBExpectedLeftEnd(const CVBracing& v, bool bUpper, double hD, double cD, double hE, double wL, double twL)
{
	const double gW = v.m_dCutSize;
	const CDPoint X(1.0, 0.0), Y(0.0, 1.0);
	const CDPoint P = v.GetPointFrame(bUpper ? 0 : 1);
	const CDPoint d = v.GetVectorFrame(2), c = v.GetVectorFrame(bUpper ? 0 : 1);
	const CDPoint O = v.GetCenterSplice(bUpper ? CVBracing::SPLICE_LT : CVBracing::SPLICE_LD);
	const CDPoint Vp = P + X * (wL - (v.m_S - twL / 2.0) + 25.0);
	// Toward the plate and away from it, seen along the diagonal.
	auto in = [&](CDPoint e) { return bUpper ? cw(e) : ccw(e); };
	auto out = [&](CDPoint e) { return bUpper ? ccw(e) : cw(e); };
	const CDPoint p = meet(P + in(d) * (bUpper ? hD - cD : cD), d, Vp, Y);
	const CDPoint q = p + d * hE + in(d) * gW;
	const CDPoint t = q + out(d) * (2.0 * gW + hD);
	VBEndGusset g;
	g.dAlong = std::fabs(t.x - O.x);
	g.dAcross = std::fabs(q.y - O.y);
	const CDPoint r = meet(P + out(d) * (bUpper ? cD : hD - cD), d, P + (bUpper ? cw(c) : ccw(c)) * (hD - cD + 25.0), c);
	const CDPoint w0 = meet(r, Y, O, c);
	if (bUpper)
		g.bFromChord = w0.y - r.y < 25.0;
	else
		g.bFromChord = meet(P + out(d) * (hD - cD), d, Vp, Y).y - w0.y < 25.0;
	if (g.bFromChord)
	{
		const CDPoint w = r + d * hE + out(d) * gW;
		g.dAlong = std::fabs(w.x - O.x);
		if (!bUpper)
			g.dAcross = std::fabs((meet(w, cw(d), p, d) + in(d) * gW).y - O.y);
	}
	return g;
}

TEST(DetVBracingTypeDlg, EndGussetsReachPastTheStiffenerAlongTheDiagonal)
{
	VBracingStep f(0, 3, 3, VBThirdAndEnds);
	// A bracing at the end support starts its diagonals at the lower chord,
	// a general one at the upper chord.
	for (const char* sLabel : {"G1-G2-B1", "G1-G2-B3"})
	{
		ASSERT_TRUE(f.Select(sLabel));
		CVBracing* v = f.Current();
		const bool bUpper = v->GetType() == 0;
		CPlateBasicIndex* pBx = v->GetBx();
		const CSection* pSec = pBx->GetSection();
		const double hD = pSec->GetBeamBaseHeight(2, 1, 1);
		const double cD = CDataManage::GetGlobalOption()->GetInstallBeamAtCenter() ? pSec->GetBeamJewon(2, 7) : hD / 2.0;
		const double hE = v->m_c1LG >= 0.0 ? v->m_c1LG : 150.0;
		const double wL = pSec->GetVStiff()->m_dWidth[1];
		const double twL = f.Bridge()->GetGirder(0)->GetThickFactByStation(pBx->GetStation(), 2, 0);
		const VBEndGusset want = VBExpectedLeftEnd(*v, bUpper, hD, cD, hE, wL, twL);
		f.pStep->CalcSpliceShape(0, f.pStep->m_nVBracing);
		// The plates are cut to the whole millimetre nearest the construction.
		if (bUpper)
		{
			EXPECT_DOUBLE_EQ(v->m_uL4, Round(want.dAlong, 0)) << sLabel;
			EXPECT_DOUBLE_EQ(v->m_uL2, Round(want.dAcross, 0)) << sLabel;
			EXPECT_NEAR(v->m_uR4, v->m_uL4, 1e-6) << sLabel;
			EXPECT_NEAR(v->m_uR2, v->m_uL2, 1e-6) << sLabel;
		}
		else
		{
			EXPECT_DOUBLE_EQ(v->m_dL4, Round(want.dAlong, 0)) << sLabel;
			EXPECT_DOUBLE_EQ(v->m_dL1, Round(want.dAcross, 0)) << sLabel;
		}
		// The end support's bracing is measured from its lower chord, the
		// general one along its diagonal.
		EXPECT_EQ(want.bFromChord, !bUpper) << sLabel;
	}
}

TEST(DetVBracingTypeDlg, UpperGussetsOfALowerStartingBracingCoverTheFlangeBeyondTheStiffener)
{
	VBracingStep f(0, 3, 3, VBThirdAndEnds);
	// At the end support the support stiffeners' faces toward the bracing
	// bound the flange overhang; elsewhere each girder's own stiffener at
	// the bracing does, its face toward the bracing: the right girder's
	// stiffener 40 mm wider than the left's shortens the upper-right
	// gusset only.
	for (const char* sLabel : {"G1-G2-B1", "G1-G2-B3"})
	{
		ASSERT_TRUE(f.Select(sLabel));
		CVBracing* v = f.Current();
		v->SetType(1);
		CPlateBasicIndex* pBx = v->GetBx();
		CPlateBasicIndex* pBxR = f.pStep->GetMatchBx(pBx);
		ASSERT_NE(pBxR, nullptr);
		const double sta = pBx->GetStation();
		CPlateGirderApp* pGirL = f.Bridge()->GetGirder(0);
		CPlateGirderApp* pGirR = f.Bridge()->GetGirder(1);
		CVStiff* pStL = pBx->GetSection()->GetVStiff();
		CVStiff* pStR = pBxR->GetSection()->GetVStiff();
		ASSERT_NE(pStL, nullptr);
		ASSERT_NE(pStR, nullptr);
		ASSERT_NE(pStL, pStR);
		pStL->m_dWidth[1] = 120.0;
		pStR->m_dWidth[0] = 160.0;
		double zL = 120.0, zR = 160.0;
		if (pBx->IsJijum())
		{
			ASSERT_NE(pBx->GetJijumStiff(), nullptr);
			ASSERT_NE(pBxR->GetJijumStiff(), nullptr);
			zL = pBx->GetJijumStiff()->m_dWidth[1];
			zR = pBxR->GetJijumStiff()->m_dWidth[0];
		}
		EXPECT_EQ(pBx->IsJijum() == TRUE, std::string(sLabel) == "G1-G2-B1");
		v->m_uLG = 30.0;
		v->m_uRG = 40.0;
		f.pStep->CalcSpliceShape(0, f.pStep->m_nVBracing);
		const double ovL = pGirL->GetWidthOnStation(sta, 1, 1) / 2.0 - pGirL->GetThickFactByStation(sta, 2, 0) / 2.0 - zL;
		const double staR = pBxR->GetStation();
		const double ovR = pGirR->GetWidthOnStation(staR, 1, 1) / 2.0 - pGirR->GetThickFactByStation(staR, 2, 0) / 2.0 - zR;
		EXPECT_NEAR(v->m_uL4, 30.0 + 20.0 + ovL, 1e-9) << sLabel;
		EXPECT_NEAR(v->m_uR4, 40.0 + 20.0 + ovR, 1e-9) << sLabel;
	}
}

TEST(DetVBracingTypeDlg, OnASkewedSupportEachGirderGivesTheFlangeOverhangAtItsOwnEnd)
{
	// Supports skewed at 60 degrees: at the end support the right girder's
	// end of the G1-G2 bracing stands some 1.4 m before the left girder's
	// station.  A shop joint of the right girder's upper flange between the
	// two (400 wide up to it, 520 beyond) must not lend the wider plate to
	// the upper-right gusset: its overhang is read at its own end.
	auto skew = [](WalkedBridge& w) {
		CDararIzidurApp* b = w.Bridge();
		const double a = 60.0 * 3.14159265358979323846 / 180.0;
		for (long j = 0; j <= b->m_nQtyJigan; ++j)
			b->m_vAngJijum[j] = CDPoint(std::cos(a), std::sin(a));
		w.m_pStd->GetCrossSectionDlg()->MakeJijumNames(b);
		w.m_pStd->GetJijumAngleDlg()->SetDataBx();
	};
	VBracingStep f(0, 3, 3, VBThirdAndEnds, true, skew);
	ASSERT_TRUE(f.Select("G1-G2-B1"));
	CVBracing* v = f.Current();
	ASSERT_EQ(v->GetType(), 1);
	CPlateBasicIndex* pBx = v->GetBx();
	CPlateGirderApp* pGirR = f.Bridge()->GetGirder(1);
	CPlateBasicIndex* pBxR = pBx->GetBxMatchByCrossBeam(pGirR, 0);
	ASSERT_NE(pBxR, nullptr);
	const double staL = pBx->GetStation(), staR = pBxR->GetStation();
	ASSERT_GT(staL - staR, 1000.0);

	CPlateBasicIndex joint;
	joint.SetStation((staL + staR) / 2.0);
	joint.SetAngle(CDPoint(0, 1));
	joint.AddFlag(BX_UPPERFLANGE);
	pGirR->InsertBx(&joint);
	pGirR->MakeFactChain(2, 0);
	pGirR->SetLKPOS(0);
	pGirR->GetFactChain(0, 0)->m_dWidth = 400.0;
	pGirR->GetFactChain(0, 1)->m_dWidth = 520.0;
	pGirR->SetPOSAndEachPointer();
	ASSERT_DOUBLE_EQ(pGirR->GetWidthOnStation(staR, 1, 1), 400.0);
	ASSERT_DOUBLE_EQ(pGirR->GetWidthOnStation(staL, 1, 1), 520.0);

	f.pStep->CalcSpliceShape(0, f.pStep->m_nVBracing);
	const double twR = pGirR->GetThickFactByStation(staR, 2, 0);
	const CVStiff* pStiffR = pBxR->IsJijum() ? pBxR->GetJijumStiff() : v->GetVStiff();
	const double zR = pStiffR != nullptr ? pStiffR->m_dWidth[pBxR->IsJijum() ? 0 : 1] : 0.0;
	// uR4 = uRG + 20 + (W/2 - tw/2 - z), all of the right girder at its end.
	EXPECT_DOUBLE_EQ(v->m_uR4, Round(v->m_uRG + 20.0 + 400.0 / 2.0 - twR / 2.0 - zR, 0));
}

// At a support the gusset of a bracing laps the support stiffener, not a
// stiffener of the gusset-stiffener thickness vTG: its bolts grip the
// gusset plate and the thicker of the two support stiffeners' faces toward
// the bracing, by the button, in the grid with computed lengths and on a
// save alike.  Away from supports the grip stays T + vTG.
TEST(DetVBracingTypeDlg, BoltsAtASupportGripTheSupportStiffener)
{
	VBracingStep f(0, 3, 3, VBThirdAndEnds);
	CGlobarOption* pOpt = CDataManage::GetGlobalOption();
	const BOOL bWasAuto = pOpt->GetBoltLengthAuto();
	const CSteelBolt* pBolt = f.w.m_pData->GetSteelBolt();
	ASSERT_TRUE(f.Select("G1-G2-B1"));
	CVBracing* v = f.Current();
	ASSERT_NE(v, nullptr);
	CPlateBasicIndex* pBx = v->GetBx();
	ASSERT_TRUE(pBx->IsJijum());
	CVStiff* pJ = pBx->GetJijumStiff();
	CVStiff* pJR = f.pStep->GetMatchBx(pBx)->GetJijumStiff();
	ASSERT_NE(pJ, nullptr);
	ASSERT_NE(pJR, nullptr);
	v->m_T = 15.0;
	v->m_vTG = 12.0;
	pJ->m_dThick[1] = 22.0;
	pJR->m_dThick[0] = 26.0;
	const double sLSupport = pBolt->GetBoltLength(pBx, 11, v->m_ZzsBoltSize, 15.0 + 26.0);
	ASSERT_NE(sLSupport, pBolt->GetBoltLength(pBx, 11, v->m_ZzsBoltSize, 15.0 + 12.0));

	pOpt->SetBoltLengthAuto(FALSE);
	f.pStep->OnButtonBoltLength();
	EXPECT_EQ(v->m_sL, sLSupport);
	// The girder stiffeners toward the bracing are the support stiffeners.
	EXPECT_EQ(pBx->GetSection()->GetVStiff()->m_dThick[1], 22.0);

	pOpt->SetBoltLengthAuto(TRUE);
	v->m_sL = 55.0;
	f.pStep->SetDataInit();
	EXPECT_EQ(f.Grid().GetTextMatrix(1, 14), VBFormatForTest(sLSupport));
	f.EditCell(1, 1, VBFormatForTest(v->m_LH1 + 1.0));
	EXPECT_EQ(v->m_sL, sLSupport);
	f.pStep->SetDataDefaultVBracing(0, 0);
	EXPECT_EQ(v->m_sL, pBolt->GetBoltLength(pBx, 11, v->m_ZzsBoltSize, v->m_T + 26.0));

	// A general bracing keeps the gusset-stiffener grip.
	ASSERT_TRUE(f.Select("G1-G2-B3"));
	CVBracing* g = f.Current();
	ASSERT_FALSE(g->GetBx()->IsJijum());
	pOpt->SetBoltLengthAuto(FALSE);
	f.pStep->OnButtonBoltLength();
	EXPECT_EQ(g->m_sL, pBolt->GetBoltLength(g->GetBx(), 11, g->m_ZzsBoltSize, g->m_T + g->m_vTG));
	pOpt->SetBoltLengthAuto(bWasAuto);
}
