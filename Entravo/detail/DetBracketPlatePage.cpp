#include "Entravo/detail/DetBracketPlatePage.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DetailStepFields.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include <Davaro/Davaro.h>
#include <mfcwnd/AfxMsg.h>

#include <cstdlib>

using namespace detail_fields;

namespace BracketPlatePageText
{
const char* const kBracketHead[] = {"구분", "가로보(상)", "가로보(하)", "세로보(상)", "세로보(하)", "외측가로보(상)", "외측가로보(하)"};
// Kinds 4 and 5 share their stored place with the girders' end-line break
// distances: the defaults leave them as they are.
constexpr int kBracketKindsWithDefault = 4;
}
using namespace BracketPlatePageText;

CDetBracketPlatePage::CDetBracketPlatePage(CGeneralBaseStd* pStd, CWnd* pDialog) : CDetEtcGridPage(IDD, pStd, pDialog, 84) {}

void CDetBracketPlatePage::SetDataInit()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	SetupHeadedGrid(m_Grid, 3, 7, kBracketHead, 50);
	// The cross-beam kinds are shown wider; the others, kept in the record,
	// are hidden.
	for (int c = 1; c < 7; ++c)
		m_Grid.SetColumnWidth(c, c <= 2 ? 100 : 0);
	m_Grid.SetTextMatrix(1, 0, "R");
	m_Grid.SetTextMatrix(2, 0, "C");
	for (int k = 0; k < 6; ++k)
	{
		m_Grid.SetTextMatrix(1, 1 + k, Num("%.0f", BracketPlateR(*pBridge, k)));
		m_Grid.SetTextMatrix(2, 1 + k, Num("%.0f", BracketPlateC(*pBridge, k)));
	}
	m_Grid.SetFocusCell(1, 1);
}

void CDetBracketPlatePage::SetDataSave()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr || m_Grid.GetColumnCount() < 7)
		return;
	for (int k = 0; k < 6; ++k)
	{
		double& dR = BracketPlateR(*pBridge, k);
		double& dC = BracketPlateC(*pBridge, k);
		// Every column shows its value in whole millimetres: unless its
		// text was changed a cell keeps the stored value exactly, so a
		// typed fraction is not lost at the next refresh (kinds 4 and 5
		// share their place with the girders' end-line break distances).
		if (m_Grid.GetTextMatrix(1, 1 + k) != Num("%.0f", dR))
			dR = std::atof(m_Grid.GetTextMatrix(1, 1 + k));
		if (m_Grid.GetTextMatrix(2, 1 + k) != Num("%.0f", dC))
			dC = std::atof(m_Grid.GetTextMatrix(2, 1 + k));
	}
}

void CDetBracketPlatePage::SetDataDefault()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	for (int k = 0; k < kBracketKindsWithDefault; ++k)
	{
		BracketPlateR(*pBridge, k) = 150.0;
		BracketPlateC(*pBridge, k) = 15.0;
	}
}

void CDetBracketPlatePage::DrawPreview(CDavaro& view, CDavaro& D)
{
	const CCellID cell = m_Grid.GetFocusCell();
	const BOOL bValueCell = cell.row >= 1 && cell.row <= 2 && cell.col >= 1 && cell.col < m_Grid.GetColumnCount();
	m_dPreviewR = bValueCell ? std::atof(m_Grid.GetTextMatrix(1, cell.col)) : 0.0;
	m_dPreviewC = bValueCell ? std::atof(m_Grid.GetTextMatrix(2, cell.col)) : 0.0;
	CVelmoDrawDanmyun draw(DataManage());
	draw.DrawInputBracket(&D, 0.0, 0.0, m_dPreviewR, m_dPreviewC);
	view << D;
	m_sMarked = bValueCell ? m_Grid.GetTextMatrix(cell.row, 0) : CString();
	if (!m_sMarked.IsEmpty())
		view.STMakeCursor(m_sMarked);
}
