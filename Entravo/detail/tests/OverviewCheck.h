#pragma once
// The overview window ("전체보기 (Ctrl-G)") of a detail step, checked as a
// user sees it on the step's first preview, and its double click.
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepControls.h"
#include "Entravo/framework/TotalViewDlg.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace detail_step_test
{
// A fresh step with the overview switched on shows its key plan in the
// overview window on the first preview: the window exists before it is drawn
// into, and on screen the drawn window differs from the same window emptied.
template <class Step>
void ExpectFirstPreviewShowsOverview(Step& step, CTotalViewDlg* pTotal)
{
	ASSERT_NE(pTotal, nullptr);
	ASSERT_EQ(pTotal->GetSafeHwnd(), nullptr);
	CDavaro dom;
	step.SetView(nullptr, &dom);
	step.m_bTotalView = 1;
	step.DrawInputDavaroView(TRUE);
	ASSERT_NE(pTotal->GetSafeHwnd(), nullptr);
	EXPECT_TRUE(pTotal->GetSafeHwnd()->isVisible());
	ASSERT_NE(pTotal->GetDavaro(), nullptr);
	EXPECT_GT(pTotal->GetDavaro()->GetEttCount(), 0);
	const QImage drawn = pTotal->GetSafeHwnd()->grab().toImage();
	pTotal->ClearDavaro();
	const QImage empty = pTotal->GetSafeHwnd()->grab().toImage();
	ASSERT_EQ(drawn.size(), empty.size());
	int nDiffer = 0;
	for (int y = 0; y < drawn.height(); ++y)
		for (int x = 0; x < drawn.width(); ++x)
			nDiffer += drawn.pixel(x, y) != empty.pixel(x, y) ? 1 : 0;
	EXPECT_GE(nDiffer, 50);
	step.SetView(nullptr, nullptr);
}

// The step's whole-view box set after the field splice step had the overview
// pick splices: the overview now picks Bx of dwKind, and the Bx it finds for
// a double click on pTarget's point of its girder is returned (the caller
// hands it to the step as the overview does).
template <class Step>
CPlateBasicIndex* PickInOverview(Step& step, CGeneralBaseStd* pStd, CPlateBasicIndex* pTarget, uint64_t dwKind)
{
	CTotalViewDlg* pTotal = pStd != nullptr ? pStd->GetTotalView() : nullptr;
	EXPECT_NE(pTotal, nullptr);
	EXPECT_NE(pTarget, nullptr);
	if (pTotal == nullptr || pTarget == nullptr || pTarget->GetGirder() == nullptr)
		return nullptr;
	pTotal->m_dwBxFilter = BX_SPLICE;
	step.CheckDlgButton(IDC_CHECK_TOTALVIEW, 1);
	step.SendMessage(WM_COMMAND, MAKELONG(IDC_CHECK_TOTALVIEW, BN_CLICKED), 0);
	EXPECT_EQ(pTotal->m_dwBxFilter, dwKind);
	const CDPoint pt = pTarget->GetGirder()->GetXyGirderDis(pTarget->GetStation());
	return pStd->GetBridge()->GetBxOnNearByPoint(pt, pTotal->m_dwBxFilter, 0);
}
} // namespace detail_step_test
