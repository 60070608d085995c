#pragma once
// The walked bridge (its spans and girders) with cross members at every
// support and between, each member set a cross beam (nVBracingAt > 0 turns
// girder 1's cross member of that 1-based number into a vertical bracing),
// opened on the cross-beam detail step.
#include "Entravo/bridge/tests/WalkedBridge.h"

#include "Entravo/detail/DetCrossBeamTypeDlg.h"
#include "Entravo/layout/tests/LayoutFixture.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <XvGrid/GridCtrl.h>
#include <mfc/AfxMessage.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace crossbeam_step_test
{
struct CrossBeamStep
{
	explicit CrossBeamStep(long nBridgeType = 0, long nGirders = 0, long nDiv = 3, long nVBracingAt = 0, bool bCross = true)
	    : w(nBridgeType, nGirders)
	{
		if (bCross)
			AddCrossMembers(nDiv, nVBracingAt);
		Bridge()->m_sNameBridge = "시험교";
		pStep = w.m_pStd->GetDetCrossBeamTypeDlg();
		w.m_pFrame->Show(30021);
		AfxClearRecordedMessages();
	}
	CDararIzidurApp* Bridge() { return w.Bridge(); }
	void AddCrossMembers(long nDiv, long nVBracingAt)
	{
		CDararIzidurApp* b = Bridge();
		layout_test::AddCrossMembersEvenly(b, nDiv);
		for (long g = -1; g < b->GetGirdersu(); ++g)
		{
			CPlateGirderApp* pGir = b->GetGirder(g);
			CPlateBxFinder finder(pGir);
			long n = 0;
			for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); p != nullptr; p = finder.GetBxNext())
			{
				++n;
				CSection* pSec = p->GetSection();
				if (pSec == nullptr)
					continue;
				long nType = CSection::SECTION_C;
				for (long k = 0; k <= b->m_nQtyJigan; ++k)
					if (std::fabs(p->GetStation() - pGir->GetStationOnJijum(k)) < 1.0)
						nType = k == 0 || k == b->m_nQtyJigan ? CSection::SECTION_A : CSection::SECTION_P;
				pSec->SetenType(nType);
				pSec->SetenDetType(g == 0 && n == nVBracingAt ? CSection::SECDET_VBRACING : CSection::SECDET_CROSSBEAM);
			}
			pGir->SetPOSAndEachPointer();
		}
	}
	CGridCtrl& Grid() { return pStep->GetGrid(); }
	CGridCtrl& Option() { return pStep->GetGridOption(); }
	CPlateCrossBeam* Beam() { return pStep->GetCrossBeam(); }
	// A person's edit of one cell: the grid keeps the old text and tells the step.
	static void EditCell(CGridCtrl& g, int r, int c, const char* text)
	{
		g.SetFocusCell(r, c);
		ASSERT_TRUE(g.EditCell(r, c, text, true));
		g.EndEdit(TRUE);
	}
	// The option grid's list cells get their choices on the click that
	// opens them.
	void EditOption(int r, int c, const char* text)
	{
		Option().SetFocusCell(r, c);
		pStep->SetOptionGridChoices();
		EditCell(Option(), r, c, text);
	}
	std::vector<std::string> Row(CGridCtrl& g, int r)
	{
		std::vector<std::string> v;
		for (int c = 1; c < g.GetColumnCount(); ++c)
			v.push_back((LPCTSTR)g.GetTextMatrix(r, c));
		return v;
	}
	std::vector<CPlateCrossBeam*> AllBeams()
	{
		std::vector<CPlateCrossBeam*> v;
		for (long i = 0; i + 1 < Bridge()->GetGirdersu(); ++i)
		{
			CPlateGirderApp* pGir = Bridge()->GetGirder(i);
			for (long j = 0; j < pGir->GetQtyCrossBeamOnly(); ++j)
				if (CSection* pSec = pGir->GetBxCrossBeamOnly(j)->GetSection())
					v.push_back(pSec->GetCrossBeam());
		}
		return v;
	}
	void Click(UINT nID) { pStep->SendMessage(WM_COMMAND, MAKELONG(nID, BN_CLICKED), 0); }
	// Clicks nID answering "yes" to the question it asks; the question.
	CString ClickAnsweringYes(UINT nID)
	{
		CString sAsked;
		AfxSetMessageBoxHandler([&sAsked](const CString& s, const CString&, UINT) {
			sAsked = s;
			return IDYES;
		});
		Click(nID);
		AfxSetMessageBoxHandler(nullptr);
		return sAsked;
	}
	WalkedBridge w;
	CDetCrossBeamTypeDlg* pStep = nullptr;
};
}  // namespace crossbeam_step_test
