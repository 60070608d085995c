// The segment tools of the horizontal-stiffener step: stepping a boundary
// from Bx to Bx or a value up and down, symmetry about the girder middle,
// column insert and delete keeping the lengths, re-expressing the lengths
// for another measuring base, and the minimum-length proposal.  They change
// the grid only; the model follows on Apply.
#include "Entravo/detail/DetHStiffJewonDlg.h"

#include "Entravo/detail/DialogData.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include <Trasso/LineInfo.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace HStiffSegmentTools
{
const char* const kSymAsk = "기존의 데이터가 삭제 됩니다. 계속하시겠습니까";
const char* const kSymCaption = "복부판 수평보강재 위치";
// A plain stiffener end of width 0 is taken as 10 mm.
constexpr double kDefaultEndWidth = 10.0;
constexpr double kMinLengthAdd = 10.0;
constexpr long kWidthStep = 10, kThickStep = 2;

long Limited(long n, long nMax)
{
	if (n < 1)
		return 0;
	return n > nMax ? nMax : n;
}
}  // namespace HStiffSegmentTools
using namespace HStiffSegmentTools;

void CDetHStiffJewonDlg::StepFocusedCell(int nDir)
{
	CDararIzidurApp* pBridge = Bridge();
	const CCellID cell = m_Grid.GetFocusCell();
	if (pBridge == nullptr || cell.row < 1 || cell.col < 1)
		return;
	const int c = cell.col;
	const long nFocusG = (cell.row - 1) / kRowsPerGirder;
	const int k = (cell.row - 1) % kRowsPerGirder;
	UpdateDataIfCreated(*this, TRUE);
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		if (!m_bSameSegments && g != nFocusG)
			continue;
		const int r = kRowsPerGirder * (int)g + 1 + k;
		const CString sCell = m_Grid.GetTextMatrix(r, c);
		const long n = std::atol((LPCTSTR)sCell);
		CString s;
		switch (k)
		{
		case kRowUpper:
		case kRowLower:
			if (!sCell.IsEmpty())
			{
				// Below 1 the count becomes 0, above 2 it stays 3.
				const long m = n + nDir;
				s.Format("%ld", m < 1 ? 0L : (m > 2 ? 3L : m));
				m_Grid.SetTextMatrix(r, c, s);
			}
			break;
		case kRowW:
		case kRowT:
			if (!sCell.IsEmpty())
			{
				s.Format("%ld", Limited(n + (k == kRowW ? kWidthStep : kThickStep) * nDir, 1L << 30));
				m_Grid.SetTextMatrix(r, c, s);
			}
			break;
		case kRowLength:
		{
			if (c >= m_Grid.GetValidCol(r, 0))
				break;
			const double x = GetEndStation(r, c), y = GetEndStation(r, c + 1);
			if (x == y)
				break;
			CPlateGirderApp* pGir = pBridge->GetGirder(g);
			CPlateBxFinder finder(pGir);
			std::vector<CPlateBasicIndex*> ends;
			for (CPlateBasicIndex* p = finder.GetBxFirst(kPanelEnd); p != nullptr; p = finder.GetBxNext())
				ends.push_back(p);
			for (size_t i = 0; i + 1 < ends.size(); ++i)
			{
				if ((ends[i]->GetStation() + ends[i + 1]->GetStation()) / 2 <= x)
					continue;
				CPlateBasicIndex* pNew = nDir < 0 ? (i > 0 ? ends[i - 1] : nullptr) : ends[i + 1];
				// The boundary stays between its neighbours: stepped onto the
				// end of the segment before it (or of the one after it) that
				// segment would have no length, one more step a negative one.
				const double xPrev = c > 1 ? GetEndStation(r, c - 1) : LengthToStation(g, 0.0);
				if (pNew != nullptr && pNew->GetStation() > xPrev + 0.5 && pNew->GetStation() < y - 0.5)
				{
					SetStationToCell(r, c, pNew->GetStation());
					SetStationToCell(r, c + 1, y);
				}
				break;
			}
			break;
		}
		default:
			break;
		}
	}
	if (m_Grid.GetSafeHwnd() != nullptr)
	{
		m_Grid.Invalidate();
		m_Grid.SetFocus();
	}
}

std::vector<double> CDetHStiffJewonDlg::SymmetricStations(long nG) const
{
	CPlateGirderApp* pGir = Bridge()->GetGirder(nG);
	const int r0 = kRowsPerGirder * (int)nG + 1;
	const double dStt = pGir->GetSSS(OFF_STT_GIRDER), dEnd = pGir->GetSSS(OFF_END_GIRDER);
	const double m = (dStt + dEnd) / 2;
	std::vector<double> v{dStt};
	size_t nAt = 1;
	for (int c = 1; c < m_Grid.GetColumnCount(); ++c)
	{
		const double x = GetEndStation(r0, c);
		const CPlateBasicIndex* p1 = pGir->GetBxByStationDir(x, 0, kPanelStart);
		if (p1 == nullptr)
			break;
		const double s1 = p1->GetStation();
		const CPlateBasicIndex* p2 = pGir->GetBxByStationDir(2 * m - s1, 0, kPanelStart);
		const double s2 = p2 != nullptr ? p2->GetStation() : s1;
		if (s1 == s2)
		{
			v.insert(v.begin() + (long)nAt, s1);
			break;
		}
		if (s2 < s1)
			break;
		v.insert(v.begin() + (long)nAt, s2);
		v.insert(v.begin() + (long)nAt, s1);
		++nAt;
	}
	v.push_back(dEnd);
	return v;
}

void CDetHStiffJewonDlg::OnButtonSymmetry()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	UpdateDataIfCreated(*this, TRUE);
	if (m_Grid.GetColumnCount() <= 2)
		return;
	if (AfxMessageBoxCaption(kSymAsk, kSymCaption, MB_OKCANCEL | MB_ICONWARNING) != IDOK)
		return;
	const long nFocusG = std::max(0, (m_Grid.GetFocusCell().row - 1) / kRowsPerGirder);
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		if (!m_bSameSegments && g != nFocusG)
			continue;
		const std::vector<double> v = SymmetricStations(g);
		const int n = (int)v.size();
		if (m_Grid.GetColumnCount() < n)
			SetGridFrame(n);
		const int r0 = kRowsPerGirder * (int)g + 1;
		int M = n - 1;
		for (int j = 1; j <= n - 1; ++j, --M)
		{
			SetStationToCell(r0, j, v[(size_t)j]);
			if (j < M)
				for (int k = 1; k < kRowsPerGirder; ++k)
					m_Grid.SetTextMatrix(r0 + k, M, m_Grid.GetTextMatrix(r0 + k, j));
		}
		for (int c = n; c < m_Grid.GetColumnCount(); ++c)
			for (int k = 0; k < kRowsPerGirder; ++k)
				m_Grid.SetTextMatrix(r0 + k, c, "");
	}
	if (m_Grid.GetSafeHwnd() != nullptr)
	{
		m_Grid.Invalidate();
		m_Grid.SetFocus();
	}
}

void CDetHStiffJewonDlg::OnColumnInserted(int nCol)
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr || nCol < 1 || nCol >= m_Grid.GetColumnCount())
		return;
	// A column added after the last one splits nothing; it still gets the
	// frame, so that the last length is the locked one again.
	for (long g = 0; g < pBridge->GetGirdersu() && nCol + 1 < m_Grid.GetColumnCount(); ++g)
		for (int k = 0; k < kRowsPerGirder; ++k)
		{
			const int r = kRowsPerGirder * (int)g + 1 + k;
			CString s = m_Grid.GetTextMatrix(r, nCol + 1);
			if (k == kRowLength && !s.IsEmpty())
				s.Format("%.lf", m_Grid.GetTextMatrixDouble(r, nCol + 1) / 2);
			m_Grid.SetTextMatrix(r, nCol, s);
			m_Grid.SetTextMatrix(r, nCol + 1, s);
		}
	SetGridFrame(m_Grid.GetColumnCount());
}

void CDetHStiffJewonDlg::OnBeforeColumnDelete(int nCol)
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr || nCol < 1 || nCol >= m_Grid.GetColumnCount() - 1)
		return;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		const int r = kRowsPerGirder * (int)g + 1;
		// A girder whose segments end before the deleted column keeps its
		// empty cells: a 0 there would read as one more segment.
		if (m_Grid.GetTextMatrix(r, nCol).IsEmpty() && m_Grid.GetTextMatrix(r, nCol + 1).IsEmpty())
			continue;
		if (m_Grid.GetTextMatrix(r, nCol + 1).IsEmpty())
		{
			// The deleted column holds the girder's last segment: its length
			// goes to the segment before it; a girder's only segment moves
			// whole into the next column, so that no girder loses its values.
			if (nCol > 1)
			{
				CString s;
				s.Format("%.lf", m_Grid.GetTextMatrixDouble(r, nCol - 1) + m_Grid.GetTextMatrixDouble(r, nCol));
				m_Grid.SetTextMatrix(r, nCol - 1, s);
			}
			else
				for (int k = 0; k < kRowsPerGirder; ++k)
					m_Grid.SetTextMatrix(r + k, nCol + 1, m_Grid.GetTextMatrix(r + k, nCol));
			continue;
		}
		CString s;
		s.Format("%.lf", m_Grid.GetTextMatrixDouble(r, nCol) + m_Grid.GetTextMatrixDouble(r, nCol + 1));
		m_Grid.SetTextMatrix(r, nCol + 1, s);
	}
}

void CDetHStiffJewonDlg::OnAfterColumnDelete()
{
	SetGridFrame(m_Grid.GetColumnCount());
}

void CDetHStiffJewonDlg::OnGridInsertCol(NMHDR* pNotifyStruct, LRESULT*)
{
	const auto* pGV = reinterpret_cast<const NM_GRIDVIEW*>(pNotifyStruct);
	if (pGV != nullptr)
		OnColumnInserted(pGV->iColumn);
}

void CDetHStiffJewonDlg::OnGridBeforeDeleteCol(NMHDR* pNotifyStruct, LRESULT*)
{
	const auto* pGV = reinterpret_cast<const NM_GRIDVIEW*>(pNotifyStruct);
	if (pGV != nullptr)
		OnBeforeColumnDelete(pGV->iColumn);
}

void CDetHStiffJewonDlg::OnGridAfterDeleteCol(NMHDR*, LRESULT*)
{
	OnAfterColumnDelete();
}

void CDetHStiffJewonDlg::OnChangeMeasureBase()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr || m_bShowing)
		return;
	// The base and the distance the grid's lengths were written with: the
	// members, read from the controls only below.  The edit already holds
	// the distance just typed; taken as the old one, the lengths would stay
	// and the segment ends would move to the new line.
	const int nOldBase = m_nMeasureBase;
	const double dOldDistance = Distance();
	// The segment ends under the old base, kept as stations.
	std::vector<std::vector<double>> stations((size_t)pBridge->GetGirdersu());
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		const int r0 = kRowsPerGirder * (int)g + 1;
		const int nValid = m_Grid.GetValidCol(r0, 1);
		const double dStt = pGir->GetSSS(OFF_STT_GIRDER);
		double dSum = 0.0;
		for (int c = 1; c <= nValid; ++c)
		{
			dSum += m_Grid.GetTextMatrixDouble(r0, c);
			double s = pGir->GetSSS(OFF_END_GIRDER);
			if (c < nValid)
			{
				const CLineInfo* pLine = pGir->GetLine();
				s = nOldBase == 1 && pLine != nullptr ? pLine->GetStationByDisLength(dStt, dSum, dOldDistance)
				                                      : pGir->GetStationByActLength(dStt, dSum, 0.0);
			}
			stations[(size_t)g].push_back(s);
		}
	}
	UpdateDataIfCreated(*this, TRUE);
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		const int r0 = kRowsPerGirder * (int)g + 1;
		for (size_t c = 0; c < stations[(size_t)g].size(); ++c)
			SetStationToCell(r0, (int)c + 1, stations[(size_t)g][c]);
	}
	InvalidateIfCreated(m_Grid);
}

void CDetHStiffJewonDlg::OnButtonMinLength()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	// W of the focused column's segment (of the focused girder); the first
	// girder's first segment without a focus.
	const CCellID cell = m_Grid.GetFocusCell();
	const int nCol = cell.col >= 1 ? cell.col : 1;
	const int r0 = cell.row >= 1 ? cell.row - (cell.row - 1) % kRowsPerGirder : 1;
	const double w = m_Grid.GetTextMatrixDouble(r0 + kRowW, nCol);
	const CPlateSangSeDo* pSangse = pBridge->GetGirder(-1)->GetSangse();
	double D = pSangse != nullptr ? pSangse->m_dHStiffDetail[1] : 0.0;
	if (D == 0.0)
		D = kDefaultEndWidth;
	m_sMinLength.Format("%g", 2 * (w - D) + kMinLengthAdd);
	ShowMembers();
}
