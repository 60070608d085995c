// "3.3 하중산정" of a deck designed on its frame model: the figure of the
// model and the table of the loads its first case puts on the elements.

#include "VelmoOutCalc/deck/XLDesignFloor.h"

#include <Davaro/Davaro.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/ForceDiagram.h>
#include <Tabwerk/XLControl.h>

#include <cmath>

namespace
{
CString Fmt(const char* szFormat, double d)
{
	CString s;
	s.Format(szFormat, d);
	return s;
}

CString Cell(const char* szCol, long nRow)
{
	CString s;
	s.Format("%s%ld", szCol, nRow);
	return s;
}
}  // namespace

void CXLDesignFloor::DrawLoadCaseFigure(CDavaro* pOut, CFEMManage* pModel, int nCase) const
{
	CForceDiagram diagram(pModel);
	diagram.SetScaleDim(0.1);
	diagram.SetTextHeight(3);
	diagram.DrawFrameModel(1, 0, 1);
	diagram.DrawLoadCase(nCase, 0, 1, 0.02, 0, 1, 0);
	*pOut << diagram;
}

long CXLDesignFloor::WriteFemLoadTable(CFEMManage* pModel, int nCase, long nFirst, BOOL bPoint)
{
	long nRow = nFirst;
	long nLabel = 0;
	for (long e = 0; nCase >= 0 && e < pModel->GetElementSize(); ++e)
	{
		// An element without a load record for the case carries none of its
		// loads: it gets no row and the table goes on.
		const CLoadForce* pLoad = pModel->GetElement((WORD)e)->GetLoadForce(nCase);
		if (pLoad == nullptr)
			continue;
		const int nLoads = bPoint ? pLoad->GetPointForceSize() : pLoad->GetTrapForceSize();
		for (int i = 0; i < nLoads; ++i)
		{
			if (nLabel > 0)
				m_pXL->InsertCopyRowLine(nRow - 1, nRow - 1, nRow);
			CString strLabel;
			strLabel.Format(bPoint ? "P%d" : "W%d", (int)++nLabel);
			m_pXL->SetXL(Cell("D", nRow), strLabel, 0);
			m_pXL->SetXL(Cell("G", nRow), Fmt("%.0f", (double)(e + 1)), 0);
			if (bPoint)
			{
				const CLoadForcePoint* p = pLoad->GetPointForce(i);
				m_pXL->SetXL(Cell("J", nRow), Fmt("%.3f", p->m_dDist), 0);
				m_pXL->SetXL(Cell("N", nRow), Fmt("%.3f", -p->m_vForce.z), 0);
			}
			else
			{
				const CLoadForceTrap* p = pLoad->GetTrapForce(i);
				m_pXL->SetXL(Cell("J", nRow), Fmt("%.3f", p->m_dDistStt), 0);
				m_pXL->SetXL(Cell("N", nRow), Fmt("%.3f", -p->m_vForceStt.z), 0);
				m_pXL->SetXL(Cell("R", nRow), Fmt("%.3f", p->m_dDistEnd), 0);
				m_pXL->SetXL(Cell("V", nRow), Fmt("%.3f", -p->m_vForceEnd.z), 0);
			}
			++nRow;
		}
	}
	const long nLast = nLabel > 0 ? nRow - 1 : nFirst;
	m_pXL->CellOutLine(Cell("D", nFirst - 2), Cell("AC", nFirst - 1), 1, 1, 2);
	m_pXL->CellOutLine(Cell("D", nFirst - 2), Cell("AC", nLast), 1, 1, 3);
	return nLast + 1;
}

void CXLDesignFloor::WriteFemLoadCalc()
{
	CFEMManage* pModel = GetSolvedDeckModel();
	if (m_pXL == nullptr || pModel == nullptr)
		return;
	// The model with its first case, then that case's distributed loads.
	CDavaro dom;
	DrawLoadCaseFigure(&dom, pModel, 0);
	long nRow = 5;
	m_pXLCell->InsertDavaroByRows(m_pXL, &dom, &nRow, 2, 19, TRUE, TRUE, FALSE);
	WriteFemLoadTable(pModel, 0, 18, FALSE);
}
