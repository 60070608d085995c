#include "Entravo/layout/JackupSolePlateDlg.h"

#include "Entravo/framework/GridLook.h"
#include "Entravo/framework/GridShape.h"
#include "Entravo/framework/StepTemplate.h"
#include "Entravo/framework/StepText.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/JackupSoleSlots.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <algorithm>

namespace JackupSoleParts
{
// The bridge keeps per support and side five values: L, T, W, H and one
// more (the girder data reads L, T and W in these places); the
// no-sole-plate switch is the first of the values G.
constexpr int kSlotL = jackup_sole::kSlotL;
constexpr int kSlotT = jackup_sole::kSlotT;
constexpr int kSlotW = jackup_sole::kSlotW;
constexpr int kSlotH = jackup_sole::kSlotH;
// A proposed sole plate (mm).
constexpr double kNewH = 600.0;
constexpr double kNewW = 500.0;
constexpr double kNewT = 22.0;
constexpr COLORREF kJackupSolePlateReadOnlyBk = RGB(255, 242, 200);
constexpr UINT kEditableState = 0x20;

long JackupSolePlateSpans(const CDararIzidurApp* p) { return std::clamp(p->m_nQtyJigan, 1L, CDararIzidur::kMaxJigan); }
}
using namespace JackupSoleParts;

BEGIN_MESSAGE_MAP(CJackupSolePlateDlg, CGridPopupDlg)
ON_BN_CLICKED(IDC_CHECK_NOSOLE, &CJackupSolePlateDlg::OnCheckNoSole)
ON_BN_CLICKED(IDC_BUTTON_DEFAULT, &CJackupSolePlateDlg::OnButtonDefault)
ON_BN_CLICKED(IDC_BUTTON_APPLY, &CJackupSolePlateDlg::OnButtonApply)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, 13787, &CJackupSolePlateDlg::OnCellChangedData)
END_MESSAGE_MAP()

CJackupSolePlateDlg::CJackupSolePlateDlg(CDararIzidurApp* pBridge, CWnd* pParent)
    : CGridPopupDlg(IDD, pParent, 13787), m_pBridge(pBridge)
{
	AfxRegisterTemplateOnce(IDD, "잭업 솔플레이트 제원", 370, 200, {{13787, "MFCGridCtrl", "", 7, 7, 356, 160, WS_TABSTOP},
		           {IDC_CHECK_NOSOLE, "AUTOCHECKBOX", "잭업용 솔플레이트 미적용", 7, 178, 120, 10, WS_TABSTOP},
		           {IDC_BUTTON_DEFAULT, "PUSHBUTTON", "기본값", 240, 176, 57, 14, WS_TABSTOP},
		           {IDC_BUTTON_APPLY, "PUSHBUTTON", "적용(&A)", 303, 176, 60, 14, WS_TABSTOP}});
}

double CJackupSolePlateDlg::GetSoleL(const CDararIzidurApp* p, long j, long s) { return p->m_dJijumValue[j][s][kSlotL]; }
double CJackupSolePlateDlg::GetSoleH(const CDararIzidurApp* p, long j, long s) { return p->m_dJijumValue[j][s][kSlotH]; }
double CJackupSolePlateDlg::GetSoleW(const CDararIzidurApp* p, long j, long s) { return p->m_dJijumValue[j][s][kSlotW]; }
double CJackupSolePlateDlg::GetSoleT(const CDararIzidurApp* p, long j, long s) { return p->m_dJijumValue[j][s][kSlotT]; }
BOOL CJackupSolePlateDlg::IsNoSolePlate(const CDararIzidurApp* p) { return p->IsNoSolePlate(); }

void CJackupSolePlateDlg::DoDataExchange(CDataExchange* pDX)
{
	CGridPopupDlg::DoDataExchange(pDX);
	DDX_Check(pDX, IDC_CHECK_NOSOLE, m_bNoSolePlate);
}

BOOL CJackupSolePlateDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	m_bNoSolePlate = IsNoSolePlate(m_pBridge);
	UpdateData(FALSE);
	SetDataInit();
	SaveSolePlate();
	return TRUE;
}

void CJackupSolePlateDlg::SetGridTitle()
{
	const long n = JackupSolePlateSpans(m_pBridge);
	CGridCtrl& g = m_Grid;
	g.ResetAttrib();
	SetPlainTableLook(g);
	SetGridShape(g, {.nRows = 2 * (int)n + 3, .nCols = kCols, .nFixedRows = 1, .nFixedCols = 2});
	g.SetRowHeightAll(20);
	g.SetColumnWidthAll(60);
	const char* const kTitle[kCols] = {"구 분", "", "구배(%)", "L", "H", "W", "T1", "T", "T2"};
	for (int c = 0; c < kCols; ++c)
		g.SetTextMatrix(0, c, kTitle[c]);
	g.SetMergeCol(0, 0, 1);
	for (long j = 0; j <= n; ++j)
	{
		const int r = 2 * (int)j + 1;
		g.SetTextMatrix(r, 0, m_pBridge->m_strJijumName[j]);
		g.SetTextMatrix(r + 1, 0, m_pBridge->m_strJijumName[j]);
		g.SetMergeRow(r, r + 1, 0);
		g.SetTextMatrix(r, 1, "전");
		g.SetTextMatrix(r + 1, 1, "후");
	}
}

void CJackupSolePlateDlg::SetDataInit()
{
	if (m_pBridge == nullptr)
		return;
	SetGridTitle();
	const long n = JackupSolePlateSpans(m_pBridge);
	for (long j = 0; j <= n; ++j)
		for (long s = 0; s < 2; ++s)
		{
			const int r = 2 * (int)j + 1 + (int)s;
			if (m_bNoSolePlate)
			{
				for (int k : {kSlotL, kSlotT, kSlotW, kSlotH})
					m_pBridge->m_dJijumValue[j][s][k] = 0.0;
				for (int c = kColGrade; c < kCols; ++c)
				{
					m_Grid.SetTextMatrix(r, c, "-");
					m_Grid.SetItemState(r, c, GVIS_READONLY);
					m_Grid.SetItemBkColour(r, c, kJackupSolePlateReadOnlyBk);
				}
				continue;
			}
			const double L = GetSoleL(m_pBridge, j, s);
			const double dGrade = GradeAt(j, s, L);
			m_Grid.SetTextMatrix(r, kColGrade, StepNumber("%.3f", dGrade));
			m_Grid.SetTextMatrix(r, kColL, StepNumber("%g", L));
			m_Grid.SetTextMatrix(r, kColH, StepNumber("%g", GetSoleH(m_pBridge, j, s)));
			m_Grid.SetTextMatrix(r, kColW, StepNumber("%g", GetSoleW(m_pBridge, j, s)));
			m_Grid.SetTextMatrix(r, kColT, StepNumber("%g", GetSoleT(m_pBridge, j, s)));
			for (int c = kColGrade; c < kCols; ++c)
			{
				const BOOL bReadOnly = c == kColGrade || c == kColT1 || c == kColT2;
				m_Grid.SetItemState(r, c, bReadOnly ? GVIS_READONLY : kEditableState);
				if (bReadOnly)
					m_Grid.SetItemBkColour(r, c, kJackupSolePlateReadOnlyBk);
			}
			SetThickEnds(r, &dGrade);
		}
	m_Grid.SetRedraw(TRUE, TRUE);
}

double CJackupSolePlateDlg::GradeAt(long nJijum, long nSide, double dL) const
{
	CPlateGirderApp* pCR = m_pBridge != nullptr ? m_pBridge->GetGirder(-1) : nullptr;
	if (pCR == nullptr)
		return 0.0;
	const double sta = pCR->GetStationOnJijum(nJijum) + (nSide == 0 ? -dL : dL);
	return pCR->GetGiulJongDanOnlyLine(sta, 0.0, CDPoint(0, 1)) * 100.0;
}

void CJackupSolePlateDlg::SetThickEnds(int nRow, const double* pGrade)
{
	const double g = (pGrade != nullptr ? *pGrade : m_Grid.GetTextMatrixDouble(nRow, kColGrade)) / 100.0;
	const double W = m_Grid.GetTextMatrixDouble(nRow, kColW);
	const double T = m_Grid.GetTextMatrixDouble(nRow, kColT);
	m_Grid.SetTextMatrix(nRow, kColT1, StepNumber("%.3f", T - W / 2 * g));
	m_Grid.SetTextMatrix(nRow, kColT2, StepNumber("%.3f", T + W / 2 * g));
}

void CJackupSolePlateDlg::SaveSolePlate()
{
	if (m_pBridge == nullptr || m_Grid.GetRowCount() != 2 * JackupSolePlateSpans(m_pBridge) + 3)
		return;
	m_pBridge->SetNoSolePlate(m_bNoSolePlate);
	if (m_bNoSolePlate)
		return;
	for (long j = 0; j <= JackupSolePlateSpans(m_pBridge); ++j)
		for (long s = 0; s < 2; ++s)
		{
			const int r = 2 * (int)j + 1 + (int)s;
			m_pBridge->m_dJijumValue[j][s][kSlotL] = m_Grid.GetTextMatrixDouble(r, kColL);
			m_pBridge->m_dJijumValue[j][s][kSlotH] = m_Grid.GetTextMatrixDouble(r, kColH);
			m_pBridge->m_dJijumValue[j][s][kSlotW] = m_Grid.GetTextMatrixDouble(r, kColW);
			m_pBridge->m_dJijumValue[j][s][kSlotT] = m_Grid.GetTextMatrixDouble(r, kColT);
		}
}

void CJackupSolePlateDlg::SetDataDefault()
{
	m_bNoSolePlate = 0;
	m_pBridge->SetNoSolePlate(FALSE);
	for (long j = 0; j <= JackupSolePlateSpans(m_pBridge); ++j)
	{
		double dNeg = 0.0, dPos = 0.0;
		int nNeg = 0, nPos = 0;
		for (double x : m_pBridge->m_dJijumRowB[j])
		{
			if (x < 0)
				dNeg += -x, ++nNeg;
			else if (x > 0)
				dPos += x, ++nPos;
		}
		for (long s = 0; s < 2; ++s)
		{
			m_pBridge->m_dJijumValue[j][s][kSlotL] = s == 0 ? (nNeg ? dNeg / nNeg : 0.0) : (nPos ? dPos / nPos : 0.0);
			m_pBridge->m_dJijumValue[j][s][kSlotH] = kNewH;
			m_pBridge->m_dJijumValue[j][s][kSlotW] = kNewW;
			m_pBridge->m_dJijumValue[j][s][kSlotT] = kNewT;
		}
	}
}

void CJackupSolePlateDlg::OnButtonDefault()
{
	if (m_bNoSolePlate)
		return;
	SetDataDefault();
	UpdateData(FALSE);
	SetDataInit();
	SaveSolePlate();
}

void CJackupSolePlateDlg::OnCheckNoSole()
{
	UpdateData(TRUE);
	m_pBridge->SetNoSolePlate(m_bNoSolePlate);
	if (!m_bNoSolePlate)
		SetDataDefault();
	SetDataInit();
	SaveSolePlate();
	UpdateData(FALSE);
}

void CJackupSolePlateDlg::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)result;
	const CCellID cell = NotifiedCell(pNotifyStruct, m_Grid);
	// The end thicknesses follow T, W and the grade at the plate, which
	// moves with L.
	if (cell.row >= 1 && cell.row < m_Grid.GetRowCount() && !m_bNoSolePlate)
	{
		if (cell.col == kColL)
			m_Grid.SetTextMatrix(cell.row, kColGrade,
			                     StepNumber("%.3f", GradeAt((cell.row - 1) / 2, (cell.row - 1) % 2,
			                                                m_Grid.GetTextMatrixDouble(cell.row, kColL))));
		if (cell.col == kColL || cell.col == kColW || cell.col == kColT)
			SetThickEnds(cell.row);
	}
	SaveSolePlate();
}
