#pragma once
// The walked bridge of the bridge steps (its default 2 spans of 49,450 and
// 5 girders unless told) opened at the girder layout steps.
#include "Entravo/bridge/tests/WalkedBridge.h"

#include "Entravo/layout/CrossBeamPositionDlg.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace layout_test
{
inline std::vector<std::string> GridRow(CGridCtrl& g, int r)
{
	std::vector<std::string> v;
	for (int c = 1; c < g.GetColumnCount(); ++c)
		v.push_back((LPCTSTR)g.GetTextMatrix(r, c));
	return v;
}

inline std::vector<CPlateBasicIndex*> BxOf(CPlateGirderApp* pGir, uint64_t flag)
{
	std::vector<CPlateBasicIndex*> v;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* p = finder.GetBxFirst(flag); p != nullptr; p = finder.GetBxNext())
		v.push_back(p);
	return v;
}

// A person's edit of one cell: the grid keeps the old text and tells the step.
inline void EditCell(CGridCtrl& g, int r, int c, const char* text)
{
	g.SetFocusCell(r, c);
	ASSERT_TRUE(g.EditCell(r, c, text, true));
	g.EndEdit(TRUE);
}

inline CCrossBeamPositionDlg* CrossStep(WalkedBridge& w)
{
	return static_cast<CCrossBeamPositionDlg*>(w.m_pStd->GetDlgOfIDD(CCrossBeamPositionDlg::IDD));
}
}  // namespace layout_test
